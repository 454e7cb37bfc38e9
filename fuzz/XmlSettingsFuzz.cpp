// Feeds arbitrary text to the XML store: parse it, walk every element through the cursor, read
// values and attributes, copy, write and print; and reads it as a stored progress copy and merges it.
// Any crash, sanitizer report or broken check is a find.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "progress/ProgressCopy.h"
#include "xmlsettings/XmlSettings.h"
#include "xmlsettings/XmlText.h"

namespace {

#define FUZZ_CHECK(condition)                                             \
  do {                                                                    \
    if (!(condition)) {                                                   \
      std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__); \
      std::abort();                                                       \
    }                                                                     \
  } while (0)

constexpr int kWalkDepth = 48;

int treeDepth(const TiXmlNode& root) {
  struct Step {
    const TiXmlNode* node;
    int depth;
  };
  int deepest = 0;
  std::vector<Step> todo{{&root, 0}};
  while (!todo.empty()) {
    const Step step = todo.back();
    todo.pop_back();
    if (step.depth > deepest) deepest = step.depth;
    for (const TiXmlNode* child = step.node->FirstChild(); child; child = child->NextSibling()) {
      if (child->ToElement()) todo.push_back({child, step.depth + 1});
    }
  }
  return deepest;
}

int expectedValue(const TiXmlElement& element, int defaultValue) {
  const TiXmlNode* first = element.FirstChild();
  if (!first || !first->ToText()) return defaultValue;
  const long value = std::strtol(first->Value(), nullptr, 0);
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The place of element among its siblings of the same name.
int sameNameIndex(const TiXmlElement& element) {
  int index = 0;
  for (const TiXmlElement* before = element.Parent()->FirstChildElement(element.Value());
       before != &element; before = before->NextSiblingElement(element.Value())) {
    ++index;
  }
  return index;
}

// Walks the store's cursor through the elements of parent in step with the parsed document and checks
// that every read at the cursor is what the document holds there.
void walk(XmlSettings& store, const TiXmlNode& parent, int depth) {
  for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
    const std::string name = child->Value();
    if (name.find(':') != std::string::npos) continue;  // not reachable through a tag path
    FUZZ_CHECK(store.pushTag(name, sameNameIndex(*child)));
    FUZZ_CHECK(store.getValue(":", -99, 0) == expectedValue(*child, -99));
    for (const TiXmlAttribute* a = child->FirstAttribute(); a; a = a->Next()) {
      int asInt = -99;
      double asDouble = -0.5;
      child->QueryIntAttribute(a->Name(), &asInt);
      child->QueryDoubleAttribute(a->Name(), &asDouble);
      FUZZ_CHECK(store.getAttribute(":", a->Name(), -99, 0) == asInt);
      const double read = store.getAttribute(":", a->Name(), -0.5, 0);
      FUZZ_CHECK(read == asDouble || (read != read && asDouble != asDouble));
    }
    if (depth == 2) {
      XmlSettings copy(store);
      FUZZ_CHECK(copy.getValue(":", -99, 0) == expectedValue(*child, -99));
      FUZZ_CHECK(copy.popTag() == depth);
    }
    if (depth < kWalkDepth) walk(store, *child, depth + 1);
    FUZZ_CHECK(store.popTag() == depth);
  }
}

int valueCount(const ProgressValues& v) {
  return (v.level ? 1 : 0) + (v.highestLevel ? 1 : 0) + (v.askToRate ? 1 : 0) + (v.lastLevel ? 1 : 0);
}

std::string progressText(const ProgressValues& v) {
  return "<level>" + std::to_string(*v.level) + "</level>\n<highestLevel>" + std::to_string(*v.highestLevel) +
         "</highestLevel>\n<askToRate>" + std::to_string(*v.askToRate) + "</askToRate>\n<lastLevel>" +
         std::to_string(*v.lastLevel) + "</lastLevel>\n";
}

// A stored copy says what it holds by how it was read, and the merge always has four values to apply;
// the text the game writes for a copy's values reads back as those values.
void checkProgressCopy(const std::string& input) {
  const ProgressCopy copy = readProgressText(input);
  const int count = valueCount(copy.values);
  FUZZ_CHECK(copy.state != CopyState::missing);
  FUZZ_CHECK(copy.state != CopyState::whole || count == 4);
  FUZZ_CHECK(copy.state != CopyState::salvaged || count > 0);
  FUZZ_CHECK(copy.state != CopyState::damaged || count == 0);

  const ProgressCopy other = readProgressText(input.substr(input.size() / 2));
  const MergeDecision decision = mergeProgressCopies(copy, other, input.size() % 2 == 1);
  FUZZ_CHECK(valueCount(decision.apply) == 4);
  FUZZ_CHECK(decision.writeLocal || decision.writeCloud);
  if (copy.state == CopyState::damaged) FUZZ_CHECK(other.state == CopyState::damaged || decision.cloudWins);

  const ProgressValues written = withDefaults(copy.values);
  const ProgressCopy reread = readProgressText(progressText(written));
  FUZZ_CHECK(reread.values == written);
  FUZZ_CHECK(reread.state == (levelsInRange(written) ? CopyState::whole : CopyState::salvaged));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  // The nesting found before a parse is never below what the parse builds.
  const std::string text = parserText(input);
  const int nesting = xmlNestingDepth(text.c_str(), kMaxXmlNesting);
  TiXmlDocument parsed;
  if (nesting <= kMaxXmlNesting) {
    parsed.Parse(text.c_str());
    FUZZ_CHECK(treeDepth(parsed) <= nesting);
  }

  XmlSettings store;
  const bool loaded = store.loadFromBuffer(input);
  FUZZ_CHECK(loaded == (!input.empty() && nesting <= kMaxXmlNesting && !parsed.Error()));
  walk(store, parsed, 0);
  FUZZ_CHECK(store.popTag() == 0);

  XmlSettings assigned;
  assigned = store;
  const int count = assigned.getNumTags("fuzz");
  FUZZ_CHECK(assigned.setValue("fuzz:value", 7, -1) == count);
  FUZZ_CHECK(assigned.getValue("fuzz:value", 0, count) == 7);
  if (const TiXmlElement* first = parsed.FirstChildElement()) {
    const std::string name = first->Value();
    if (name.find(':') == std::string::npos) {
      assigned.setValue(name, -3, 0);
      FUZZ_CHECK(assigned.getValue(name, 0, 0) == -3);
    }
  }

  std::string printedStore;
  std::string printedCopy;
  store.copyXmlToString(printedStore);
  assigned.copyXmlToString(printedCopy);
  XmlSettings reread;
  reread.loadFromBuffer(printedCopy);

  checkProgressCopy(input);
  return 0;
}
