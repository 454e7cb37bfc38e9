// What a stored progress text holds (read whole, salvaged from damage, or nothing), and the choice
// between the local and the cloud copy: which copy wins, what is applied and which files are written.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "ProgressTexts.h"
#include "progress/ProgressCopy.h"

namespace {

// An empty optional marks a value the read could not give. Rows use it where a key was missing,
// empty or unreadable.
const std::optional<int> none;

// Builds ProgressValues in the fixed order level, highestLevel, askToRate, lastLevel, so every
// table row below lists its values in that order.
ProgressValues values(std::optional<int> level, std::optional<int> highestLevel, std::optional<int> askToRate,
                      std::optional<int> lastLevel) {
  return ProgressValues{level, highestLevel, askToRate, lastLevel};
}

// Prints an absent value as "-" so that a failure message tells a value that was not read apart
// from one read as 0 or -1.
std::string show(const std::optional<int>& value) { return value ? std::to_string(*value) : "-"; }

// The text the game writes for level 37, highest level 40, askToRate 0 and last level 36. Most
// read rows wrap, cut or pad it and then expect those four values back.
const std::string stored = progressText(37, 40, 0, 36);

}  // namespace

// Googletest calls a PrintTo overload when it prints a value in a failed EXPECT_EQ, so mismatched
// values show as {level, highestLevel, askToRate, lastLevel}.
void PrintTo(const ProgressValues& v, std::ostream* out) {
  *out << "{" << show(v.level) << ", " << show(v.highestLevel) << ", " << show(v.askToRate) << ", "
       << show(v.lastLevel) << "}";
}

void PrintTo(CopyState state, std::ostream* out) {
  // The array is indexed by the state's integer value, so these names must follow the order of
  // CopyState's enumerators.
  const char* names[] = {"whole", "salvaged", "damaged", "missing"};
  *out << names[static_cast<int>(state)];
}

