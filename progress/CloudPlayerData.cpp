/*
 * Keeps the progress in the cloud container as a document and merges it with the local file at
 * launch. openCloudPlayerData opens the document, and its completion runs mergeCloudPlayerData.
 * That reads the opened bytes through openedCloudCopy, lets mergeProgressCopies choose, and hands
 * the choice to applyMergeDecision, which applies the values and then writes the chosen files.
 * Each cloud save builds a fresh document whose contentsForType turns the application's state into
 * XML. A mark file beside the local copy records that the cloud copy may lag; it is cleared once
 * the cloud saves under way have all landed, or when the cloud copy wins as it is.
 */
#include "progress/CloudPlayerData.h"

#include <unistd.h>

#include <iostream>
#include <utility>
#include <vector>

#include "app/halvoria.h"
#include "files/ReplaceFile.h"
#include "platform/FileManager.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "progress/PlayerData.h"
#include "toolkit/DataPath.h"

namespace {

// Asked for before the container lookup, so that lookup only happens on a file manager that
// answers to it.
const char* const containerSelector = "URLForUbiquityContainerIdentifier:";

// The mark is this file's presence alone; its contents are never read.
std::string behindMarkPath() { return tk::documentsDirectory() + "player.xml.unsynced"; }

// The cloud copy as the open found it. A file too long to open is salvaged from its first bytes.
ProgressCopy openedCloudCopy(bool success, const HalvoriaPlayerData& document) {
  if (success) return document.storedCopy();
  const std::optional<platform::NSError>& error = document.openError();
  // A too-large file is read again up to the document's limit, and its first bytes are salvaged
  // only when that read also reports tooLarge. Any other outcome of the second read leaves the
  // error in place, so the copy counts as damaged.
  if (error && error->code == platform::NSFileReadTooLargeError) {
    std::vector<unsigned char> bytes;
    if (platform::readWholeFile(document.fileURL().path(), platform::UIDocument::maximumContentsLength, bytes) ==
        platform::ReadResult::tooLarge) {
      return readProgressStart(bytes);
    }
  }
  // A failed open without any error also counts as missing.
  const bool missing = !error || error->code == platform::NSFileReadNoSuchFileError;
  return ProgressCopy{missing ? CopyState::missing : CopyState::damaged, {}};
}

// Writes the cloud copy over the file as the launch found it, keeping a damaged one's bytes first.
void savePlayerDataToCloudOver(halvoria& app, CopyState stored) {
  // A whole or missing copy is simply overwritten; only a copy found damaged or salvaged at launch
  // is set aside first.
  if (stored == CopyState::salvaged || stored == CopyState::damaged) {
    std::optional<platform::NSURL> container = cloudContainerURL(false);
    std::optional<platform::NSURL> url = container ? cloudPlayerFileURL(*container) : std::nullopt;
    // Without a container or a file URL nothing is written, so the damaged file stays as it is.
    if (!url) return;
    if (!platform::keepDamagedCopy(url->path())) {
      platform::NSLog("Couldn't keep the damaged iCloud file, leaving it as it is");
      // Makes savePlayerDataToCloud return early for the rest of the run, so the bytes that could
      // not be kept are never overwritten.
      app.cloudCopyLeftAlone = true;
      return;
    }
    platform::NSLog("Kept the damaged iCloud file as playerdata.xml.damaged");
  }
  savePlayerDataToCloud(app);
}

}  // namespace

HalvoriaPlayerData::HalvoriaPlayerData(const platform::NSURL& url, halvoria* halvoriaInstance)
    : platform::UIDocument(url), halvoriaInstance(halvoriaInstance) {}

bool HalvoriaPlayerData::loadFromContents(const platform::NSData& contents, const std::string&, platform::NSError*) {
  platform::NSLog("loadFromContents: %s", contents.description().c_str());
  // The raw bytes are kept even when empty, so storedCopy can judge the copy from them whatever
  // the text conversion gives.
  contents_.assign(static_cast<const char*>(contents.bytes()), contents.length());
  if (contents.length() != 0) {
    setXmlBuffer(platform::stringWithBytes(contents.bytes(), contents.length(), platform::NSUTF8StringEncoding));
  } else {
    platform::NSLog("Empty Content!");
  }
  // Never refuses the contents; whether they hold progress is decided later from contents_ by
  // storedCopy.
  return true;
}

