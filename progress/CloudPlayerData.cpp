#include "progress/CloudPlayerData.h"

#include <iostream>
#include <utility>

#include "app/halvoria.h"
#include "platform/FileManager.h"
#include "platform/Log.h"
#include "progress/PlayerData.h"

namespace {

const char* const containerSelector = "URLForUbiquityContainerIdentifier:";

}  // namespace

HalvoriaPlayerData::HalvoriaPlayerData(const platform::NSURL& url, halvoria* halvoriaInstance)
    : platform::UIDocument(url), halvoriaInstance(halvoriaInstance) {}

bool HalvoriaPlayerData::loadFromContents(const platform::NSData& contents, const std::string&, platform::NSError*) {
  platform::NSLog("loadFromContents: %s", contents.description().c_str());
  if (contents.length() != 0) {
    setXmlBuffer(platform::stringWithBytes(contents.bytes(), contents.length(), platform::NSUTF8StringEncoding));
  } else {
    platform::NSLog("Empty Content!");
  }
  return true;
}

std::optional<platform::NSData> HalvoriaPlayerData::contentsForType(const std::string&, platform::NSError*) {
  XmlSettings xml = buildPlayerXml(*halvoriaInstance);
  std::string text;
  xml.copyXmlToString(text);
  std::cout << "Saving XML: " << text << std::endl;
  return platform::NSData(text.data(), text.size());
}

std::optional<std::string> HalvoriaPlayerData::xmlBuffer() const {
  std::lock_guard<std::mutex> lock(xmlBufferMutex);
  return xmlBuffer_;
}

void HalvoriaPlayerData::setXmlBuffer(std::optional<std::string> text) {
  std::lock_guard<std::mutex> lock(xmlBufferMutex);
  xmlBuffer_ = std::move(text);
}

std::optional<platform::NSURL> cloudContainerURL(bool logged) {
  platform::NSFileManager& fileManager = platform::NSFileManager::defaultManager();
  if (!fileManager.respondsToSelector(containerSelector)) {
    if (logged) platform::NSLog("No iCloud support");
    return std::nullopt;
  }
  if (logged) platform::NSLog("iCloud supported");
  std::optional<platform::NSURL> container = fileManager.URLForUbiquityContainerIdentifier(nullptr);
  if (logged) {
    if (container) {
      platform::NSLog("iCloud access at %s", container->absoluteString().c_str());
    } else {
      platform::NSLog("No iCloud access");
    }
  }
  return container;
}

std::optional<platform::NSURL> cloudPlayerFileURL(const platform::NSURL& container) {
  return platform::NSURL::URLWithString(
      platform::stringWithFormat("%splayerdata.xml", container.absoluteString().c_str()));
}

bool openCloudPlayerData(halvoria& app, const platform::NSURL& container, std::shared_ptr<XmlSettings> local,
                         std::shared_ptr<XmlSettings> cloud) {
  std::optional<platform::NSURL> url = cloudPlayerFileURL(container);
  if (!url) {
    platform::NSLog("No iCloud file address in %s, using local xml", container.absoluteString().c_str());
    return false;
  }
  auto document = std::make_shared<HalvoriaPlayerData>(*url, &app);
  // The completion holds the document and both copies until it has run.
  document->openWithCompletionHandler([&app, document, local, cloud](bool success) {
    mergeCloudPlayerData(success, app, *document, *local, *cloud);
  });
  return true;
}

void mergeCloudPlayerData(bool success, halvoria& app, const HalvoriaPlayerData& document, XmlSettings& local,
                          XmlSettings& cloud) {
  if (!success) {
    platform::NSLog("Couldn't find iCloud file, using local xml");
    applyPlayerData(app, local);
    savePlayerDataToCloud(app);
    return;
  }
  platform::NSLog("Opened iCloud file");
  cloud.loadFromBuffer(document.xmlBuffer().value_or(std::string()));  // no values when empty or unparsable
  const int localHighest = local.getValue("highestLevel", -1, 0);
  const int cloudHighest = cloud.getValue("highestLevel", -1, 0);
  if (localHighest > cloudHighest) {
    platform::NSLog("local xml better than iCloud file, using it");
    applyPlayerData(app, local);
    savePlayerDataToCloud(app);
  } else {
    platform::NSLog("iCloud file better than local xml, using it");
    applyPlayerData(app, cloud);
    savePlayerData(app);
  }
}

void savePlayerDataToCloud(halvoria& app) {
  if (!app.dataReady) return;
  std::optional<platform::NSURL> container = cloudContainerURL(false);
  if (!container) return;
  std::optional<platform::NSURL> url = cloudPlayerFileURL(*container);
  if (!url) return;
  auto document = std::make_shared<HalvoriaPlayerData>(*url, &app);
  document->saveToURL(document->fileURL(), platform::UIDocumentSaveForCreating,
                      [](bool) { platform::NSLog("Created"); });
}
