#pragma once
// A document kept in a file, read and written in the background. A subclass gives its contents
// (contentsForType) and takes them in (loadFromContents).
//
// Threads: call open and save on the main thread. The file is read and written on the background
// queue (WorkQueue.h); loadFromContents, contentsForType and every completion run on the main
// thread, the completions between frames from the main queue (MainQueue.h). A document stays alive
// until its completion has run, so create documents with std::make_shared and drop them freely.
//
// Files: a contents file longer than maximumContentsLength is not read and the open fails; a save
// replaces the file whole with the game's one writer (files/ReplaceFile.h: a temporary file in the
// same folder, flushed to disk, renamed over the old one, the folder flushed; the old file's
// permissions kept; contents the file already holds not written again), so a reader sees the old
// contents or the new ones, never part of a file. An open first removes the temporary files that
// saves of a killed process left beside the file.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Data.h"
#include "platform/Error.h"
#include "platform/URL.h"

namespace platform {

// The codes of a failed open (openError).
constexpr int NSFileReadUnknownError = 256;     // the file is there but could not be read
constexpr int NSFileReadNoSuchFileError = 260;  // no file is there
constexpr int NSFileReadTooLargeError = 263;    // the file is longer than maximumContentsLength

enum UIDocumentSaveOperation {
  UIDocumentSaveForCreating,     // write a new file (an existing one is replaced)
  UIDocumentSaveForOverwriting,  // replace the existing file
};

class UIDocument : public std::enable_shared_from_this<UIDocument> {
 public:
  // Guards memory only: far beyond any document the game writes.
  static constexpr std::size_t maximumContentsLength = 16 * 1024 * 1024;

  // initWithFileURL: the document of the file at this URL (a file URL).
  explicit UIDocument(const NSURL& url);
  virtual ~UIDocument();
  UIDocument(const UIDocument&) = delete;
  UIDocument& operator=(const UIDocument&) = delete;

  const NSURL& fileURL() const { return fileURL_; }
  // The document's type, from the file name's extension: "public.xml" for ".xml", else "public.data".
  std::string fileType() const;

  // Reads the file, hands its bytes to loadFromContents and calls the completion with true when both
  // succeeded; false for a missing, unreadable, non-regular or oversized file or when loadFromContents
  // refused the contents (then it is not called for the missing file).
  void openWithCompletionHandler(std::function<void(bool success)> completionHandler);
  // Why the last open failed (domain "NSCocoaErrorDomain", one of the codes above); none before the
  // first open completes and after one that succeeded or whose contents were refused.
  const std::optional<NSError>& openError() const { return openError_; }

  // Asks contentsForType for the contents (at once, on this thread), writes them to url atomically
  // and calls the completion with whether the file holds them, flushed to disk (a folder that cannot
  // be flushed after the rename is a failed save). Returns at once. After a successful
  // save the document's fileURL is url.
  void saveToURL(const NSURL& url, UIDocumentSaveOperation saveOperation,
                 std::function<void(bool success)> completionHandler);

  // The subclass takes in the contents read from the file; false refuses them (outError may say why).
  virtual bool loadFromContents(const NSData& contents, const std::string& typeName, NSError* outError) = 0;
  // The subclass gives the contents to write; none refuses the save (outError may say why).
  virtual std::optional<NSData> contentsForType(const std::string& typeName, NSError* outError) = 0;

 private:
  NSURL fileURL_;
  std::optional<NSError> openError_;
};

}  // namespace platform
