#include "xmlsettings/XmlSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "files/ReplaceFile.h"
#include "toolkit/DataPath.h"
#include "xmlsettings/XmlText.h"

namespace {

// The index-th child element of parent named name (index 0 or less: the first), or none.
TiXmlElement* childElement(TiXmlNode* parent, const std::string& name, int index) {
  TiXmlElement* child = parent->FirstChildElement(name);
  for (int i = 0; child && i < index; ++i) child = child->NextSiblingElement(name);
  return child;
}

int countChildElements(TiXmlNode* parent, const std::string& name) {
  int count = 0;
  for (TiXmlElement* child = parent->FirstChildElement(name); child;
       child = child->NextSiblingElement(name)) {
    ++count;
  }
  return count;
}

// A tag for counting and entering: cut at its first ":" unless that is its first character.
std::string firstName(const std::string& tag) {
  const std::size_t colon = tag.find(':');
  return colon != std::string::npos && colon != 0 ? tag.substr(0, colon) : tag;
}

// strtol with base 0, held to the range of a 32-bit int.
int toInt(const char* text) {
  const long value = std::strtol(text, nullptr, 0);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The document as its file holds it: printed by TinyXML's file printing into memory. False when it
// could not be printed whole.
bool printForFile(TiXmlDocument& document, std::string& bytes) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&buffer, &size);
  if (!memory) return false;
  const bool printed = document.SaveFile(memory) && std::fflush(memory) == 0 && std::ferror(memory) == 0;
  std::fclose(memory);
  if (printed) bytes.assign(buffer, size);
  std::free(buffer);
  return printed;
}

// Documents larger than this are not read: far beyond any file of the game, short of what would
// exhaust memory.
constexpr off_t kMaxFileLength = 64 * 1024 * 1024;

// The file opened for reading ("rb"); none when it cannot be opened. readable tells whether it is a
// regular file of a sane length: a pipe, a device or a link to one must never block the game or be
// read without end, so such a file is opened but not read.
std::FILE* openFile(const std::string& path, bool& readable) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info;
  readable = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxFileLength;
  std::FILE* file = fdopen(fd, "rb");
  if (!file) close(fd);
  return file;
}

std::string resolvedPath(const std::string& path, bool absolute) {
  return absolute ? path : tk::resolveDataPath(path);
}

}  // namespace

XmlSettings::XmlSettings() : currentNode(&xmlDocument), depth(0) {}

XmlSettings::XmlSettings(const XmlSettings& other)
    : xmlDocument(other.xmlDocument), currentNode(&xmlDocument), depth(other.depth) {
  mapCursorFrom(other);
}

XmlSettings& XmlSettings::operator=(const XmlSettings& other) {
  if (this != &other) {
    xmlDocument = other.xmlDocument;
    depth = other.depth;
    mapCursorFrom(other);
  }
  return *this;
}

// Puts the cursor at the node of this document that takes the place of other's cursor in other's.
void XmlSettings::mapCursorFrom(const XmlSettings& other) {
  std::vector<int> places;  // child positions from the cursor up to the document
  for (const TiXmlNode* node = other.currentNode; node != &other.xmlDocument; node = node->Parent()) {
    int place = 0;
    for (const TiXmlNode* before = node->PreviousSibling(); before; before = before->PreviousSibling()) {
      ++place;
    }
    places.push_back(place);
  }
  currentNode = &xmlDocument;
  for (auto place = places.rbegin(); place != places.rend(); ++place) {
    TiXmlNode* child = currentNode->FirstChild();
    for (int i = 0; i < *place; ++i) child = child->NextSibling();
    currentNode = child;
  }
}

bool XmlSettings::loadFile(const std::string& path, bool absolute) {
  bool readable = false;
  std::FILE* file = openFile(resolvedPath(path, absolute), readable);
  if (!file) {
    resetCursor();
    return false;
  }
  std::string raw;
  char chunk[4096];
  std::size_t got;
  while (readable && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) raw.append(chunk, got);
  const bool readFailed = !readable || std::ferror(file) != 0;
  std::fclose(file);
  if (readFailed) raw.clear();
  return parseText(raw);
}

files::Replacement XmlSettings::saveFile(const std::string& path, bool absolute) {
  std::string bytes;
  if (!printForFile(xmlDocument, bytes)) {
    files::Replacement failed;
    failed.error = errno;
    failed.step = "print the document";
    return failed;
  }
  return files::replaceFile(resolvedPath(path, absolute), bytes);
}

int XmlSettings::getValue(const std::string& tag, int defaultValue, int index) {
  TiXmlText* text = nullptr;
  return readTag(tag, text, index) ? toInt(text->Value()) : defaultValue;
}

int XmlSettings::setValue(const std::string& tag, int value, int index) {
  char valueText[16];
  std::snprintf(valueText, sizeof valueText, "%i", value);
  return writeTag(tag, valueText, index) - 1;
}

