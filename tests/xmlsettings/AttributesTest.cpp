// Attributes read as integers ("%d") and as doubles ("%lf").
#include <gtest/gtest.h>

#include "XmlFixtures.h"

namespace {

// One row of the table: the test is named after `name`, and the two numbers are what each read
// must give for `text`.
struct AttributeCase {
  const char* name;
  const char* text;  // the attribute's text, or nullptr for no attribute
  int asInt;         // read with the default -1
  double asDouble;   // read with the default -1.5
};

class AttributeReads : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(AttributeReads, TakeTheNumberAtTheStartOrGiveTheDefault) {
  const AttributeCase& c = GetParam();
  // With no text the element still exists, carrying `b` instead, so only the attribute `a` is
  // missing.
  XmlSettings store = storeFrom(c.text ? std::string("<e a=\"") + c.text + "\"/>" : "<e b=\"1\"/>");
  EXPECT_EQ(store.getAttribute("e", "a", -1, 0), c.asInt) << (c.text ? c.text : "none");
  EXPECT_DOUBLE_EQ(store.getAttribute("e", "a", -1.5, 0), c.asDouble) << (c.text ? c.text : "none");
}

// The rows show scanf-like reads: "%d" stops at the first character it cannot take, so "0x10"
// gives 0 and "2.5e1" gives 2, while "%lf" reads the hex as 16 and the exponent as 25. "-.5" has
// no digit before the point, so the integer read fails and keeps the default -1.
INSTANTIATE_TEST_SUITE_P(
    Texts, AttributeReads,
    ::testing::Values(AttributeCase{"Integer", "12", 12, 12.0}, AttributeCase{"Negative", "-4", -4, -4.0},
                      AttributeCase{"LeadingSpace", " 7", 7, 7.0}, AttributeCase{"Hex", "0x10", 0, 16.0},
                      AttributeCase{"TrailingLetters", "12abc", 12, 12.0}, AttributeCase{"Decimal", "1.9", 1, 1.9},
                      AttributeCase{"LeadingZero", "010", 10, 10.0}, AttributeCase{"Exponent", "2.5e1", 2, 25.0},
                      AttributeCase{"BareFraction", "-.5", -1, -0.5}, AttributeCase{"Word", "abc", -1, -1.5},
                      AttributeCase{"EmptyText", "", -1, -1.5}, AttributeCase{"Missing", nullptr, -1, -1.5}),
    [](const ::testing::TestParamInfo<AttributeCase>& info) { return std::string(info.param.name); });

TEST(AttributeReads, FollowThePathAndTheIndex) {
  XmlSettings store = storeFrom(
      "<button type=\"0\" x=\"10.5\"/><button type=\"3\" x=\"-2\"/>"
      "<level><button speed=\"0.25\"/></level>");
  // The last argument picks among same-named elements: index 1 is the second button, and index 2,
  // past both, gives the default. Names are case-sensitive, so "Type" is missing.
  EXPECT_EQ(store.getAttribute("button", "type", 9, 1), 3);
  EXPECT_DOUBLE_EQ(store.getAttribute("button", "x", 0.0, 0), 10.5);
  EXPECT_EQ(store.getAttribute("button", "type", 9, 2), 9);
  EXPECT_EQ(store.getAttribute("button", "Type", 9, 0), 9);
  EXPECT_DOUBLE_EQ(store.getAttribute("level:button", "speed", 0.0, 0), 0.25);
  // ":" names the current element; at the document there is none, so the default comes back.
  EXPECT_EQ(store.getAttribute(":", "type", 9, 0), 9);  // the document is not an element

  ASSERT_TRUE(store.pushTag("button", 1));
  EXPECT_EQ(store.getAttribute(":", "type", 9, 0), 3);
}

TEST(AttributeReads, ElementTextsAndAttributesConvertDifferently) {
  XmlSettings store = storeFrom("<e a=\"0x10\" b=\"010\">0x10</e><f>010</f>");
  // Element texts follow C's base prefixes (0x as hex, a leading 0 as octal, so "010" is 8), while
  // the same texts in attributes read 0 and 10.
  EXPECT_EQ(store.getValue("e", 0, 0), 16);
  EXPECT_EQ(store.getAttribute("e", "a", 5, 0), 0);
  EXPECT_EQ(store.getValue("f", 0, 0), 8);
  EXPECT_EQ(store.getAttribute("e", "b", 5, 0), 10);
}

}  // namespace
