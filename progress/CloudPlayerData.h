#pragma once
// The cloud copy of the progress: the file "playerdata.xml" at the top of the application's cloud
// container, holding the same four lines as "player.xml". At launch the cloud copy is opened and
// merged with the local one (mergeProgressCopies: the copy with the higher highestLevel wins, the
// cloud copy on a tie); afterwards every save point writes it again. Main thread only, except where
// a member says so.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Data.h"
#include "platform/Document.h"
#include "platform/Error.h"
#include "platform/URL.h"
#include "progress/ProgressCopy.h"
#include "xmlsettings/XmlSettings.h"

class halvoria;

// The progress document in the cloud container. Create it with std::make_shared.
class HalvoriaPlayerData : public platform::UIDocument {
 public:
  // The document of the file at url, whose saves write the progress of halvoriaInstance (not owned).
  HalvoriaPlayerData(const platform::NSURL& url, halvoria* halvoriaInstance);

  // Keeps the bytes read, and as text unless the file was empty or is not UTF-8. Always accepts.
  bool loadFromContents(const platform::NSData& contents, const std::string& typeName,
                        platform::NSError* outError) override;
  // The progress text of the application object, printed to standard output as it is saved.
  std::optional<platform::NSData> contentsForType(const std::string& typeName, platform::NSError* outError) override;

  // The text read when the document opened; none until non-empty UTF-8 contents were read.
  // Safe from any thread.
  std::optional<std::string> xmlBuffer() const;
  void setXmlBuffer(std::optional<std::string> text);

  // The copy that the opened file holds, read from its bytes (UTF-8 or not).
  ProgressCopy storedCopy() const;

 private:
  halvoria* halvoriaInstance;
  mutable std::mutex xmlBufferMutex;
  std::optional<std::string> xmlBuffer_;
  std::string contents_;
};

// The cloud container's folder URL, or none when the system has no cloud documents or the game has
// no access to the container. With logged set it logs what it found.
std::optional<platform::NSURL> cloudContainerURL(bool logged);

// The URL of "playerdata.xml" at the top of the container; none when no URL can be made of it.
std::optional<platform::NSURL> cloudPlayerFileURL(const platform::NSURL& container);

// Opens the cloud copy at launch; mergeCloudPlayerData runs when the open completes, on the main
// thread between frames, with the local copy read before. Returns false, opening nothing, when no
// cloud file URL can be made of the container.
bool openCloudPlayerData(halvoria& app, const platform::NSURL& container, const ProgressCopy& local);

// The open completion: reads the cloud copy from the document (a copy that failed to open is missing
// or damaged), chooses between it and the local copy and carries the choice out.
void mergeCloudPlayerData(bool success, halvoria& app, const HalvoriaPlayerData& document, const ProgressCopy& local);

// Applies the chosen values and writes the files the decision names, each over the copy as the
// launch found it (CopyState): a damaged copy's bytes are kept before it is replaced.
void applyMergeDecision(halvoria& app, const MergeDecision& decision, CopyState local, CopyState cloud);

// Writes the progress to the cloud copy in the background. Does nothing before a copy has been
// applied (dataReady false), without a cloud container, or in a run that leaves a damaged cloud copy
// alone. Logs "Created" once the file is written (a file that already held it is not rewritten),
// "Couldn't save iCloud file" when it could not be.
void savePlayerDataToCloud(halvoria& app);

// The local copy holds a save that the cloud copy may lack ("player.xml.unsynced"): set, and
// flushed to the disk, before every local save that changes the file while a container is there;
// cleared once the last cloud save started has landed, or when the local save did not. A launch that
// finds it set lets a tie go to the local copy: the cloud save of the run before never landed.
// markCloudCopyBehind is false when the mark may not stand.
bool markCloudCopyBehind();
void clearCloudCopyBehind();
bool cloudCopyBehind();
