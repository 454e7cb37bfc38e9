#include "progress/ProgressCopy.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <utility>

#include "app/halvoria.h"
#include "xmlsettings/XmlSettings.h"

namespace {

// The keys of a progress text, with the value of a missing key and the member of ProgressValues.
struct Key {
  const char* name;
  int absent;
  std::optional<int> ProgressValues::*value;
};
const Key keys[] = {{"level", -1, &ProgressValues::level},
                    {"highestLevel", -1, &ProgressValues::highestLevel},
                    {"askToRate", 1, &ProgressValues::askToRate},
                    {"lastLevel", -1, &ProgressValues::lastLevel}};

// A progress text holds no attributes; a declaration has three at most.
constexpr long kMaxParsedAttributes = 16;

// The length of a valid UTF-8 sequence at s[i] (1 for ASCII), or 0 when the byte there starts none.
std::size_t utf8SequenceLength(const std::string& s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  std::size_t extra = 0;
  unsigned long code = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    extra = 1, code = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2, code = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3, code = c & 0x07;
  } else {
    return 0;
  }
  if (s.size() - i <= extra) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000)) return 0;
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return extra + 1;
}

// The text that the lenient pass reads: without NUL bytes (so UTF-16 and UTF-32 texts of ASCII
// become ASCII), bytes that are not UTF-8, byte-order marks of any kind, and comments.
std::string salvageableText(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = bytes[i] == '\0' ? 0 : utf8SequenceLength(bytes, i);
    if (length == 0) {
      ++i;
      continue;
    }
    if (bytes.compare(i, length, "\xEF\xBB\xBF") != 0) text.append(bytes, i, length);
    i += length;
  }
  std::string uncommented;
  uncommented.reserve(text.size());
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t open = text.find("<!--", from);
    uncommented.append(text, from, open == std::string::npos ? std::string::npos : open - from);
    if (open == std::string::npos) break;
    const std::size_t close = text.find("-->", open + 4);
    from = close == std::string::npos ? text.size() : close + 3;
  }
  return uncommented;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The number of the element text at p up to end ("12", " -3 ", "0x1F"), read as the store reads
// element texts, or none when the text is anything else.
std::optional<int> wholeNumber(const char* p, const char* end) {
  while (p < end && isSpace(*p)) ++p;
  while (end > p && isSpace(end[-1])) --end;
  const std::string digits(p, end);
  if (digits.empty() || digits.size() > 24) return std::nullopt;
  const char* first = digits.c_str();
  if (*first == '+' || *first == '-') ++first;
  if (!std::isdigit(static_cast<unsigned char>(*first))) return std::nullopt;
  char* stop = nullptr;
  const long value = std::strtol(digits.c_str(), &stop, 0);
  if (*stop != '\0') return std::nullopt;
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// The first well-formed <name>number</name> anywhere in the text.
std::optional<int> salvageValue(const std::string& text, const std::string& name) {
  const std::string open = "<" + name + ">";
  const std::string close = "</" + name + ">";
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    const std::size_t start = at + open.size();
    std::size_t stop = start;
    while (stop < text.size() && stop - start <= 32 && text[stop] != '<') ++stop;
    if (text.compare(stop, close.size(), close) != 0) continue;
    if (auto value = wholeNumber(text.data() + start, text.data() + stop)) return value;
  }
  return std::nullopt;
}

// Whether the parser may take the text: short, and without the attributes on which it slows down.
bool parseable(const std::string& bytes) {
  return bytes.size() <= kMaxParsedProgressText &&
         std::count(bytes.begin(), bytes.end(), '=') <= kMaxParsedAttributes;
}

}  // namespace

// A level or highest level that no save can have written damages the copy.
bool levelsInRange(const ProgressValues& values) {
  const bool levelInRange = !values.level || (*values.level >= noLevel && *values.level <= levelSelectLevel);
  const std::optional<int>& highest = values.highestLevel;
  return levelInRange && (!highest || (*highest >= noLevel && *highest <= completeLevel));
}

bool ProgressValues::operator==(const ProgressValues& other) const {
  return level == other.level && highestLevel == other.highestLevel && askToRate == other.askToRate &&
         lastLevel == other.lastLevel;
}

