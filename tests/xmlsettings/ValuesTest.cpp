// Integer values held as element text: reads, writes and their counts, counting and entering tags.
#include <gtest/gtest.h>

#include <stdexcept>

#include "XmlFixtures.h"

namespace {

// Each case builds a store from document and reads tag at index once, using 5 as the default.
struct ReadCase {
  const char* name;
  const char* document;
  const char* tag;
  int index;
  int expected;  // read with the default 5
};

class ValueReads : public ::testing::TestWithParam<ReadCase> {};

// Both instantiations below use this to name each case by its own name field.
const auto caseName = [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); };

// Text is read like strtol in base 0 and clamped to the int range. "0x1A" gives 26, "017" is octal
// 15, "08" stops at the 8 and gives 0, and 99999999999 gives 2147483647. The default 5 comes back
// only when no text is found.
TEST_P(ValueReads, ReadLikeStrtolOrGiveTheDefault) {
  const ReadCase& c = GetParam();
  XmlSettings store = storeFrom(c.document);
  EXPECT_EQ(store.getValue(c.tag, 5, c.index), c.expected) << c.document << " " << c.tag;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueReads,
    ::testing::Values(ReadCase{"Empty", "", "k", 0, 5}, ReadCase{"Hex", "<k>0x1A</k>", "k", 0, 26},
                      ReadCase{"HexWithCapitalX", "<k>0X1f</k>", "k", 0, 31}, ReadCase{"Octal", "<k>017</k>", "k", 0, 15},
                      ReadCase{"BadOctalDigit", "<k>08</k>", "k", 0, 0}, ReadCase{"Word", "<k>word</k>", "k", 0, 0},
                      ReadCase{"LeadingSpaces", "<k>   -3</k>", "k", 0, -3}, ReadCase{"Plus", "<k>+7</k>", "k", 0, 7},
                      ReadCase{"TrailingLetters", "<k>12abc</k>", "k", 0, 12},
                      ReadCase{"Overflow", "<k>99999999999</k>", "k", 0, 2147483647},
                      ReadCase{"Underflow", "<k>-99999999999</k>", "k", 0, -2147483647 - 1},
                      ReadCase{"CharacterReference", "<k>&#49;2</k>", "k", 0, 12}),
    caseName);

// Colons split the path and empty pieces are skipped. Index chooses among the elements with the
// first name, and each later name takes its first match. So "a:b" at index 1 in
// "<a><b>1</b><b>2</b></a>" finds no second a and returns 5. A comment before the text also gives
// the default, because only the first child is read as text.
INSTANTIATE_TEST_SUITE_P(
    Paths, ValueReads,
    ::testing::Values(ReadCase{"MissingTag", "<k>1</k>", "missing", 0, 5},
                      ReadCase{"CommentBeforeTheText", "<k><!--note-->7</k>", "k", 0, 5},
                      ReadCase{"ChildElement", "<k><m>1</m></k>", "k", 0, 5}, ReadCase{"EmptyElement", "<k/>", "k", 0, 5},
                      ReadCase{"NestedPath", "<a><b>4</b></a>", "a:b", 0, 4},
                      ReadCase{"SeparatorsCountForNothing", "<a><b>4</b></a>", ":a::b:", 0, 4},
                      ReadCase{"SecondInnerElementMissing", "<a><b>1</b><b>2</b></a>", "a:b", 1, 5},
                      ReadCase{"SecondOuterElement", "<a><b>1</b></a><a><b>2</b></a>", "a:b", 1, 2},
                      ReadCase{"SecondSibling", "<k>1</k><k>2</k>", "k", 1, 2}, ReadCase{"IndexPastTheEnd", "<k>1</k><k>2</k>", "k", 2, 5},
                      ReadCase{"NegativeIndexReadsTheFirst", "<k>1</k><k>2</k>", "k", -3, 1},
                      ReadCase{"DocumentHasNoTextOfItsOwn", "<k>1</k>", ":", 0, 5},
                      ReadCase{"NamesAreCaseSensitive", "<K>1</K>", "k", 0, 5}),
    caseName);

