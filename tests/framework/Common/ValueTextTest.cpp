/*
 * Checks reading values from text and writing them as text, from single numbers to arrays and
 * dictionaries, and ends with round trips that tie the two directions together. The fixture sets a
 * culture with a decimal comma for its whole life, so a reader or writer that followed the culture
 * would fail in many of the cases.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/Device/WindowlessDevice.h"
#include "framework/Common/Toolkit/ValueText.h"

namespace {

using namespace Corvand::Common::Toolkit;
using Engine::Color;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;
using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

enum class Fruit { Apple, Pear };
// The names stand in the order of the enumerators, so that a name's index is its value. This is
// how both "Pear" and "1" can be read as Fruit::Pear.
constexpr auto NamesOf(Fruit) {
    return std::array{"Apple", "Pear"};
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    // The value starts out value-initialized, so a component that the text leaves out shows as
    // zero: "3" gives Vec2(3, 0).
    T value{};
    return TryParseString(text, value) ? std::optional(value) : std::nullopt;
}

/// Runs in a culture whose decimal separator is the comma, which must make no difference.
class ValueText : public testing::Test {
protected:
    ValueText() { mDevice.SetCulture(Engine::Culture("tr-TR")); }

private:
    Engine::WindowlessDevice mDevice;
};

TEST_F(ValueText, ReadsEachKindOfValue) {
    EXPECT_EQ(Parse<int>(" +42 "), 42);
    EXPECT_EQ(Parse<int>("-2147483648"), INT_MIN);
    EXPECT_EQ(Parse<float>("-1.5e2"), -150);
    EXPECT_EQ(Parse<float>(".5"), 0.5f);
    EXPECT_EQ(Parse<bool>(" tRUE"), true);
    EXPECT_EQ(Parse<bool>("False"), false);
    EXPECT_EQ(Parse<char>("7"), '7');
    // Text is taken as it stands, while numbers and booleans are read without the spaces around
    // them.
    EXPECT_EQ(Parse<std::string>(" a "), " a ");
    EXPECT_EQ(Parse<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(Parse<Fruit>("1"), Fruit::Pear);
    EXPECT_EQ(Parse<Vec2>("3"), Vec2(3, 0));
    // Semicolon and comma both separate components, and a number too many is ignored. A color with
    // three numbers gets an alpha of 1.
    EXPECT_EQ(Parse<Vec3>("1;2,3,4"), Vec3(1, 2, 3));
    EXPECT_EQ(Parse<Color>("1,0,0"), (Color{1, 0, 0, 1}));
}

TEST_F(ValueText, FailureLeavesTheValue) {
    // The whole text has to be one number that fits the type: 2147483648 is one more than the
    // largest int. The preset 5 shows that a failed read writes nothing, which lets callers keep
    // their default in the variable.
    for (const char* text : {"", " ", "4.2", "1,000", "2147483648", "+-1", "- 1", "0x10", "7 8"}) {
        int value = 5;
        EXPECT_FALSE(TryParseString(text, value)) << text;
        EXPECT_EQ(value, 5) << text;
    }
    for (const char* text : {"1,5", "inf", "-nan", "1e99", "1e", "."}) EXPECT_FALSE(Parse<float>(text)) << text;
    EXPECT_FALSE(Parse<unsigned>("-1"));
    EXPECT_FALSE(Parse<bool>("1"));
    EXPECT_FALSE(Parse<Vec2>("1,x"));
    // An unknown name yields the fallback that the caller passes.
    EXPECT_EQ(ParseEnum("Plum", Fruit::Pear), Fruit::Pear);

    Engine::Quat unreadableType;
    EXPECT_FALSE(TryParseString("1,0,0,0", unreadableType));
}

TEST_F(ValueText, ReadsATypeChosenAtRunTime) {
    std::any value;
    ASSERT_TRUE(TryParseString(ValueType::Of<float>(), " 1.5F ", value));
    EXPECT_EQ(std::any_cast<float>(value), 1.5f);
    // A leading # reads hexadecimal digits and stores an int, although a float was asked for.
    // Whoever casts the result has to expect that type.
    ASSERT_TRUE(TryParseString(ValueType::Of<float>(), "#FF", value));
    EXPECT_EQ(std::any_cast<int>(value), 255);
    ASSERT_TRUE(TryParseString(ValueType::Of<Fruit>(), " Pear ", value));
    EXPECT_EQ(std::any_cast<Fruit>(value), Fruit::Pear);
    EXPECT_FALSE(TryParseString(ValueType::Of<int>(), "#", value));
    EXPECT_FALSE(TryParseString(ValueType::Of<Engine::Quat>(), "1", value));
    // Both failed reads before this left the earlier Fruit in place.
    EXPECT_EQ(std::any_cast<Fruit>(value), Fruit::Pear);
}

TEST_F(ValueText, ReadsArraysAndDictionaries) {
    // The leading [2] is a count that must be a readable number and not negative, but it is not
    // held against the number of items: one item follows and one is returned.
    EXPECT_THAT(ParseToArray<int>("[2][7]", true, false), Optional(ElementsAre(7)));
    EXPECT_THAT(ParseToArray<float>("1.5;2,,3", false, true), Optional(ElementsAre(1.5f, 2, 3)));
    for (const char* text : {"", "[]", "[-1]", "[x][7]", "[1][x]"}) {
        EXPECT_FALSE(ParseToArray<int>(text, true, false)) << text;
    }

    // A repeated key takes the later value but keeps its first place, so b stays before a and
    // holds 3. One pair that cannot be read makes the whole dictionary fail.
    EXPECT_THAT((ParseToDictionary<std::string, int>("[b|1][a|2][b|3]")),
                Optional(ElementsAre(Pair("b", 3), Pair("a", 2))));
    EXPECT_FALSE((ParseToDictionary<std::string, int>("[a|1][b]")));
    EXPECT_FALSE((ParseToDictionary<std::string, int>("[a|x]")));
}

TEST_F(ValueText, RectangleFromOneTwoOrFourNumbers) {
    // One or two numbers are a size centered on the origin, so "4,2" starts at (-2, -1). A third
    // number alone is ignored, and from four on the first four are x, y, width and height.
    const std::pair<const char*, Rect> cases[] = {
        {"4", {-2, -2, 4, 4}}, {"4,2", {-2, -1, 4, 2}}, {"4,2,9", {-2, -1, 4, 2}}, {"1,2,3,4,5", {1, 2, 3, 4}}};
    for (const auto& [text, expected] : cases) {
        Rect rect;
        EXPECT_TRUE(TryParse(text, rect));
        EXPECT_EQ(rect, expected) << text;
    }
}

TEST_F(ValueText, SizeSuffixes) {
    // Here x stands for thousandths and u for millionths. The fallback 7 is returned for a suffix
    // without a number, for a decimal comma, and for 1e38b, whose product exceeds the range of a
    // float.
    const std::pair<const char*, float> cases[] = {{"2.5k", 2500}, {"2M", 2e6f}, {"1b", 1e9f}, {"5x", 0.005f},
                                                   {"3u", 3e-6f},  {"-4", -4},   {"k", 7},     {"", 7},
                                                   {"2,5k", 7},    {"1e38b", 7}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseFloatWithMultiplicator(text, 7), expected) << text;
}

TEST_F(ValueText, SplitsAtTheFirstTilde) {
    const auto withNumber = [](std::string_view source) {
        // The stale text shows that the output is overwritten in each case. Without a tilde the
        // source comes back untrimmed and the number is the default -1.
        std::string text = "stale";
        float number = 0;
        const bool isSplit = SplitTextAndTildedNumber(source, text, number, -1);
        return std::tuple(isSplit, text, number);
    };
    EXPECT_EQ(withNumber(" Coins ~ 2.5k "), std::tuple(true, "Coins", 2500));
    EXPECT_EQ(withNumber("Coins~"), std::tuple(true, "Coins", -1));
    EXPECT_EQ(withNumber("~5"), std::tuple(true, "", 5));
    EXPECT_EQ(withNumber(" Coins "), std::tuple(false, " Coins ", -1));

    const auto twoTexts = [](std::string first) {
        std::string second = "stale";
        // The same string is both source and first output, so the function must not lose the
        // source while it writes. With nothing before the tilde, the text after it becomes the
        // first one, untrimmed, and the second is emptied.
        const bool isSplit = SplitTildedTexts(first, first, second);
        return std::tuple(isSplit, first, second);
    };
    EXPECT_EQ(twoTexts(" a ~ b~c "), std::tuple(true, "a", "b~c"));
    EXPECT_EQ(twoTexts("~ a "), std::tuple(true, " a ", ""));
    EXPECT_EQ(twoTexts(" a "), std::tuple(false, " a ", ""));
    EXPECT_EQ(SplitTextFromTilded(" a ~b"), "a");
}

TEST_F(ValueText, WritesEachForm) {
    const std::vector numbers{1, 2, 5};
    const std::vector<int>* none = nullptr;
    // The first flag writes the count in front, and the second chooses commas instead of brackets.
    // A null list has the count -1, which the array reader refuses, so null does not read back as
    // an empty list.
    EXPECT_EQ(ToString(&numbers, true, false), "[3][1][2][5]");
    EXPECT_EQ(ToString(&numbers, true, true), "3,1,2,5,");
    EXPECT_EQ(ToString(none, true, false), "[-1]");
    EXPECT_EQ(ToString(none, false, true), "");
    EXPECT_EQ(ToString(&numbers), "[3]1|2|5[type|int]");
    EXPECT_EQ(ToString(none), "[null][type|int]");
    EXPECT_EQ(ToString(Rect{1.5f, 2, 3, 4}, false), "1.5|2|3|4");
    EXPECT_EQ(ToString(static_cast<const char*>(nullptr), true), "");
    EXPECT_EQ(ToString(static_cast<char*>(nullptr), true), "");

    const std::vector<std::optional<bool>> withGap{true, std::nullopt};
    // Only the start is compared, which leaves the printed name of the optional type open.
    EXPECT_THAT(ToString(&withGap), testing::StartsWith("[2]True|[null][type|"));
}

TEST_F(ValueText, WhatIsWrittenReadsBack) {
    // These numbers need an exponent or up to eight digits, so a writer with a fixed, short
    // precision would not get the same floats back.
    const std::vector<Vec3> points{{0.1f, -1e-7f, 3e20f}, {1.5f, 16777215, 0}};
    EXPECT_EQ(ParseToArray<Vec3>(ToString(&points, true, false), true, false), points);

    // Fruit{9} has no name, so it has to be written in a form that the reader still takes for the
    // same value.
    const Dictionary<Fruit, Color> colors{{Fruit::Pear, {0.25f, 0.5f, 0, 0.1f}}, {Fruit{9}, {}}};
    EXPECT_EQ((ParseToDictionary<Fruit, Color>(ToString(&colors))), colors);
}

TEST_F(ValueText, PacksNumbersInBase61) {
    // The lowest digit comes first: 61 is 0 + 1 * 61 and becomes "01". The digits end with Y for
    // 60, which leaves Z free as the minus sign. INT_MIN is a case of its own because its positive
    // counterpart does not fit an int.
    const std::pair<int, const char*> cases[] = {{0, "0"},      {60, "Y"},    {61, "01"},
                                                 {3721, "001"}, {-61, "Z01"}, {INT_MIN, "ZXo46x2"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(PackNumber(number), text);
}

}  // namespace
