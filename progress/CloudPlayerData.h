#pragma once
// The cloud copy of the progress: the file "playerdata.xml" at the top of the application's cloud
// container, holding the same four lines as "player.xml". At launch the cloud copy is opened and
// merged with the local one (the copy with the higher highestLevel wins, the cloud copy on a tie);
// afterwards every save point writes it again. Main thread only, except where a member says so.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Data.h"
#include "platform/Document.h"
#include "platform/Error.h"
#include "platform/URL.h"
#include "xmlsettings/XmlSettings.h"

class halvoria;

// The progress document in the cloud container. Create it with std::make_shared.
class HalvoriaPlayerData : public platform::UIDocument {
 public:
  // The document of the file at url, whose saves write the progress of halvoriaInstance (not owned).
  HalvoriaPlayerData(const platform::NSURL& url, halvoria* halvoriaInstance);

  // Keeps the text read; nothing for an empty file or bytes that are not UTF-8. Always accepts.
  bool loadFromContents(const platform::NSData& contents, const std::string& typeName,
                        platform::NSError* outError) override;
  // The progress text of the application object, printed to standard output as it is saved.
  std::optional<platform::NSData> contentsForType(const std::string& typeName, platform::NSError* outError) override;

  // The text read when the document opened; none until non-empty UTF-8 contents were read.
  // Safe from any thread.
  std::optional<std::string> xmlBuffer() const;
  void setXmlBuffer(std::optional<std::string> text);

 private:
  halvoria* halvoriaInstance;
  mutable std::mutex xmlBufferMutex;
  std::optional<std::string> xmlBuffer_;
};

// The cloud container's folder URL, or none when the system has no cloud documents or the game has
// no access to the container. With logged set it logs what it found.
std::optional<platform::NSURL> cloudContainerURL(bool logged);

// The URL of "playerdata.xml" at the top of the container; none when no URL can be made of it.
std::optional<platform::NSURL> cloudPlayerFileURL(const platform::NSURL& container);

// Opens the cloud copy at launch; mergeCloudPlayerData runs when the open completes, on the main
// thread between frames. The two copies stay alive until then. Returns false, opening nothing, when
// no cloud file URL can be made of the container.
bool openCloudPlayerData(halvoria& app, const platform::NSURL& container, std::shared_ptr<XmlSettings> local,
                         std::shared_ptr<XmlSettings> cloud);

// The open completion: applies the copy with the higher highestLevel (the cloud copy on a tie, the
// local copy when the open failed) and writes it to the other place.
void mergeCloudPlayerData(bool success, halvoria& app, const HalvoriaPlayerData& document, XmlSettings& local,
                          XmlSettings& cloud);

// Writes the progress to the cloud copy in the background. Does nothing before a copy has been
// applied (dataReady false) or without a cloud container.
void savePlayerDataToCloud(halvoria& app);
