/*
 * Pins down how text is cased and numbers are written, with the default Culture and with named
 * ones.
 */
#include <gtest/gtest.h>

#include "engine/Core/Culture.h"
#include "engine/Core/Maths.h"

namespace Engine {
namespace {

TEST(Culture, CasingFollowsTheLanguage) {
    EXPECT_EQ(Culture().ToUpper("ice é"), "ICE É");
    EXPECT_EQ(Culture("tr-TR").ToUpper("ice"), "İCE");
    EXPECT_EQ(Culture("tr_TR").ToLower("ICE"), "ıce");
}

TEST(Culture, NumbersUseItsSeparators) {
    const Culture german("de-DE");
    // No separator is put between the thousands; only the decimal point changes.
    EXPECT_EQ(german.Format(1234.5f), "1234,5");
    EXPECT_EQ(german.FormatFixed(1234.5, 2), "1234,50");
}

TEST(Culture, FloatsAreWrittenAsShortAsTheyReadBack) {
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"},    {100, "100"},           {-0.0f, "0"},
                                                   {1e-5f, "1E-05"}, {std::nanf(""), "NaN"}, {-Infinity, "-Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Culture().Format(value), text);
}

TEST(Culture, FixedNumbersRoundHalvesAwayFromZero) {
    EXPECT_EQ(Culture().FormatFixed(2.5, 0), "3");
    // 0.125 is exact in binary and so a true half; rounding halves to even would give -0.12.
    EXPECT_EQ(Culture().FormatFixed(-0.125, 2), "-0.13");
    // A number that rounds to zero loses its minus sign.
    EXPECT_EQ(Culture().FormatFixed(-0.001, 1), "0.0");
    // 309 digits before the point, the point and 6 after it make 316, so no fixed buffer may cut
    // the text short.
    EXPECT_EQ(Culture().FormatFixed(1e308, 6).size(), 316u);
}

}  // namespace
}  // namespace Engine
