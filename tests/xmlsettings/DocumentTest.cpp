// Whole documents: printing, loading from texts and files, the byte-order mark, copies.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "XmlFixtures.h"
#include "toolkit/DataPath.h"

namespace {

struct PrintCase {
  const char* name;
  const char* text;
  const char* printed;
};

class Printing : public ::testing::TestWithParam<PrintCase> {};

TEST_P(Printing, IndentsFourSpacesAndEndsEveryLine) {
  XmlSettings store = storeFrom(GetParam().text);
  // `printed` gives the text the store would save.
  EXPECT_EQ(printed(store), GetParam().printed);
}

// Single-quoted attributes print in double quotes unless the value holds a quote; a declaration
// gains a space before "?>"; CR LF and lone CR both become LF, even inside comments.
INSTANTIATE_TEST_SUITE_P(
    Cases, Printing,
    ::testing::Values(
        PrintCase{"Empty", "", ""},
        PrintCase{"Progress", "<level>3</level><highestLevel>7</highestLevel>",
                  "<level>3</level>\n<highestLevel>7</highestLevel>\n"},
        PrintCase{"Nested", "<a x=\"1\" y='2'><b/><c>t</c></a>",
                  "<a x=\"1\" y=\"2\">\n    <b />\n    <c>t</c>\n</a>\n"},
        PrintCase{"MixedContent", "<a>t<b/></a>", "<a>\n    t\n    <b />\n</a>\n"},
        PrintCase{"Entities", "<k a=\"&quot;\">a&lt;b &amp; c</k>", "<k a='&quot;'>a&lt;b &amp; c</k>\n"},
        PrintCase{"OtherNodes", "<?xml version=\"1.0\"?><!--note--><k>1</k>",
                  "<?xml version=\"1.0\" ?>\n<!--note-->\n<k>1</k>\n"},
        PrintCase{"CrLf", "<a>\r\n<b>1</b>\r\n<!--x\r\ny-->\r\n</a>\r\n",
                  "<a>\n    <b>1</b>\n    <!--x\ny-->\n</a>\n"},
        PrintCase{"LoneCr", "<a>\r<b>1</b>\r<!--x\ry-->\r</a>\r",
                  "<a>\n    <b>1</b>\n    <!--x\ny-->\n</a>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed parse drops the old document but keeps what was read before the error: "<a>1</a><b>"
// leaves `a` and an empty `b`.
TEST(Loads, TextsThatDoNotParse) {
  struct Case {
    std::string text;
    const char* printedAfter;  // what was read before the error stays
  };
  for (const Case& c : {Case{"", ""}, Case{"  \n ", ""}, Case{"plain words", ""},
                        Case{"<a>1</a><b>", "<a>1</a>\n<b />\n"}, Case{std::string("\0<a/>", 5), ""}}) {
    XmlSettings store = storeFrom("<old>1</old>");
    EXPECT_FALSE(store.loadFromBuffer(c.text)) << c.text;
    EXPECT_EQ(printed(store), c.printedAfter) << c.text;
  }
}

TEST(Loads, TextEndsAtItsFirstNul) {
  XmlSettings store;
  // The length 17 keeps the NUL inside the string; reading stops there, so `b` is dropped.
  EXPECT_TRUE(store.loadFromBuffer(std::string("<a>1</a>\0<b>2</b>", 17)));
  EXPECT_EQ(printed(store), "<a>1</a>\n");
}

TEST(Loads, BringTheCursorBackToTheDocument) {
  XmlSettings store = storeFrom("<a><a><k>2</k></a></a><k>1</k>");
  ASSERT_TRUE(store.pushTag("a", 0));
  ASSERT_TRUE(store.pushTag("a", 0));
  EXPECT_TRUE(store.loadFromBuffer("<a><a><k>2</k></a></a><k>1</k>"));
  EXPECT_EQ(store.getValue("k", 5, 0), 1);
  // popTag returns the depth left, 0 at the document: the load moved the cursor back from two
  // levels down.
  EXPECT_EQ(store.popTag(), 0);

  ASSERT_TRUE(store.pushTag("a", 0));
  // A failed load resets the cursor too.
  EXPECT_FALSE(store.loadFromBuffer(""));
  EXPECT_EQ(store.popTag(), 0);
}

class FileLoads : public ScratchFolder {};

TEST_F(FileLoads, RelativePathsComeFromTheDataFolder) {
  std::filesystem::create_directories(path("xml"));
  writeFile(path("xml/levels.xml"), "<level>4</level>");
  const std::string savedRoot = tk::getDataPathRoot();
  tk::setDataPathRoot(folder);

  XmlSettings store;
  // With false the path is put under the data root; with true it is used as given, so an absolute
  // path loads either way.
  EXPECT_TRUE(store.loadFile("xml/levels.xml", false));
  EXPECT_EQ(store.getValue("level", 0, 0), 4);
  EXPECT_TRUE(store.loadFile(path("xml/levels.xml"), false));
  EXPECT_FALSE(store.loadFile("xml/levels.xml", true));  // taken as it stands: not in this folder
  // The root is restored so later tests see the one they started with.
  tk::setDataPathRoot(savedRoot);
}

TEST_F(FileLoads, AMissingFileLeavesTheDocumentAndResetsTheCursor) {
  XmlSettings store = storeFrom("<a><k>2</k></a><k>1</k>");
  ASSERT_TRUE(store.pushTag("a", 0));
  // A missing file keeps the old document, unlike a file that fails to parse, yet still resets the
  // cursor.
  EXPECT_FALSE(store.loadFile(path("missing.xml"), true));
  EXPECT_EQ(store.getValue("k", 5, 0), 1);
  EXPECT_EQ(store.popTag(), 0);
}

TEST_F(FileLoads, FilesThatDoNotLoadEmptyTheDocument) {
  writeFile(path("empty.xml"), "");
  writeFile(path("bad.xml"), "<a>1</a><b>");
  std::filesystem::create_directories(path("folder.xml"));
  ASSERT_EQ(mkfifo(path("pipe.xml").c_str(), 0600), 0);  // no writer: reading it would wait forever
  // /dev/zero never ends and holds only NULs; the load must return false rather than read forever.
  std::filesystem::create_symlink("/dev/zero", path("endless.xml"));
  struct Case {
    const char* name;
    const char* printedAfter;
  };
  // None of the results keeps "<old>1</old>": each failed load empties the document, keeping only
  // what parsed.
  for (const Case& c : {Case{"empty.xml", ""}, Case{"bad.xml", "<a>1</a>\n<b />\n"}, Case{"folder.xml", ""},
                        Case{"pipe.xml", ""}, Case{"endless.xml", ""}}) {
    XmlSettings store = storeFrom("<old>1</old>");
    EXPECT_FALSE(store.loadFile(path(c.name), true)) << c.name;
    EXPECT_EQ(printed(store), c.printedAfter) << c.name;
  }
}

TEST_F(FileLoads, LineEndsBecomeLineFeedsAndNulEndsTheText) {
  // The length 25 includes the NUL and the "<c/>" after it, which must not be read.
  writeFile(path("p.xml"), std::string("<a>\r\n<b>1</b>\r</a>\r\n\0<c/>", 25));
  XmlSettings store;
  EXPECT_TRUE(store.loadFile(path("p.xml"), true));
  EXPECT_EQ(printed(store), "<a>\n    <b>1</b>\n</a>\n");
  // Saving writes only LF, so the file no longer holds any CR.
  store.saveFile(path("p.xml"), true);
  EXPECT_EQ(readFile(path("p.xml")), "<a>\n    <b>1</b>\n</a>\n");
}

// A mark read from a file is kept, written again on save and carried into copies.
TEST_F(FileLoads, AByteOrderMarkIsWrittenAgain) {
  const std::string bom = "\xEF\xBB\xBF";
  writeFile(path("bom.xml"), bom + "<k>1</k>");
  XmlSettings store;
  ASSERT_TRUE(store.loadFile(path("bom.xml"), true));
  EXPECT_EQ(printed(store), "<k>1</k>\n");
  store.setValue("k", 2, 0);
  store.saveFile(path("bom.xml"), true);
  EXPECT_EQ(readFile(path("bom.xml")), bom + "<k>2</k>\n");

  XmlSettings copy(store);
  copy.saveFile(path("copy.xml"), true);
  EXPECT_EQ(readFile(path("copy.xml")), bom + "<k>2</k>\n");

  ASSERT_TRUE(store.loadFromBuffer("<k>3</k>"));  // a new text brings its own mark, or none
  store.saveFile(path("bom.xml"), true);
  EXPECT_EQ(readFile(path("bom.xml")), "<k>3</k>\n");
}

// A comment before two `a` elements; the second holds `b`, a text and a `b` with `c`.
const char* kTree = "<!--c--><a>1</a><a><b>2</b>text<b><c>3</c></b></a>";

TEST(Copies, CursorMapsIntoTheCopyAndOutlivesTheSource) {
  auto source = std::make_unique<XmlSettings>(storeFrom(kTree));
  ASSERT_TRUE(source->pushTag("a", 1));
  ASSERT_TRUE(source->pushTag("b", 1));
  // Copied while the cursor is at the second `a` and its second `b`; the copy's cursor points into
  // the copy's own tree, so reloading or destroying the source does not move it.
  XmlSettings copy(*source);
  EXPECT_EQ(copy.getValue("c", 5, 0), 3);

  source->loadFromBuffer("<c>9</c>");
  EXPECT_EQ(copy.getValue("c", 5, 0), 3);
  source.reset();
  EXPECT_EQ(copy.getValue("c", 5, 0), 3);
  // Leaving `b` leaves depth 1, where `b` index 0 reads 2; leaving `a` reaches the document.
  EXPECT_EQ(copy.popTag(), 1);
  EXPECT_EQ(copy.getValue("b", 5, 0), 2);
  EXPECT_EQ(copy.popTag(), 0);
}

TEST(Copies, AssignmentReplacesEverythingAndStoresStayApart) {
  XmlSettings source = storeFrom(kTree);
  ASSERT_TRUE(source.pushTag("a", 1));
  XmlSettings target = storeFrom("<x><y>1</y></x>");
  ASSERT_TRUE(target.pushTag("x", 0));
  // Assignment takes the source's tree and its cursor at the second `a`, dropping the target's
  // tree and its cursor at `x`.
  target = source;
  EXPECT_EQ(target.getValue("b", 5, 0), 2);

  // After the assignment each store edits its own tree only.
  target.setValue("b", 7, 0);
  EXPECT_EQ(source.getValue("b", 5, 0), 2);
  source.setValue("d", 1, 0);
  EXPECT_EQ(target.getNumTags("d"), 0);

  const XmlSettings& same = target;
  // Assigning a store to itself through a reference keeps its contents and cursor.
  target = same;
  EXPECT_EQ(target.getValue("b", 5, 0), 7);
  EXPECT_EQ(target.popTag(), 0);
}

TEST(Copies, CopyAtTheDocumentStaysAtItsOwnDocument) {
  XmlSettings source = storeFrom("<k>1</k>");
  XmlSettings copy = source;
  // A copy made at the document level edits its own tree; the source still prints 1.
  copy.setValue("k", 2, 0);
  EXPECT_EQ(printed(copy), "<k>2</k>\n");
  EXPECT_EQ(printed(source), "<k>1</k>\n");
  EXPECT_EQ(copy.popTag(), 0);
}

}  // namespace
