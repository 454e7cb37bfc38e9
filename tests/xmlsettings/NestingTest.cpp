// Deeply nested texts are refused before the parser can run out of stack; the depth is found where
// the parser itself would find it, whatever hides an end tag from a simple scan.
#include <gtest/gtest.h>

#include <vector>

#include "XmlFixtures.h"
#include "xmlsettings/XmlText.h"

namespace {

// Walks the tree with an explicit stack instead of recursion, so the very deep trees used below
// cannot overflow the call stack. The root is depth 0 and each element is one deeper than its
// parent element, so "<a><b/></a>" gives 2.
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
    deepest = std::max(deepest, step.depth);
    for (const TiXmlNode* child = step.node->FirstChild(); child; child = child->NextSibling()) {
      // Only elements are pushed: text, comments and declarations add no depth, so
      // "<a><!--x--></a>" still measures 1.
      if (child->ToElement()) todo.push_back({child, step.depth + 1});
    }
  }
  return deepest;
}

struct DepthCase {
  const char* name;
  const char* text;
  int depth;
};

class NestingDepth : public ::testing::TestWithParam<DepthCase> {};

// Each case is measured twice, by xmlNestingDepth with 100 as its second argument and on the tree
// the parser really builds, and both must give the listed depth.
TEST_P(NestingDepth, MatchesWhatTheParserBuilds) {
  const std::string text = parserText(GetParam().text);
  EXPECT_EQ(xmlNestingDepth(text.c_str(), 100), GetParam().depth);
  TiXmlDocument parsed;
  parsed.Parse(text.c_str());
  EXPECT_EQ(treeDepth(parsed), GetParam().depth);
}

// Under the latin1 declaration, \xE0 is a single character, so the "</a>" after it closes a and
// the depth is 2. In the UTF-8 cases that end tag is swallowed and the depth is 3. In
// "StopsAtAnError" the mismatched </a> ends parsing after a and b, so the depth is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NestingDepth,
    ::testing::Values(
        DepthCase{"Empty", "", 0}, DepthCase{"Siblings", "<a/><b><c/></b><d/>", 2},
        DepthCase{"Nested", "<a><b><c/></b></a>", 3},
        DepthCase{"EndTagInAttribute", "<a><b x='</b></a>'><c/></b></a>", 3},
        DepthCase{"EndTagInComment", "<a><!-- </a> --><b><c/></b></a>", 3},
        DepthCase{"EndTagInCdata", "<a><![CDATA[</a>]]><b><c/></b></a>", 3},
        DepthCase{"EndTagInUnknown", "<a><!DOCTYPE x [</a]><b><c/></b></a>", 3},
        DepthCase{"EndTagInEntity", "<a>&#x</a>x1;<b><c/></b></a>", 3},
        DepthCase{"EndTagInDeclaration", "<a><?xml version='</a>'?><b><c/></b></a>", 3},
        DepthCase{"EndTagSwallowedByUtf8", "<?xml version=\"1.0\"?><a>\xE0</a><b><c/></b></a>", 3},
        DepthCase{"EndTagSeenInLegacyText",
                  "<?xml version=\"1.0\" encoding=\"latin1\"?><a>\xE0</a><b><c/></b>", 2},
        DepthCase{"Utf8AfterByteOrderMark", "\xEF\xBB\xBF<a>\xE0</a><b><c/></b></a>", 3},
        DepthCase{"StopsAtAnError", "<a><b></a><c><d><e/></d></c>", 2},
        DepthCase{"TopLevelEndTagIsUnknown", "</a><a><b/></a>", 2},
        DepthCase{"CutOffUtf8AtTheEnd", "<?xml version=\"1.0\"?><a>\xF0", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds levels opening tags followed by as many closing tags, for example nested(2) is
// "<a><a></a></a>".
std::string nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<a>";
  for (int i = 0; i < levels; ++i) text += "</a>";
  return text;
}

// Exactly kMaxXmlNesting levels still load, while one level more is refused. After a refused load,
// printed gives "", so the failed load leaves the store empty.
TEST(NestingLimit, DeepTextsAreRefusedAsParseErrors) {
  XmlSettings store;
  EXPECT_TRUE(store.loadFromBuffer(nested(kMaxXmlNesting)));
  EXPECT_EQ(store.getNumTags("a"), 1);
  for (int levels : {kMaxXmlNesting + 1, 40000, 1000000}) {
    EXPECT_FALSE(store.loadFromBuffer(nested(levels))) << levels;
    EXPECT_EQ(printed(store), "") << levels;
  }
}

class NestingLimitInFiles : public ScratchFolder {};

// The store starts out holding <k>1</k>, so the empty printed form shows that a refused file also
// clears what was loaded before.
TEST_F(NestingLimitInFiles, DeepFilesAreRefusedToo) {
  writeFile(path("deep.xml"), nested(40000));
  XmlSettings store = storeFrom("<k>1</k>");
  EXPECT_FALSE(store.loadFile(path("deep.xml"), true));
  EXPECT_EQ(printed(store), "");
}

}  // namespace