// After pushTag, ":" reads the text of the cursor element itself, and "k" is looked for among the
// cursor's children, where there is none.
TEST(ValueReads, PathWithoutNameReadsTheCursorsOwnText) {
  XmlSettings store = storeFrom("<k>9</k>");
  ASSERT_TRUE(store.pushTag("k", 0));
  EXPECT_EQ(store.getValue(":", 5, 0), 9);
  EXPECT_EQ(store.getValue("k", 5, 0), 5);
}

struct Write {
  const char* tag;
  int value;
  int index;
  int expected;  // what setValue returns
};

// The writes run in order, and the whole printed document is compared afterwards.
struct WriteCase {
  const char* name;
  const char* document;
  std::vector<Write> writes;
  const char* printedAfter;
};

class ValueWrites : public ::testing::TestWithParam<WriteCase> {};

// setValue returns the number of elements with the path's first name under the cursor, less one,
// counted after the write. In IntoFirstOfThree there are three k elements, so it returns 2.
TEST_P(ValueWrites, CountTheFirstNamesElementsLessOne) {
  const WriteCase& c = GetParam();
  XmlSettings store = storeFrom(c.document);
  for (const Write& w : c.writes) {
    EXPECT_EQ(store.setValue(w.tag, w.value, w.index), w.expected) << w.tag << " " << w.index;
  }
  EXPECT_EQ(printed(store), c.printedAfter);
}

