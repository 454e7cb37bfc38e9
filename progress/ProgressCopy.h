#pragma once
// One stored copy of the player's progress as a launch found it, and the choice between the local
// copy ("player.xml") and the cloud copy ("playerdata.xml"). Reading and choosing only: nothing here
// touches a file or the game.
#include <optional>
#include <string>

// How a stored copy was read.
enum class CopyState {
  whole,     // the text parsed, and every value in it reads as it is written
  salvaged,  // the text is damaged (it does not parse, or parses to other values than it holds);
             // its values are the ones a lenient pass over the bytes still found. A text that
             // parses with a level or highestLevel that no save writes is damaged too.
  damaged,   // something is stored, but no value could be read from it
  missing,   // nothing is stored
};

// The four progress values; an empty one was not read. A whole copy holds all four: a key that its
// text lacks has the value of a missing key (-1, -1, 1, -1). The values are as stored, in range or not.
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
// that is missing or damaged never wins over one that was read, and one whose levels are out of
// range never over one whose levels are in range. A damaged copy that lost its highestLevel counts
// with its level. Values that the
// winner lacks come from the other copy. The loser's file is written, and so is the winner's when it
// was not read whole.
MergeDecision mergeProgressCopies(const ProgressCopy& local, const ProgressCopy& cloud, bool localIsNewer);
