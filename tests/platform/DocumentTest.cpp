/*
 * Checks UIDocument saving and opening. Saves ask for contents right away on the caller's thread
 * and write in the background. Loading and every completion run on the main queue, in the order
 * they were requested, and only once settle() drains it. A running open keeps its document alive
 * until its completion has run. Failed opens report why, failed saves leave the old file in place
 * and clean up after themselves, readers never see a half-written file, and saves keep the file's
 * permissions while skipping unchanged contents.
 */
#include "platform/Document.h"

#include <atomic>
#include <sys/stat.h>
#include <thread>

#include "ServiceFixture.h"
#include "platform/Folders.h"

namespace {

using platform::NSData;
using platform::NSURL;

// A document holding a text; it notes where and with what the document system called it.
class TextDocument : public platform::UIDocument {
 public:
  using UIDocument::UIDocument;

  // Records what loading was given and on which thread; returning acceptContents lets a test make
  // the document refuse the contents.
  bool loadFromContents(const NSData& contents, const std::string& typeName, platform::NSError*) override {
    loadedText = std::string(static_cast<const char*>(contents.bytes()), contents.length());
    loadedType = typeName;
    loadThread = std::this_thread::get_id();
    return acceptContents;
  }

  // Records the calling thread; with giveContents false, producing contents fails and the save
  // must fail too.
  std::optional<NSData> contentsForType(const std::string&, platform::NSError*) override {
    contentsThread = std::this_thread::get_id();
    if (!giveContents) return std::nullopt;
    return NSData(text.data(), text.size());
  }

