/*
 * Opens and saves documents off the main thread: each operation holds shared_from_this in its
 * tasks, so the document lives until its completion has run. An open reads on the background queue
 * and then moves to the main queue to call loadFromContents and the completion. A save asks
 * contentsForType on the calling thread, checks the size, replaces the file in the background and
 * updates fileURL_ on the main queue. openError_ is reset at the start of each open's main-queue
 * step and then set only by a failed read.
 */
#include "platform/Document.h"

#include "files/ReplaceFile.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Records.h"
#include "platform/WorkQueue.h"

namespace platform {
namespace {

// The extension is taken only after a dot that follows the last slash: "x.xml" gives "xml",
// "a.b/c" gives nothing.
std::string extensionOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  std::string::size_type dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  return path.substr(dot + 1);
}

// The document is captured, though unused, to keep it alive until the completion runs; even
// at-once failures complete later on the main queue.
void completeOnMain(std::shared_ptr<UIDocument> document, std::function<void(bool)> completion, bool success) {
  dispatchToMain([document, completion, success] {
    if (completion) completion(success);
  });
}

// Every result but missing and tooLarge, including notARegularFile, gets the unknown-error code.
NSError openFailure(ReadResult result) {
  NSError error;
  error.domain = "NSCocoaErrorDomain";
  switch (result) {
    case ReadResult::missing:
      error.code = NSFileReadNoSuchFileError;
      error.localizedDescription = "The file doesn't exist.";
      break;
    case ReadResult::tooLarge:
      error.code = NSFileReadTooLargeError;
      error.localizedDescription = "The file is too large.";
      break;
    default:
      error.code = NSFileReadUnknownError;
      error.localizedDescription = "The file couldn't be read.";
      break;
  }
  return error;
}

}  // namespace

UIDocument::UIDocument(const NSURL& url) : fileURL_(url) {}

UIDocument::~UIDocument() = default;

std::string UIDocument::fileType() const {
  return extensionOf(fileURL_.path()) == "xml" ? "public.xml" : "public.data";
}

void UIDocument::openWithCompletionHandler(std::function<void(bool success)> completionHandler) {
  // shared_from_this needs the document to be owned by a std::shared_ptr; otherwise it throws
  // std::bad_weak_ptr.
  std::shared_ptr<UIDocument> self = shared_from_this();
  if (!fileURL_.isFileURL()) {
    openError_ = openFailure(ReadResult::failed);
    completeOnMain(self, completionHandler, false);
    return;
  }
  const std::string path = fileURL_.path();
  dispatchToBackground([self, path, completionHandler] {
    files::removeStaleTemporaries(path);
    // Shared so the buffer passes from the background task to the main-queue task, where it is
    // moved into NSData rather than copied.
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    ReadResult result = readWholeFile(path, maximumContentsLength, *bytes);
    dispatchToMain([self, path, bytes, result, completionHandler] {
      bool success = false;
      // Cleared first, so an open that succeeds or whose contents are refused leaves no earlier
      // error behind.
      self->openError_.reset();
      if (result == ReadResult::ok) {
        NSError error;
        success = self->loadFromContents(NSData(std::move(*bytes)), self->fileType(), &error);
        // Refused contents are logged only when the subclass gave a description.
        if (!success && !error.localizedDescription.empty())
          NSLog("Document %s not loaded: %s", path.c_str(), error.localizedDescription.c_str());
      } else {
        self->openError_ = openFailure(result);
        // A missing or unreadable file only sets openError_; oversized and non-regular files are
        // also logged.
        if (result == ReadResult::tooLarge) {
          NSLog("Document %s not opened: larger than %zu bytes", path.c_str(), maximumContentsLength);
        } else if (result == ReadResult::notARegularFile) {
          NSLog("Document %s not opened: not a regular file", path.c_str());
        }
      }
      if (completionHandler) completionHandler(success);
    });
  }, "opening " + path);
}

void UIDocument::saveToURL(const NSURL& url, UIDocumentSaveOperation saveOperation,
                           std::function<void(bool success)> completionHandler) {
  (void)saveOperation;  // creating and overwriting both replace the whole file
  std::shared_ptr<UIDocument> self = shared_from_this();
  NSError error;
  // Runs on the calling thread; refused contents, a non-file URL or an empty path fail the save
  // with nothing written.
  std::optional<NSData> contents = contentsForType(fileType(), &error);
  if (!contents || !url.isFileURL() || url.path().empty()) {
    completeOnMain(self, completionHandler, false);
    return;
  }
  const std::string path = url.path();
  // The same limit the open enforces, so a file saved here can be opened again.
  if (contents->length() > maximumContentsLength) {
    NSLog("Document %s not saved: larger than %zu bytes", path.c_str(), maximumContentsLength);
    completeOnMain(self, completionHandler, false);
    return;
  }
  auto data = std::make_shared<NSData>(std::move(*contents));
  dispatchToBackground([self, url, path, data, completionHandler] {
    const files::Replacement replaced =
        files::replaceFile(path, std::string(static_cast<const char*>(data->bytes()), data->length()));
    const bool written = replaced.ok;
    dispatchToMain([self, url, written, completionHandler] {
      // fileURL changes only on the main queue and only after a successful write; a failed save
      // keeps the old URL.
      if (written) self->fileURL_ = url;
      if (completionHandler) completionHandler(written);
    });
  }, "saving " + path);
}

}  // namespace platform