int XmlSettings::getNumTags(const std::string& tag) {
  return countChildElements(currentNode, firstName(tag));
}

bool XmlSettings::pushTag(const std::string& tag, int index) {
  TiXmlElement* element = childElement(currentNode, firstName(tag), index);
  if (!element) {
    std::cout << "pushTag - <" << tag << "> tag not found\n";
    return false;
  }
  currentNode = element;
  ++depth;
  return true;
}

int XmlSettings::popTag() {
  if (depth >= 1) {
    currentNode = currentNode->Parent();
    --depth;
  } else {
    resetCursor();
  }
  return depth;
}

int XmlSettings::getAttribute(const std::string& tag, const std::string& attribute, int defaultValue,
                              int index) {
  TiXmlElement* element = getElementForAttribute(tag, index);
  int value = 0;
  if (element && element->QueryIntAttribute(attribute, &value) == TIXML_SUCCESS) return value;
  return defaultValue;
}

double XmlSettings::getAttribute(const std::string& tag, const std::string& attribute,
                                 double defaultValue, int index) {
  TiXmlElement* element = getElementForAttribute(tag, index);
  double value = 0.0;
  if (element && element->QueryDoubleAttribute(attribute, &value) == TIXML_SUCCESS) return value;
  return defaultValue;
}

bool XmlSettings::loadFromBuffer(const std::string& text) { return parseText(text); }

void XmlSettings::copyXmlToString(std::string& out) {
  TiXmlPrinter printer;
  xmlDocument.Accept(&printer);
  out = printer.Str();
}

std::vector<std::string> XmlSettings::tokenize(const std::string& text, const std::string& separators) {
  std::vector<std::string> names;
  std::size_t position = 0;
  while (position != std::string::npos) {
    const std::size_t end = text.find_first_of(separators, position);
    if (end != position) names.push_back(text.substr(position, end - position));
    position = text.find_first_not_of(separators, end);
  }
  return names;
}

// The node a path leads to from the cursor: the index-th element of the first name, then the first
// element of each later name. A path without names stays at the cursor.
TiXmlNode* XmlSettings::walkPath(const std::string& tag, int index) {
  const std::vector<std::string> names = tokenize(tag, ":");
  TiXmlNode* node = currentNode;
  for (std::size_t i = 0; node && i < names.size(); ++i) {
    node = childElement(node, names[i], i == 0 ? index : 0);
  }
  return node;
}

bool XmlSettings::readTag(const std::string& tag, TiXmlText*& text, int index) {
  TiXmlNode* node = walkPath(tag, index);
  TiXmlNode* first = node ? node->FirstChild() : nullptr;
  text = first ? first->ToText() : nullptr;
  return text != nullptr;
}

int XmlSettings::writeTag(const std::string& tag, const std::string& valueText, int index) {
  const std::vector<std::string> names = tokenize(tag, ":");
  if (names.empty()) throw std::out_of_range("XmlSettings::setValue: the tag path holds no name");

  std::vector<TiXmlElement> elements;
  elements.reserve(names.size());
  for (const std::string& name : names) elements.emplace_back(name);
  const TiXmlText text(valueText);

  TiXmlNode* walk = currentNode;
  for (std::size_t level = 0; level < names.size(); ++level) {
    const bool forceNew = level == 0 && index == -1;
    TiXmlElement* found = childElement(walk, names[level], level == 0 ? index : 0);
    if (!found || forceNew) {
      elements.back().InsertEndChild(text);
      for (std::size_t j = names.size() - 1; j > level; --j) elements[j - 1].InsertEndChild(elements[j]);
      walk->InsertEndChild(elements[level]);
      break;
    }
    walk = found;
    if (level + 1 == names.size()) {
      found->Clear();
      found->InsertEndChild(text);
    }
  }
  return countChildElements(currentNode, names[0]);
}

TiXmlElement* XmlSettings::getElementForAttribute(const std::string& tag, int index) {
  TiXmlNode* node = walkPath(tag, index);
  return node ? node->ToElement() : nullptr;
}

// Replaces the document by the one parsed from raw; a text nested deeper than the parser can take is
// refused like one that does not parse.
bool XmlSettings::parseText(const std::string& raw) {
  xmlDocument = TiXmlDocument();
  bool parsed = false;
  if (!raw.empty()) {
    const std::string text = parserText(raw);
    if (xmlNestingDepth(text.c_str(), kMaxXmlNesting) <= kMaxXmlNesting) {
      xmlDocument.Parse(text.c_str());
      parsed = !xmlDocument.Error();
    }
  }
  resetCursor();
  return parsed;
}

void XmlSettings::resetCursor() {
  currentNode = &xmlDocument;
  depth = 0;
}