  std::string text;
  bool acceptContents = true;
  bool giveContents = true;
  std::string loadedText;
  std::string loadedType;
  std::thread::id loadThread;
  std::thread::id contentsThread;
};

class Documents : public ServiceFixture {
 protected:
  // Each call makes a new document object for the named file in the test folder, so several can
  // target the same file.
  std::shared_ptr<TextDocument> document(const std::string& name) {
    return std::make_shared<TextDocument>(NSURL::fileURLWithPath(folder + "/" + name, false));
  }
};

TEST_F(Documents, SaveThenOpenRoundTripWithCompletionsOnTheMainThreadInOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  auto note = [&](const std::string& event) {
    events.push_back(event);
    threads.push_back(std::this_thread::get_id());
  };

  auto first = document("player data.xml");
  first->text = "<level>3</level>\n";
  first->saveToURL(first->fileURL(), platform::UIDocumentSaveForCreating,
                   [&](bool ok) { note(ok ? "saved 1" : "save 1 failed"); });
  EXPECT_EQ(first->contentsThread, mainThread);  // asked at once, on the caller's thread

  auto second = document("player data.xml");
  second->text = "<level>4</level>\n";
  second->saveToURL(second->fileURL(), platform::UIDocumentSaveForOverwriting,
                    [&](bool ok) { note(ok ? "saved 2" : "save 2 failed"); });

  auto opening = document("player data.xml");
  std::weak_ptr<TextDocument> reader = opening;
  // The completion holds only a weak pointer, so any strong reference keeping the document alive
  // must come from the pending open itself.
  opening->openWithCompletionHandler([&, reader](bool ok) {
    auto doc = reader.lock();
    ASSERT_TRUE(doc);  // still alive while its completion runs
    note(ok ? "opened " + doc->loadedText : "open failed");
  });
  opening.reset();  // the caller lets go; the open keeps the document alive
  first.reset();
  second.reset();

  EXPECT_TRUE(events.empty());  // nothing completes before the main queue is drained
  settle();
  // Both saves finish before the open, so it reads the second save's text.
  EXPECT_EQ(events, (std::vector<std::string>{"saved 1", "saved 2", "opened <level>4</level>\n"}));
  for (std::thread::id id : threads) EXPECT_EQ(id, mainThread);
  EXPECT_TRUE(reader.expired());  // and released once it has
  EXPECT_EQ(readFile(folder + "/player data.xml"), "<level>4</level>\n");
}

TEST_F(Documents, LoadFromContentsRunsOnTheMainThreadWithTheFileType) {
  writeFile(folder + "/a.xml", "");
  auto doc = document("a.xml");
  bool success = false;
  doc->openWithCompletionHandler([&](bool ok) { success = ok; });
  settle();
  EXPECT_TRUE(success);
  EXPECT_EQ(doc->loadedText, "");
  EXPECT_EQ(doc->loadedType, "public.xml");
  EXPECT_EQ(doc->loadThread, std::this_thread::get_id());
}

TEST_F(Documents, OpenFails) {
  // One byte over the limit must fail with the too-large error.
  writeFile(folder + "/big.xml", std::string(platform::UIDocument::maximumContentsLength + 1, 'x'));
  writeFile(folder + "/refused.xml", "x");
  ASSERT_EQ(mkfifo((folder + "/pipe.xml").c_str(), 0600), 0);
  // Why each open failed: no file, a file too large, contents refused (no error), not a file.
  const struct {
    const char* name;
    std::optional<int> error;
  } cases[] = {{"missing.xml", platform::NSFileReadNoSuchFileError},
               {"big.xml", platform::NSFileReadTooLargeError},
               {"refused.xml", std::nullopt},
               {"pipe.xml", platform::NSFileReadUnknownError},
               {"missing/x.xml", platform::NSFileReadNoSuchFileError}};
  for (const auto& c : cases) {
    const char* name = c.name;
    auto doc = document(name);
    doc->acceptContents = false;
    // big.xml would be accepted, so its failure can only come from the size check.
    if (std::string(name) == "big.xml") doc->acceptContents = true;
    int calls = 0;
    bool success = true;
    doc->openWithCompletionHandler([&](bool ok) {
      ++calls;
      success = ok;
    });
    settle();
    EXPECT_EQ(calls, 1) << name;
    EXPECT_FALSE(success) << name;
    // Compares the error code when one is set, or nullopt when none is.
    EXPECT_EQ(doc->openError() ? std::optional<int>(doc->openError()->code) : std::nullopt, c.error) << name;
    // refused.xml was read before it was refused, so only that case may have loaded text.
    if (std::string(name) != "refused.xml") {
      EXPECT_TRUE(doc->loadedText.empty()) << name;
    }
  }
}

// The limit itself is allowed: exactly maximumContentsLength bytes load.
TEST_F(Documents, AFileOfExactlyTheLimitOpens) {
  writeFile(folder + "/limit.xml", std::string(platform::UIDocument::maximumContentsLength, 'x'));
  auto doc = document("limit.xml");
  bool success = false;
  doc->openWithCompletionHandler([&](bool ok) { success = ok; });
  settle();
  EXPECT_TRUE(success);
  EXPECT_EQ(doc->loadedText.size(), platform::UIDocument::maximumContentsLength);
}

// Every failure, whether no contents, oversized, missing folder or non-file URL, must call the
// completion once with false and leave "old" untouched.
TEST_F(Documents, SaveFailsAndLeavesTheOldFile) {
  writeFile(folder + "/keep.xml", "old");
  const struct {
    const char* label;
    std::string url;
    bool giveContents;
    std::size_t size;
  } cases[] = {
      {"no contents", "file://" + folder + "/keep.xml", false, 3},
      {"oversized", "file://" + folder + "/keep.xml", true, platform::UIDocument::maximumContentsLength + 1},
      {"missing folder", "file://" + folder + "/none/keep.xml", true, 3},
      {"not a file URL", "https://example.com/keep.xml", true, 3},
  };
  for (const auto& c : cases) {
    auto doc = document("keep.xml");
    doc->giveContents = c.giveContents;
    doc->text = std::string(c.size, 'n');
    bool success = true;
    int calls = 0;
    doc->saveToURL(*NSURL::URLWithString(c.url), platform::UIDocumentSaveForCreating, [&](bool ok) {
      ++calls;
      success = ok;
    });
    settle();
    EXPECT_EQ(calls, 1) << c.label;
    EXPECT_FALSE(success) << c.label;
    EXPECT_EQ(readFile(folder + "/keep.xml"), "old") << c.label;
  }
  // No temporary file is left behind.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(Documents, AReaderNeverSeesAPartialFile) {
  const std::string path = folder + "/swap.xml";
  const std::string small(4096, 'a');
  const std::string large(512 * 1024, 'b');
  writeFile(path, small);

  std::atomic<bool> saving{true};
  std::atomic<int> reads{0};
  std::atomic<int> torn{0};
  // The reader keeps reading while saves run; any read that is neither whole text counts as torn.
  std::thread reader([&] {
    while (saving.load()) {
      std::string text = readFile(path);
      if (text != small && text != large) ++torn;
      ++reads;
    }
  });
  // Even passes write the 512 KiB text and odd ones the 4 KiB text; pass 39 is odd, so the file
  // ends small.
  for (int i = 0; i < 40; ++i) {
    auto doc = document("swap.xml");
    doc->text = i % 2 == 0 ? large : small;
    doc->saveToURL(doc->fileURL(), platform::UIDocumentSaveForCreating, nullptr);
    // Waiting after each save keeps the saves from overlapping one another.
    platform::waitForBackgroundWork();
  }
  saving = false;
  reader.join();
  settle();
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(torn.load(), 0);
  EXPECT_EQ(readFile(path), small);
}

}  // namespace

namespace {

// Documents are saved by the writer of every other file the game keeps: the file keeps its
// permissions (its owner may always read and write it), and a save of what it holds writes nothing.
TEST_F(Documents, ASaveKeepsTheFilesPermissionsAndLeavesAnUnchangedFileAlone) {
  const std::string path = folder + "/kept.xml";
  writeFile(path, "old");
  // Read-only for everyone beforehand.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  auto save = [&](const std::string& text) {
    auto doc = document("kept.xml");
    doc->text = text;
    bool written = false;
    doc->saveToURL(doc->fileURL(), platform::UIDocumentSaveForCreating, [&](bool ok) { written = ok; });
    settle();
    return written;
  };
  ASSERT_TRUE(save("new"));
  struct stat first {};
  ASSERT_EQ(stat(path.c_str(), &first), 0);
  // The owner regains read and write: 0444 becomes 0644.
  EXPECT_EQ(first.st_mode & 07777, 0644u);
  EXPECT_EQ(readFile(path), "new");

  ASSERT_TRUE(save("new"));
  struct stat again {};
  ASSERT_EQ(stat(path.c_str(), &again), 0);
  // Saving the same contents again keeps the same inode, so the file was not replaced.
  EXPECT_EQ(again.st_ino, first.st_ino);  // not replaced
}

}  // namespace