// Index -1 always adds a new element, an index past the end appends after the last node, and an
// index below -1 writes like 0. In NewLastChildOfTheFirstElement, the missing b becomes the last
// child of the first a, and the call returns 1 because there are two a elements.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueWrites,
    ::testing::Values(
        WriteCase{"FirstWrite", "", {{"k", 1, 0, 0}}, "<k>1</k>\n"},
        WriteCase{"Replace", "", {{"k", 1, 0, 0}, {"k", 2, 0, 0}}, "<k>2</k>\n"},
        WriteCase{"Negative", "", {{"k", -12, 0, 0}}, "<k>-12</k>\n"},
        WriteCase{"ForcedNew", "", {{"k", 1, -1, 0}, {"k", 2, -1, 1}}, "<k>1</k>\n<k>2</k>\n"},
        WriteCase{"IntoFirstOfThree", "<k>1</k><k>2</k><k>3</k>", {{"k", 9, 0, 2}},
                  "<k>9</k>\n<k>2</k>\n<k>3</k>\n"},
        WriteCase{"IndexBeyondAppendsAtTheEnd", "<k>1</k><j>0</j><k>2</k>", {{"k", 9, 5, 2}},
                  "<k>1</k>\n<j>0</j>\n<k>2</k>\n<k>9</k>\n"},
        WriteCase{"IndexBelowMinusOneActsLikeZero", "<k>1</k><k>2</k>", {{"k", 9, -2, 1}},
                  "<k>9</k>\n<k>2</k>\n"},
        WriteCase{"NewPath", "", {{"a:b", 3, 0, 0}}, "<a>\n    <b>3</b>\n</a>\n"},
        WriteCase{"SeparatorsCountForNothing", "", {{":a::b:", 3, 0, 0}}, "<a>\n    <b>3</b>\n</a>\n"},
        WriteCase{"NewLastChildOfTheFirstElement", "<a><c>1</c></a><a/>", {{"a:b", 3, 0, 1}},
                  "<a>\n    <c>1</c>\n    <b>3</b>\n</a>\n<a />\n"},
        WriteCase{"ForcedNewPath", "", {{"a:b", 1, -1, 0}, {"a:b", 2, -1, 1}},
                  "<a>\n    <b>1</b>\n</a>\n<a>\n    <b>2</b>\n</a>\n"},
        WriteCase{"ReplacesChildrenKeepsAttributes", "<k x=\"1\"><m>2</m><!--c-->t</k>",
                  {{"k", 5, 0, 0}}, "<k x=\"1\">5</k>\n"},
        WriteCase{"AfterEveryExistingNode", "<?xml version=\"1.0\"?><!--c--><a>1</a>",
                  {{"b", 2, 0, 0}}, "<?xml version=\"1.0\" ?>\n<!--c-->\n<a>1</a>\n<b>2</b>\n"},
        WriteCase{"EmptyNameIsNotChecked", "", {{"", 1, 0, 0}}, "<>1</>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A path with no name throws std::out_of_range before anything in the document changes.
TEST(ValueWrites, PathWithoutNameRaisesAndWritesNothing) {
  XmlSettings store = storeFrom("<k>1</k>");
  EXPECT_THROW(store.setValue(":", 2, 0), std::out_of_range);
  EXPECT_EQ(printed(store), "<k>1</k>\n");
}

// Writing and counting happen below the cursor: a holds two b elements after the write, so
// setValue returns 1 while the top-level b is left alone. popTag returns 0 when the cursor is back
// at the top.
TEST(ValueWrites, WriteBelowTheCursorAndCountThere) {
  XmlSettings store = storeFrom("<b>0</b><a><b>1</b></a>");
  ASSERT_TRUE(store.pushTag("a", 0));
  EXPECT_EQ(store.setValue("b", 7, -1), 1);
  EXPECT_EQ(store.getValue("b", 5, 1), 7);
  EXPECT_EQ(store.popTag(), 0);
  EXPECT_EQ(printed(store), "<b>0</b>\n<a>\n    <b>1</b>\n    <b>7</b>\n</a>\n");
}

// Only the first name of the path is counted, among the cursor's children, so "a:b" counts the two
// top-level a elements and ignores the a inside b. Unlike getValue, a leading colon is not
// skipped.
TEST(Tags, CountTheFirstNameOfATag) {
  XmlSettings store = storeFrom("<a/><a/><b><a/></b>");
  EXPECT_EQ(store.getNumTags("a"), 2);
  EXPECT_EQ(store.getNumTags("a:b"), 2);
  EXPECT_EQ(store.getNumTags("b"), 1);
  EXPECT_EQ(store.getNumTags(":a"), 0);  // looks for a name beginning with ":"
  EXPECT_EQ(XmlSettings().getNumTags("a"), 0);
}

// pushTag enters the element with the first name at index and ignores the rest of the path. popTag
// returns the depth left and stays at 0 when called at the top. A negative index enters the first
// element.
TEST(Tags, PushEntersTheIndexthElementAndPopLeaves) {
  XmlSettings store = storeFrom("<level><v>0</v></level><level><v>1</v><in><v>2</v></in></level>");
  ASSERT_TRUE(store.pushTag("level:ignored", 1));
  EXPECT_EQ(store.getValue("v", 5, 0), 1);
  ASSERT_TRUE(store.pushTag("in", 0));
  EXPECT_EQ(store.getValue("v", 5, 0), 2);
  EXPECT_EQ(store.popTag(), 1);
  EXPECT_EQ(store.getValue("v", 5, 0), 1);
  EXPECT_EQ(store.popTag(), 0);
  EXPECT_EQ(store.popTag(), 0);
  EXPECT_TRUE(store.pushTag("level", -4));
  EXPECT_EQ(store.getValue("v", 5, 0), 0);
}

// Captures what a pushTag call prints to stdout, and also checks that the call fails.
std::string failedPushLine(XmlSettings& store, const std::string& tag, int index) {
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(store.pushTag(tag, index));
  return ::testing::internal::GetCapturedStdout();
}

// A failed push prints one line naming the tag exactly as it was given, and the cursor stays where
// it was. "v:x" at index 1 fails because the second level holds only one v, and the next read
// still finds 2.
TEST(Tags, PushOfAMissingElementPrintsOneLineAndStays) {
  XmlSettings store = storeFrom("<level><v>1</v></level><level><v>2</v></level>");
  EXPECT_EQ(failedPushLine(store, "level", 3), "pushTag - <level> tag not found\n");
  EXPECT_EQ(store.getNumTags("level"), 2);
  EXPECT_EQ(failedPushLine(store, ":level", 0), "pushTag - <:level> tag not found\n");

  ASSERT_TRUE(store.pushTag("level", 1));
  EXPECT_EQ(failedPushLine(store, "v:x", 1), "pushTag - <v:x> tag not found\n");
  EXPECT_EQ(store.getValue("v", 5, 0), 2);
  EXPECT_EQ(store.popTag(), 0);
}

}  // namespace