namespace {

// One reading case: the test's name, the raw stored bytes, and the state and values
// readProgressText must give for them.
struct TextRow {
  const char* name;
  // A std::string rather than a C string, because several texts hold NUL bytes that a char pointer
  // would end at.
  std::string text;
  CopyState state;
  ProgressValues values;
};

// Each row names one kind of text and what a read of it yields. Numbers are read as C literals
// would be, so 0x10 gives 16, 010 gives 8 and 07 gives 7. A word gives 0, and the first of two
// level elements wins, 12 over 30. An empty text reads as whole with -1, -1, 1, -1. Out-of-range
// values are still returned, but 500 and 900 mark the copy salvaged. A key that cannot be read is
// left empty, not given a default.
const TextRow textRows[] = {
    // Texts the game writes, and others that the store reads as the game always has.
    {"TheGamesOwnText", stored, CopyState::whole, values(37, 40, 0, 36)},
    {"Empty", "", CopyState::whole, values(-1, -1, 1, -1)},
    {"HexadecimalAndOctal", "<level>0x10</level><highestLevel>010</highestLevel><askToRate>0x0</askToRate><lastLevel>07</lastLevel>",
     CopyState::whole, values(16, 8, 0, 7)},
    {"AWordForALevel", "<level>twelve</level><highestLevel>3</highestLevel><askToRate>1</askToRate><lastLevel>2</lastLevel>",
     CopyState::whole, values(0, 3, 1, 2)},
    {"ADoubledElement", "<level>12</level><level>30</level>" + stored.substr(stored.find("<highestLevel>")),
     CopyState::whole, values(12, 40, 0, 36)},
    {"ADeclarationAndAComment", "<?xml version=\"1.0\" ?>\n<!-- mine -->\n" + stored, CopyState::whole,
     values(37, 40, 0, 36)},
    {"CarriageReturns", "<level>37</level>\r\n<highestLevel>40</highestLevel>\r\n<askToRate>0</askToRate>\r\n<lastLevel>36</lastLevel>\r\n",
     CopyState::whole, values(37, 40, 0, 36)},
    {"TextAfterTheValuesIsIgnored", stored + "\x01\x02 garbage", CopyState::whole, values(37, 40, 0, 36)},
    {"AByteThatIsNotUtf8InAComment", "<!-- \xFF -->" + stored, CopyState::whole, values(37, 40, 0, 36)},
    {"OutOfRangeLevelsDamageTheCopy", progressText(500, 900, 1, 104), CopyState::salvaged, values(500, 900, 1, 104)},
    {"OutOfRangeLevelWonLastIsMendedLater", progressText(20, 30, 1, 104), CopyState::whole, values(20, 30, 1, 104)},
    // Every save writes all four keys: a text that parses but lacks one is damaged, and what it lacks
    // is not read.
    {"OnlyALevel", "<level>12</level>\n", CopyState::salvaged, values(12, none, none, none)},
    {"CutAfterAWholeLine", "<level>37</level>\n<highestLevel>40</highestLevel>\n<askToRate>0</askToRate>\n",
     CopyState::salvaged, values(37, 40, 0, none)},
    {"ParsesButHoldsNoKey", "<progress>12</progress>\n", CopyState::damaged, values(none, none, none, none)},
    {"AKeyWithoutAValue", "<level>37</level><highestLevel>40</highestLevel><askToRate></askToRate><lastLevel>36</lastLevel>",
     CopyState::salvaged, values(37, 40, none, 36)},
    // Damage that the lenient pass reads through.
    {"Utf8ByteOrderMark", "\xEF\xBB\xBF" + stored, CopyState::whole, values(37, 40, 0, 36)},
    {"Utf16LittleEndian", utf16WithByteOrderMark(stored), CopyState::salvaged, values(37, 40, 0, 36)},
    {"Utf16BigEndian", utf16WithByteOrderMark(stored, true), CopyState::salvaged, values(37, 40, 0, 36)},
    {"ANulAtTheStart", std::string(1, '\0') + stored, CopyState::salvaged, values(37, 40, 0, 36)},
    {"ANulInsideAValue", "<level>3" + std::string(1, '\0') + "7</level><highestLevel>40</highestLevel>",
     CopyState::salvaged, values(37, 40, none, none)},
    {"AByteThatIsNotUtf8InAValue", "<level>37</level><lastLevel>3\xFF" "6</lastLevel>", CopyState::salvaged,
     values(37, none, none, 36)},
    {"GarbageAfterTheValues", stored + "<garbage at=\"", CopyState::salvaged, values(37, 40, 0, 36)},
    {"DeepNestingAfterTheValues", stored + deeplyNested(100000), CopyState::salvaged, values(37, 40, 0, 36)},
    {"PaddingPastTheParsedLength", stored + std::string(kMaxParsedProgressText, ' '), CopyState::salvaged,
     values(37, 40, 0, 36)},
    {"AHugeCommentFirst", "<!--" + std::string(2 * 1024 * 1024, '-') + "-->" + stored, CopyState::salvaged,
     values(37, 40, 0, 36)},
    {"ThousandsOfAttributes", manyAttributes(5000) + stored, CopyState::salvaged, values(37, 40, 0, 36)},
    {"ValuesInsideARootElement", "<progress>" + stored + "</progress>", CopyState::salvaged, values(37, 40, 0, 36)},
    {"ACommentInsideAValue", "<level>37</level><highestLevel>4<!-- note -->0</highestLevel>", CopyState::salvaged,
     values(37, 40, none, none)},
    {"ADoctypeWithAnInternalSubset", "<!DOCTYPE p [ <!ENTITY e \"x\"> ]>\n" + stored, CopyState::salvaged,
     values(37, 40, 0, 36)},
    {"CutOffInTheSecondValue", "<level>50</level><highestLevel>50", CopyState::salvaged,
     values(50, none, none, none)},
    {"OnlyTheFirstWellFormedElementCounts", "<level>x</level><level>7</level><level", CopyState::salvaged,
     values(7, none, none, none)},
    // Nothing left to read.
    {"OnlyWhiteSpace", " \n\t\n", CopyState::damaged, values(none, none, none, none)},
    {"OnlyNulBytes", std::string(64, '\0'), CopyState::damaged, values(none, none, none, none)},
    {"CutOffInTheFirstValue", "<level>3", CopyState::damaged, values(none, none, none, none)},
    {"Binary", "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", CopyState::damaged, values(none, none, none, none)},
};

// Names a row by its name alone, so gtest's parameter listing does not print texts that run to
// megabytes.
void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

// An empty fixture: each instance gets its row through GetParam.
class ReadingAText : public ::testing::TestWithParam<TextRow> {};

TEST_P(ReadingAText, GivesWhatItStillHolds) {
  const TextRow& row = GetParam();
  // The whole text goes in at once. Both state and values are checked, so a right state with wrong
  // values still fails.
  const ProgressCopy copy = readProgressText(row.text);
  EXPECT_EQ(copy.state, row.state);
  EXPECT_EQ(copy.values, row.values);
}

// The fourth argument turns each row's name into the test's name. Googletest needs such names to
// be unique and made only of letters, digits and underscores, so row names must stay in that form.
INSTANTIATE_TEST_SUITE_P(Texts, ReadingAText, ::testing::ValuesIn(textRows),
                         [](const ::testing::TestParamInfo<TextRow>& info) { return std::string(info.param.name); });

// A copy read in full, with all four values present.
ProgressCopy whole(int level, int highestLevel, int askToRate, int lastLevel) {
  return {CopyState::whole, values(level, highestLevel, askToRate, lastLevel)};
}
// A salvaged copy keeps whatever gaps the read left, so rows can give none for values that were
// lost.
ProgressCopy salvaged(ProgressValues v) { return {CopyState::salvaged, v}; }
const ProgressCopy damaged{CopyState::damaged, {}};
const ProgressCopy missing{CopyState::missing, {}};
// Matches the "Empty" read row, so merge rows see exactly what an empty cloud file reads as.
const ProgressCopy emptyText = whole(-1, -1, 1, -1);  // an empty document holds no values

// One launch merge: the two copies and whether the local copy holds the later save, then the
// decision mergeProgressCopies must make.
struct MergeRow {
  const char* name;
  ProgressCopy local;
  ProgressCopy cloud;
  bool localIsNewer;
  bool cloudWins;
  ProgressValues apply;
  bool writeLocal;
  bool writeCloud;
};

// LocalHigher has highest levels 12 against 10, so local wins, is applied whole and only the cloud
// is written. ATieGoesToTheCloud has 10 against 10, so the cloud wins and only the local file is
// written, unless localIsNewer is set as in ATieWithTheCloudBehind.
// ACutOffLocalCopyKeepsTheCloudsOtherValues applies the local 50, fills its gaps with the cloud's
// 40, 0 and 39, and writes both. ASalvagedLocalCopyAlone fills its gaps with the start values 1
// and -1.
const MergeRow mergeRows[] = {
    // The launch merge as the game has always made it: the higher highestLevel wins as a whole, the
    // cloud copy on a tie, and the copy that won is written to the other place.
    {"LocalHigher", whole(12, 12, 1, 11), whole(10, 10, 0, 9), false, false, values(12, 12, 1, 11), false, true},
    {"ATieGoesToTheCloud", whole(7, 10, 1, 6), whole(3, 10, 0, 2), false, true, values(3, 10, 0, 2), true, false},
    {"ANewDevice", whole(-1, -1, 1, -1), whole(25, 30, 1, 24), false, true, values(25, 30, 1, 24), true, false},
    {"NoCloudFileYet", whole(5, 8, 1, 4), missing, false, false, values(5, 8, 1, 4), false, true},
    {"FirstLaunchEver", whole(-1, -1, 1, -1), missing, false, false, values(-1, -1, 1, -1), false, true},
    {"AnEmptyCloudFileAndNoProgress", whole(-1, -1, 1, -1), emptyText, false, true, values(-1, -1, 1, -1), true,
     false},
    {"AnEmptyCloudFileAndProgress", whole(4, 4, 0, 3), emptyText, false, false, values(4, 4, 0, 3), false, true},
    {"TheWinnerComesAsAWhole", whole(7, 10, 1, 6), whole(-1, 10, 0, -1), false, true, values(-1, 10, 0, -1), true,
     false},
    // A tie after a run whose last cloud save never landed: the local copy holds the later save.
    {"ATieWithTheCloudBehind", whole(3, 40, 0, 2), whole(2, 40, 0, 1), true, false, values(3, 40, 0, 2), false, true},
    {"TheCloudBehindButHigher", whole(3, 40, 0, 2), whole(50, 50, 0, 49), true, true, values(50, 50, 0, 49), true,
     false},
    // A copy out of range is damaged: it never beats one in range.
    {"ACloudHighestLevelPastTheEnd", whole(60, 60, 0, 59), salvaged(values(100, 900, 0, 99)), false, false,
     values(60, 60, 0, 59), false, true},
    {"ALocalHighestLevelPastTheEnd", salvaged(values(100, 900, 0, 99)), whole(60, 60, 0, 59), false, true,
     values(60, 60, 0, 59), true, false},
    {"AHighestLevelBelowNoLevel", salvaged(values(5, -7, 0, 4)), whole(3, 3, 1, 2), false, true, values(3, 3, 1, 2),
     true, false},
    // Only the highest level ranks a copy: a level out of range beside one in range is mended later.
    {"ALocalLevelAloneOutOfRange", salvaged(values(500, 60, 0, 59)), whole(5, 5, 1, 4), false, false,
     values(500, 60, 0, 59), true, true},
    {"ACloudLevelAloneOutOfRange", whole(5, 5, 1, 4), salvaged(values(-9, 60, 0, 59)), false, true,
     values(-9, 60, 0, 59), true, true},
    {"OutOfRangeAndAloneIsStillApplied", salvaged(values(500, 900, 1, 3)), missing, false, false,
     values(500, 900, 1, 3), true, true},
    // Damaged copies: what could be read counts, what could not never overwrites the other copy.
    {"ASalvagedCloudCopyIsFurther", whole(37, 40, 0, 36), salvaged(values(60, 60, 1, 59)), false, true,
     values(60, 60, 1, 59), true, true},
    {"ASalvagedCloudCopyIsBehind", whole(37, 40, 0, 36), salvaged(values(20, 20, 1, 19)), false, false,
     values(37, 40, 0, 36), false, true},
    {"ACutOffLocalCopyKeepsTheCloudsOtherValues", salvaged(values(50, none, none, none)), whole(40, 40, 0, 39),
     false, false, values(50, 40, 0, 39), true, true},
    {"ASalvagedLocalCopyWithoutAHighestLevelRanksByItsLevel", salvaged(values(30, none, 0, 29)),
     whole(40, 40, 1, 39), false, true, values(40, 40, 1, 39), true, false},
    {"ASalvagedCopyWithoutAnyLevel", salvaged(values(none, none, 0, none)), whole(-1, -1, 1, -1), false, true,
     values(-1, -1, 1, -1), true, false},
    {"ADamagedCloudCopyNeverWins", whole(-1, -1, 1, -1), damaged, false, false, values(-1, -1, 1, -1), false, true},
    {"ADamagedLocalCopy", damaged, whole(60, 60, 0, 59), false, true, values(60, 60, 0, 59), true, false},
    {"ADamagedLocalCopyAndNoCloudFile", damaged, missing, false, false, values(-1, -1, 1, -1), true, true},
    {"BothDamaged", damaged, damaged, false, false, values(-1, -1, 1, -1), true, true},
    // A copy cut after a whole line takes the values it lost from the other copy.
    {"ALocalCopyWithoutItsLastKeys", salvaged(values(35, 35, none, none)), whole(30, 30, 0, 29), false, false,
     values(35, 35, 0, 29), true, true},
    {"ASalvagedLocalCopyAlone", salvaged(values(37, 40, none, none)), missing, false, false, values(37, 40, 1, -1),
     true, true},
};

// Shows only the row's name, as for the read rows.
void PrintTo(const MergeRow& row, std::ostream* out) { *out << row.name; }

class MergingTwoCopies : public ::testing::TestWithParam<MergeRow> {};

// Each of the four fields is checked with EXPECT rather than ASSERT, so one failing row reports
// every field that differs.
TEST_P(MergingTwoCopies, AppliesTheBetterCopyAndWritesTheOthers) {
  const MergeRow& row = GetParam();
  // The third argument breaks a tie in highest level toward the local copy, as
  // ATieWithTheCloudBehind shows. A higher cloud copy still wins, as in TheCloudBehindButHigher.
  const MergeDecision decision = mergeProgressCopies(row.local, row.cloud, row.localIsNewer);
  EXPECT_EQ(decision.cloudWins, row.cloudWins);
  EXPECT_EQ(decision.apply, row.apply);
  EXPECT_EQ(decision.writeLocal, row.writeLocal);
  EXPECT_EQ(decision.writeCloud, row.writeCloud);
}

// Same naming rule as the read suite: row names become test names.
INSTANTIATE_TEST_SUITE_P(Copies, MergingTwoCopies, ::testing::ValuesIn(mergeRows),
                         [](const ::testing::TestParamInfo<MergeRow>& info) { return std::string(info.param.name); });

}  // namespace