std::optional<platform::NSData> HalvoriaPlayerData::contentsForType(const std::string&, platform::NSError*) {
  // Built from the application each time the document asks for contents, so a save writes the
  // progress as it stands when this runs.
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

// The bytes, not the UTF-8 text: a byte that is not UTF-8 damages the copy, it does not empty it.
ProgressCopy HalvoriaPlayerData::storedCopy() const { return readProgressText(contents_); }

std::optional<platform::NSURL> cloudContainerURL(bool logged) {
  platform::NSFileManager& fileManager = platform::NSFileManager::defaultManager();
  if (!fileManager.respondsToSelector(containerSelector)) {
    if (logged) platform::NSLog("No iCloud support");
    return std::nullopt;
  }
  if (logged) platform::NSLog("iCloud supported");
  // A null identifier asks for the default container. Only the launch passes logged as true, so
  // the save paths look the container up without logging.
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
  // The file name is appended straight to the container's text, so it lands inside the folder only
  // when that text ends in '/', as a folder URL does.
  return platform::NSURL::URLWithString(
      platform::stringWithFormat("%splayerdata.xml", container.absoluteString().c_str()));
}

bool openCloudPlayerData(halvoria& app, const platform::NSURL& container, const ProgressCopy& local) {
  std::optional<platform::NSURL> url = cloudPlayerFileURL(container);
  if (!url) {
    platform::NSLog("No iCloud file address in %s, using local xml", container.absoluteString().c_str());
    return false;
  }
  // Shared so that the completion's copy of the pointer keeps the document alive after this
  // function returns. app is held by reference and must outlive the open.
  auto document = std::make_shared<HalvoriaPlayerData>(*url, &app);
  // The completion holds the document and the local copy until it has run.
  document->openWithCompletionHandler([&app, document, local](bool success) {
    mergeCloudPlayerData(success, app, *document, local);
  });
  return true;
}

void mergeCloudPlayerData(bool success, halvoria& app, const HalvoriaPlayerData& document, const ProgressCopy& local) {
  const ProgressCopy cloud = openedCloudCopy(success, document);
  // A failed open that is neither missing nor salvaged is reported as unopened. A successful open
  // of a damaged file falls to the last branch instead.
  if (cloud.state == CopyState::missing) {
    platform::NSLog("Couldn't find iCloud file, using local xml");
  } else if (!success && cloud.state == CopyState::damaged) {
    platform::NSLog("Couldn't open iCloud file, using local xml");
  } else {
    if (success) platform::NSLog("Opened iCloud file");  // else too long to open: salvaged from its start
    if (cloud.state == CopyState::salvaged) platform::NSLog("Damaged iCloud file, using the values it still holds");
    if (cloud.state == CopyState::damaged) platform::NSLog("Damaged iCloud file, no value could be read from it");
  }
  // The mark is read here, before applyMergeDecision may clear it.
  const MergeDecision decision = mergeProgressCopies(local, cloud, cloudCopyBehind());
  // Logged only when cloud values were actually read; otherwise the lines above already said the
  // local copy is used.
  if (success || cloud.state == CopyState::salvaged) {
    platform::NSLog(decision.cloudWins ? "iCloud file better than local xml, using it"
                                       : "local xml better than iCloud file, using it");
  }
  applyMergeDecision(app, decision, local.state, cloud.state);
}

void applyMergeDecision(halvoria& app, const MergeDecision& decision, CopyState local, CopyState cloud) {
  // Applied first because it sets dataReady, without which savePlayerDataToCloud would write
  // nothing. The saves that follow also build their XML from these values.
  applyPlayerData(app, decision.apply);
  if (decision.writeLocal) savePlayerDataOver(app, local);
  if (decision.writeCloud) {
    savePlayerDataToCloudOver(app, cloud);
  } else {
    clearCloudCopyBehind();  // the cloud copy won as it is: it holds the latest progress
  }
}

void savePlayerDataToCloud(halvoria& app) {
  if (!app.dataReady || app.cloudCopyLeftAlone) return;
  std::optional<platform::NSURL> container = cloudContainerURL(false);
  if (!container) return;
  std::optional<platform::NSURL> url = cloudPlayerFileURL(*container);
  if (!url) return;
  auto document = std::make_shared<HalvoriaPlayerData>(*url, &app);
  // Counts saves started but not yet completed. With two under way, the first to land leaves 1 and
  // keeps the mark, and only the second brings the count to 0 and clears it. A failed save counts
  // down too but never clears the mark itself.
  ++app.cloudSavesUnderWay;
  document->saveToURL(document->fileURL(), platform::UIDocumentSaveForCreating, [&app, document](bool written) {
    --app.cloudSavesUnderWay;
    if (!written) {
      platform::NSLog("Couldn't save iCloud file");
      return;
    }
    platform::NSLog("Created");
    // The last save of the run's progress has landed: the cloud copy holds the latest, whether or
    // not the local saves before it did. An earlier one that lands says nothing of the later ones.
    if (app.cloudSavesUnderWay == 0) clearCloudCopyBehind();
  });
}

// True only when the empty mark file could be made.
bool markCloudCopyBehind() { return files::makeEmptyFileDurably(behindMarkPath()); }

void clearCloudCopyBehind() {
  // Checked first, so nothing is removed when no mark stands.
  if (cloudCopyBehind()) files::removeDurably(behindMarkPath());
}

// Any failure of access, not only a missing file, reads as no mark.
bool cloudCopyBehind() { return access(behindMarkPath().c_str(), F_OK) == 0; }
