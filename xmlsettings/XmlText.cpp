#include "xmlsettings/XmlText.h"

#include <tinyxml.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kPadding = 4;

// The parser's own low-level readers, so that the walk below splits the text where the parser does.
class Lexer : public TiXmlBase {
 public:
  using TiXmlBase::IsAlpha;
  using TiXmlBase::ReadName;
  using TiXmlBase::SkipWhiteSpace;
  using TiXmlBase::StringEqual;
};

enum class NodeKind { none, declaration, comment, cdata, unknown, element };

// What kind of node starts at p, told apart the way the parser does it.
NodeKind identify(const char* p, TiXmlEncoding encoding) {
  p = Lexer::SkipWhiteSpace(p, encoding);
  if (!p || *p != '<') return NodeKind::none;
  if (Lexer::StringEqual(p, "<?xml", true, encoding)) return NodeKind::declaration;
  if (Lexer::StringEqual(p, "<!--", false, encoding)) return NodeKind::comment;
  if (Lexer::StringEqual(p, "<![CDATA[", false, encoding)) return NodeKind::cdata;
  if (Lexer::StringEqual(p, "<!", false, encoding)) return NodeKind::unknown;
  if (Lexer::IsAlpha(static_cast<unsigned char>(p[1]), encoding) || p[1] == '_') return NodeKind::element;
  return NodeKind::unknown;
}

// The encoding that a top-level declaration sets while the document's is still unknown.
TiXmlEncoding encodingOf(const TiXmlDeclaration& declaration) {
  const char* name = declaration.Encoding();
  if (*name == 0) return TIXML_ENCODING_UTF8;
  if (Lexer::StringEqual(name, "UTF-8", true, TIXML_ENCODING_UNKNOWN)) return TIXML_ENCODING_UTF8;
  if (Lexer::StringEqual(name, "UTF8", true, TIXML_ENCODING_UNKNOWN)) return TIXML_ENCODING_UTF8;
  return TIXML_ENCODING_LEGACY;
}

// Steps over a node that holds no elements; the parser's own node does the reading.
const char* skipLeaf(NodeKind kind, const char* p, TiXmlEncoding& encoding, bool topLevel) {
  switch (kind) {
    case NodeKind::declaration: {
      TiXmlDeclaration declaration;
      p = declaration.Parse(p, nullptr, encoding);
      if (topLevel && encoding == TIXML_ENCODING_UNKNOWN) encoding = encodingOf(declaration);
      return p;
    }
    case NodeKind::comment: {
      TiXmlComment comment;
      return comment.Parse(p, nullptr, encoding);
    }
    case NodeKind::cdata: {
      TiXmlText text("");
      text.SetCDATA(true);
      return text.Parse(p, nullptr, encoding);
    }
    default: {
      TiXmlUnknown unknown;
      return unknown.Parse(p, nullptr, encoding);
    }
  }
}

// Steps over an element's start tag with its attributes. hasContent tells "<a>" from "<a/>".
const char* skipStartTag(const char* p, TiXmlEncoding encoding, std::string& endTag, bool& hasContent) {
  p = Lexer::SkipWhiteSpace(p, encoding);
  if (!p || *p != '<') return nullptr;
  p = Lexer::SkipWhiteSpace(p + 1, encoding);
  std::string name;
  p = Lexer::ReadName(p, &name, encoding);
  if (!p || !*p) return nullptr;
  endTag = "</" + name;
  while (true) {
    p = Lexer::SkipWhiteSpace(p, encoding);
    if (!p || !*p) return nullptr;
    if (*p == '/') {
      hasContent = false;
      return p[1] == '>' ? p + 2 : nullptr;
    }
    if (*p == '>') {
      hasContent = true;
      return p + 1;
    }
    TiXmlAttribute attribute;
    p = attribute.Parse(p, nullptr, encoding);
    if (!p || !*p) return nullptr;
  }
}

// Steps over the end tag of the innermost open element, or gives nullptr where the parser stops.
const char* skipEndTag(const char* p, TiXmlEncoding encoding, const std::string& endTag) {
  if (!Lexer::StringEqual(p, endTag.c_str(), false, encoding)) return nullptr;
  p = Lexer::SkipWhiteSpace(p + endTag.size(), encoding);
  return p && *p == '>' ? p + 1 : nullptr;
}

}  // namespace

std::string parserText(const std::string& raw) {
  std::string text;
  text.reserve(std::min(raw.size(), raw.find('\0')) + kPadding);
  for (std::size_t i = 0; i < raw.size() && raw[i] != '\0'; ++i) {
    if (raw[i] != '\r') {
      text += raw[i];
    } else {
      text += '\n';
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
    }
  }
  text.append(kPadding, '\0');
  return text;
}

int xmlNestingDepth(const char* p, int limit) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(p);
  TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN;
  if (bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) encoding = TIXML_ENCODING_UTF8;

  std::vector<std::string> open;  // end tags of the elements whose content is being read
  int deepest = 0;
  const char* withWhiteSpace = p;
  p = Lexer::SkipWhiteSpace(p, encoding);
  while (p && *p) {
    if (!open.empty() && *p != '<') {
      TiXmlText text("");
      p = text.Parse(TiXmlBase::IsWhiteSpaceCondensed() ? p : withWhiteSpace, nullptr, encoding);
    } else if (!open.empty() && Lexer::StringEqual(p, "</", false, encoding)) {
      p = skipEndTag(p, encoding, open.back());
      open.pop_back();
    } else {
      const NodeKind kind = identify(p, encoding);
      if (kind == NodeKind::none) break;
      if (kind == NodeKind::element) {
        deepest = std::max(deepest, static_cast<int>(open.size()) + 1);
        if (deepest > limit) return limit + 1;
        std::string endTag;
        bool hasContent = false;
        p = skipStartTag(p, encoding, endTag, hasContent);
        if (p && hasContent) open.push_back(endTag);
      } else {
        p = skipLeaf(kind, p, encoding, open.empty());
      }
    }
    withWhiteSpace = p;
    p = p ? Lexer::SkipWhiteSpace(p, encoding) : nullptr;
  }
  return deepest;
}
