#pragma once
// The text of an XML document as the parser takes it, and how deep its elements nest.
#include <string>

// Documents nested deeper than this are refused before they are parsed: the parser descends one call
// per level and would run out of stack long before a nesting that the game's files could ever need.
constexpr int kMaxXmlNesting = 2000;

// The text up to its first NUL, with CR LF and lone CR turned into LF, followed by a few NULs more
// (a multi-byte character cut off at the very end makes the parser step up to three bytes past it).
std::string parserText(const std::string& raw);

// The deepest element nesting that parsing text (as given by parserText) reaches, found without
// recursion by stepping through the text exactly where the parser does. Counting stops once the
// nesting passes limit; the result is then limit + 1.
int xmlNestingDepth(const char* text, int limit);
