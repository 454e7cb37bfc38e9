#pragma once
// One stored copy of the player's progress as a launch found it, and the choice between the local
// copy ("player.xml") and the cloud copy ("playerdata.xml"). Reading and choosing only: nothing here
// touches a file or the game.
#include <optional>
#include <string>
#include <vector>

// How a stored copy was read.
enum class CopyState {
  whole,     // the text parsed, and every value in it reads as it is written
  salvaged,  // the text is damaged (it does not parse, or parses to other values than it holds);
             // its values are the ones a lenient pass over the bytes still found. A text that
             // parses but lacks one of the four keys (every save writes all four), or holds a
             // level or highestLevel that no save writes, is damaged too; so is a file too long
             // for any save.
  damaged,   // something is stored, but no value could be read from it
  missing,   // nothing is stored
};

// The four progress values; an empty one was not read. A whole copy holds all four (the empty text,
// which holds no values, has those of missing keys: -1, -1, 1, -1). The values are as stored, in
// range or not.
struct ProgressValues {
  std::optional<int> level;
  std::optional<int> highestLevel;
  std::optional<int> askToRate;  // any non-zero number means the player may still be asked
  std::optional<int> lastLevel;

  bool operator==(const ProgressValues& other) const;
};

struct ProgressCopy {
  CopyState state = CopyState::missing;
  ProgressValues values;
};

// Texts longer than this are never parsed as a whole (a progress text is four short lines; the
// parser is slow on long hostile texts); their values are salvaged.
constexpr std::size_t kMaxParsedProgressText = 64 * 1024;

// The copy that a stored text holds. Never takes long, whatever the text.
ProgressCopy readProgressText(const std::string& bytes);

// The copy that the first bytes of a stored file too long for any save still hold: a damaged file,
// salvaged as any other.
ProgressCopy readProgressStart(const std::vector<unsigned char>& firstBytes);

// Whether the level and highestLevel that were read lie in the ranges that saves write.
bool levelsInRange(const ProgressValues& values);

// The values of a copy with every unread value set to the value of a missing key.
ProgressValues withDefaults(const ProgressValues& values);

// What a launch does with its two copies.
struct MergeDecision {
  bool cloudWins = false;  // the cloud copy was chosen
  ProgressValues apply;    // the values to apply, all four set
  bool writeLocal = false; // "player.xml" is to be written with the applied values
  bool writeCloud = false; // "playerdata.xml" is to be written with them
};

// Chooses between the two copies. The copy with the higher highestLevel wins, the cloud copy on a
// tie unless localIsNewer (the local copy holds a save that never reached the cloud copy); a copy
// that is missing or damaged never wins over one that was read, and one whose highestLevel is out of
// range never over one whose highestLevel is in range (a level out of range does not matter: it is
// mended when applied). A damaged copy that lost its highestLevel counts with its level. Values that
// the winner lacks come from the other copy. The loser's file is written, and so is the winner's
// when it was not read whole.
MergeDecision mergeProgressCopies(const ProgressCopy& local, const ProgressCopy& cloud, bool localIsNewer);