ProgressCopy readProgressText(const std::string& bytes) {
  ProgressCopy copy;
  if (bytes.empty()) {  // an empty document holds no values; it is not damaged
    copy.state = CopyState::whole;
    copy.values = withDefaults({});
    return copy;
  }
  const std::string salvageable = salvageableText(bytes);
  ProgressValues salvaged;
  for (const Key& key : keys) salvaged.*key.value = salvageValue(salvageable, key.name);

  XmlSettings store;
  if (parseable(bytes) && store.loadFromBuffer(bytes)) {
    // Read as the game always reads: the first top-level element of each key, or its absent value.
    // The text is whole when every value that the lenient pass finds reads the same.
    ProgressValues parsed;
    bool agrees = true;
    for (const Key& key : keys) {
      parsed.*key.value = store.getValue(key.name, key.absent, 0);
      const std::optional<int>& found = salvaged.*key.value;
      const bool present = store.getValue(key.name, key.absent + 1, 0) == parsed.*key.value;
      if (found && (!present || *found != *(parsed.*key.value))) agrees = false;
    }
    if (agrees) {
      // Every save writes all four keys: a key that the text lacks was lost, and its value is not read.
      int present = 0;
      for (const Key& key : keys) {
        if (store.getValue(key.name, key.absent + 1, 0) == *(parsed.*key.value)) {
          ++present;
        } else {
          parsed.*key.value = std::nullopt;
        }
      }
      copy.state = present == 0                               ? CopyState::damaged
                   : present == 4 && levelsInRange(parsed) ? CopyState::whole
                                                           : CopyState::salvaged;
      copy.values = parsed;
      return copy;
    }
  }
  const bool anyValue = salvaged.level || salvaged.highestLevel || salvaged.askToRate || salvaged.lastLevel;
  copy.state = anyValue ? CopyState::salvaged : CopyState::damaged;
  copy.values = salvaged;
  return copy;
}

ProgressCopy readProgressStart(const std::vector<unsigned char>& firstBytes) {
  ProgressCopy copy = readProgressText(std::string(firstBytes.begin(), firstBytes.end()));
  if (copy.state == CopyState::whole) copy.state = CopyState::salvaged;
  return copy;
}

ProgressValues withDefaults(const ProgressValues& values) {
  ProgressValues filled = values;
  for (const Key& key : keys) {
    if (!(filled.*key.value)) filled.*key.value = key.absent;
  }
  return filled;
}

namespace {

bool holdsValues(const ProgressCopy& copy) {
  return copy.state == CopyState::whole || copy.state == CopyState::salvaged;
}

// The highestLevel by which a copy competes: its own, else, for a copy that lost it, its level (every
// save raises highestLevel to a play level), else that of a copy without one. A copy whose
// highestLevel is out of range (or, without one, whose level is) comes after every other; a level
// out of range beside a highestLevel in range is mended when the copy is applied.
std::pair<bool, int> rank(const ProgressCopy& copy) {
  const std::optional<int>& highest = copy.values.highestLevel;
  const std::optional<int>& level = copy.values.level;
  if (highest) {
    const bool inRange = levelsInRange(ProgressValues{std::nullopt, highest, std::nullopt, std::nullopt});
    return {inRange, inRange ? *highest : noLevel};
  }
  if (!levelsInRange(copy.values)) return {false, noLevel};
  if (level && *level >= titleLevel && *level <= completeLevel) return {true, *level};
  return {true, noLevel};
}

}  // namespace

MergeDecision mergeProgressCopies(const ProgressCopy& local, const ProgressCopy& cloud, bool localIsNewer) {
  MergeDecision decision;
  if (!holdsValues(cloud)) {
    decision.cloudWins = false;
  } else if (!holdsValues(local)) {
    decision.cloudWins = true;
  } else {
    const std::pair<bool, int> l = rank(local);
    const std::pair<bool, int> c = rank(cloud);
    decision.cloudWins = c > l || (c == l && !localIsNewer);
  }
  const ProgressCopy& winner = decision.cloudWins ? cloud : local;
  const ProgressCopy& other = decision.cloudWins ? local : cloud;

  ProgressValues apply = winner.values;
  for (const Key& key : keys) {
    if (!(apply.*key.value) && holdsValues(other)) apply.*key.value = other.values.*key.value;
  }
  decision.apply = withDefaults(apply);
  decision.writeLocal = decision.cloudWins || local.state != CopyState::whole;
  decision.writeCloud = !decision.cloudWins || cloud.state != CopyState::whole;
  return decision;
}
