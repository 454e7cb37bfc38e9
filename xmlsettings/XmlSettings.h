#pragma once
// The game's XML store: one TinyXML document, a cursor at the node that tag paths start from, and the
// depth of that cursor. Level files and the player's progress are read and written through it.
#include <string>
#include <vector>

#include <tinyxml.h>

#include "files/ReplaceFile.h"

class XmlSettings {
 public:
  XmlSettings();
  XmlSettings(const XmlSettings& other);
  XmlSettings& operator=(const XmlSettings& other);
  ~XmlSettings() = default;

  // Loads a file (a relative path is taken from the data folder unless absolute is set). True when the
  // file was opened and parsed without error. Only a regular file of at most 64 MiB is read; any
  // other (a folder, a pipe, a device) counts as a file that cannot be read. The cursor goes back to
  // the document either way.
  bool loadFile(const std::string& path, bool absolute);
  // Writes the document to a file (path rule as for loadFile), replacing it whole (files/ReplaceFile.h):
  // a save that fails before the new file takes the old one's place leaves the old one untouched,
  // and one of exactly what the file holds writes nothing. Callers may ignore what it did.
  files::Replacement saveFile(const std::string& path, bool absolute);

  // Integer value held as the text of the element at tag (a path such as "a:b"); index picks among
  // the elements of the path's first name. Missing elements give defaultValue.
  int getValue(const std::string& tag, int defaultValue, int index);
  // Writes value as the text of the element at tag, making the elements that are missing (index -1
  // always makes a new first-level element). Returns the number of first-level elements less one.
  int setValue(const std::string& tag, int value, int index);

  int getNumTags(const std::string& tag);
  bool pushTag(const std::string& tag, int index);
  int popTag();

  int getAttribute(const std::string& tag, const std::string& attribute, int defaultValue, int index);
  double getAttribute(const std::string& tag, const std::string& attribute, double defaultValue,
                      int index);

  // Replaces the document by the one parsed from text. True when it parsed without error.
  bool loadFromBuffer(const std::string& text);
  // Replaces out by the printed document.
  void copyXmlToString(std::string& out);

 private:
  static std::vector<std::string> tokenize(const std::string& text, const std::string& separators);
  bool readTag(const std::string& tag, TiXmlText*& text, int index);
  int writeTag(const std::string& tag, const std::string& valueText, int index);
  TiXmlElement* getElementForAttribute(const std::string& tag, int index);

  TiXmlNode* walkPath(const std::string& tag, int index);
  bool parseText(const std::string& raw);
  void resetCursor();
  void mapCursorFrom(const XmlSettings& other);

  TiXmlDocument xmlDocument;
  TiXmlNode* currentNode;
  int depth;
};
