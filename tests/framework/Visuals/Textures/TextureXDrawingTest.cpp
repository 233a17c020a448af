/*
 * Checks the drawing of points, stripes, lines, arcs and circle strokes pixel by pixel, on bitmaps
 * small enough to write down every expected value. Most tests draw red on opaque black, where the
 * red channel reads directly as coverage: 255 is full, 127 is half. Fractions are cut off, not
 * rounded, so the expected numbers often lie one below the exact result. Odd sizes, NaN and
 * endless coordinates go through the same helpers as ordinary input.
 */
#include "framework/Visuals/Textures/TextureXDrawFunction.h"
#include "framework/Visuals/Textures/TextureXDrawing.h"
#include "tests/framework/Visuals/CameraSceneTest.h"
#include "tests/framework/Visuals/Textures/Pixels.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing::Pixels;
using namespace TextureX;
using enum TextureXBlend::Types;

/// The red values that a red line leaves on black.
Values Line(int width, int height, const Engine::Vec4& ends, int thickness) {
    TextureXBitmap bitmap = Filled(width, height, Black);
    DrawLine(bitmap, ends.x, ends.y, ends.z, ends.w, Red, {}, thickness);
    return Reds(bitmap.Pixels);
}

TEST(TextureXDrawing, PointsBlend) {
    // A translucent pixel takes the colour that an opaque one of the same colour would, and keeps its own alpha.
    const struct {
        // The two numbers after the type scale the new colour and the old pixel. With 1 and 0.5
        // even a point of alpha 0 halves what it meets: 200 becomes 99 and 255 becomes 127.
        TextureXBlend Blend;
        Color32 Color;
        float Alpha;
        Color32 OnOpaque;
        Color32 OnTranslucent;
    } cases[] = {
        {{OneMinusAlpha}, Red, 1, Red, Red},
        {{OneMinusAlpha}, Red, 0.5f, {226, 99, 0, 255}, {226, 99, 0, 178}},
        {{OneMinusAlpha}, {100, 0, 0, 0}, 1, {255, 200, 0, 255}, {255, 200, 0, 102}},
        {{OneMinusAlpha, 1, 0.5f}, Red, 0, {99, 99, 0, 127}, {99, 99, 0, 51}},
        {{One}, Red, 0.25f, {255, 200, 0, 255}, {255, 200, 0, 165}},
        {{One}, Red, 1, {255, 200, 0, 255}, {255, 200, 0, 255}},
        {{One, 0.25f, 0}, Red, 1, {255, 0, 0, 63}, {255, 0, 0, 63}},
        {{AlphaMax}, Red, 0.25f, {212, 149, 0, 255}, {212, 149, 0, 255}},
    };
    for (const auto& [blend, color, alpha, onOpaque, onTranslucent] : cases) {
        for (const auto& [old, result] :
             {std::pair{Color32{200, 200, 0, 255}, onOpaque}, {{200, 200, 0, 102}, onTranslucent}}) {
            TextureXBitmap bitmap = Filled(1, 1, old);
            // The points at -1 and 1 lie outside the single column and must be dropped, not moved
            // to the edge. Were they drawn too, an alpha of 0.5 would halve green three times
            // instead of once, far below the expected 99.
            for (const int x : {-1, 0, 1}) DrawPoint(bitmap, x, 0, color, alpha, blend);
            EXPECT_EQ(bitmap.At(0, 0), result) << static_cast<int>(old.A);
        }
    }
}

TEST(TextureXDrawing, WhatDrawsWithAlphaZeroLeavesEveryPixelAsItWas) {
    const Color32 translucent{100, 100, 100, 128};
    for (const TextureXBlend& blend : {TextureXBlend{OneMinusAlpha}, TextureXBlend{One}, TextureXBlend{AlphaMax},
                                       TextureXBlend{OneMinusAlpha, 1, 2}}) {
        TextureXBitmap bitmap = Filled(1, 1, translucent);
        // Three rounds reveal a loss that one could hide: if each pass cut off a fraction, 100
        // would drift down to 97.
        for (int point = 0; point < 3; ++point) DrawPoint(bitmap, 0, 0, Red, 0, blend);
        EXPECT_EQ(bitmap.At(0, 0), translucent) << static_cast<int>(blend.Type);
    }

    // The far side of a two-pixel stripe has no coverage on a line that runs along a row.
    TextureXBitmap bitmap = Filled(11, 8, translucent);
    DrawLine(bitmap, 0, 5, 10, 5, Red, {}, 2);
    for (const int row : {4, 6}) {
        for (int x = 0; x <= 10; ++x) EXPECT_EQ(bitmap.At(x, row), translucent) << x << ", " << row;
    }
    // Sampled in the middle because a line's end pixels get only half coverage.
    EXPECT_EQ(bitmap.At(5, 5), Red);
}

TEST(TextureXDrawing, StripesHaveTheirOwnEndsAndAreClipped) {
    const auto stripe = [](int x, int length) {
        TextureXBitmap bitmap = Filled(4, 1, Black);
        DrawStripe(bitmap, x, 0, length, true, Red, 0.2f, 1, 0.8f, {});
        return Reds(bitmap.Pixels);
    };
    // The ends have strengths of their own, 0.2 and 0.8, around a full middle: 51, 255, 204.
    EXPECT_EQ(stripe(0, 3), (Values{51, 255, 204, 0}));
    // One pixel is both ends at once and gets 127, which matches the mean of 0.2 and 0.8.
    EXPECT_EQ(stripe(1, 1), (Values{0, 127, 0, 0}));
    // Clipping drops the first pixel with its 0.2, so the visible part begins with the full
    // middle. The end strengths belong to the whole stripe, not to what is seen of it.
    EXPECT_EQ(stripe(-1, 3), (Values{255, 204, 0, 0}));
    // Adding this length to x would overflow an int, so the end has to be limited before it is
    // computed.
    EXPECT_EQ(stripe(2, INT_MAX), (Values{0, 0, 51, 255}));
    // Parentheses make four zeros here; braces would list the two values 4 and 0.
    EXPECT_EQ(stripe(2, -2), Values(4, 0));
}

TEST(TextureXDrawing, LinesShareTheirCoverageBetweenNeighbours) {
    EXPECT_EQ(Line(4, 2, {0, 0, 3, 0}, 2), (Values{127, 255, 255, 127, 0, 0, 0, 0}));
    // In each inner column the two rows add up to 254, full coverage less the cut fractions, as in
    // 191 + 63. The end columns hold half of that. The line also runs from right to left, so the
    // order of its ends must not matter.
    EXPECT_EQ(Line(5, 2, {4, 1, 0, 0}, 2), (Values{127, 191, 127, 63, 0, 0, 63, 127, 191, 127}));
    EXPECT_EQ(Line(2, 5, {0, 0, 1, 4}, 2), (Values{127, 0, 191, 63, 127, 127, 63, 191, 0, 127}));
    EXPECT_EQ(Line(3, 1, {0, 0, 2, 0}, 1), (Values{63, 127, 63}));
    EXPECT_EQ(Line(3, 1, {0, 0, 2, 0}, 0), Values(3, 0));
    EXPECT_EQ(DrawLine_GetF(-0.25f), 0.25f);
}

TEST(TextureXDrawing, DegenerateAndEndlessLines) {
    // A line without length still draws a dot. Its offset of 0.25 moves a quarter of the coverage
    // from row 0 to row 2: 191 and 63 around a full row.
    EXPECT_EQ(Line(1, 3, {0, 0.25f, 0, 0.25f}, 3), (Values{191, 255, 63}));
    // These ends are far beyond the range of int, so the line must be cut to the bitmap before its
    // coordinates are converted or stepped through.
    EXPECT_EQ(Line(3, 1, {-1e30f, 0, 1e30f, 0}, INT_MAX), Values(3, 255));
    EXPECT_EQ(Line(3, 1, {NaN, 0, 2, 0}, 2), Values(3, 0));
    EXPECT_EQ(Line(3, 1, {0, 0, Engine::Infinity, 0}, 2), Values(3, 0));
}

TEST(TextureXDrawing, ABandFadesOnBothSides) {
    const auto alphas = [](float borderExpRatio) {
        // At radius 50 the thickness 0.2 reaches 5 to either side, and the border 0.1 fades over 5
        // more. So 46 and 54 are opaque, 42.5 and 57.5 lie halfway, and 39 and 61 are outside.
        const TextureXCircleArc arc(1, Red, 0.2f, 0.1f, 10, 0, borderExpRatio);
        std::vector<Color32> colors;
        for (const float distance : {39.0f, 42.5f, 46.0f, 54.0f, 57.5f, 61.0f})
            colors.push_back(GetArcColor(50, distance, arc));
        EXPECT_EQ(Reds(colors), Values(6, 255));
        return Alphas(colors);
    };
    EXPECT_EQ(alphas(0), (Values{0, 127, 255, 255, 128, 0}));
    // An exponent ratio of 1 bends the fade: halfway out, a quarter of the alpha is left instead
    // of half.
    EXPECT_EQ(alphas(1), (Values{0, 63, 255, 255, 64, 0}));
}

TEST(TextureXDrawing, ArcsRunClockwiseAroundACentreGivenAsRowAndColumn) {
    const auto ring = [](float angle, const std::vector<TextureXCircleArc>& arcs) {
        TextureXBitmap bitmap = Filled(7, 3, Black);
        DrawCircleArcs(bitmap, 1, 5, 1, angle, {}, arcs);
        // The diagonal neighbours of the centre, at 45, 135, 225 and 315 degrees clockwise from
        // the right, with row 0 at the bottom.
        return std::vector{bitmap.At(6, 0), bitmap.At(4, 0), bitmap.At(4, 2), bitmap.At(6, 2)};
    };
    const auto arc = [](Color32 color, float angle, float stepAngle = 0, float borderExpRatio = 0) {
        return TextureXCircleArc(1, color, 20, 0, angle, stepAngle, borderExpRatio);
    };
    // The last arc fills whatever is left of the circle, so Blue covers 180 degrees although it
    // asks for 1.
    EXPECT_EQ(ring(0, {arc(Red, 90), arc(Green, 90), arc(Blue, 1)}), (std::vector{Red, Green, Blue, Blue}));
    // A negative angle turns the ring clockwise: Red now begins at 90 degrees and is met at 135.
    EXPECT_EQ(ring(-90, {arc(Red, 90), arc(Green, 90), arc(Blue, 1)}), (std::vector{Blue, Red, Green, Blue}));
    EXPECT_EQ(ring(0, {arc(Red, 5, 90)}), std::vector(4, Red));
    EXPECT_EQ(ring(0, {}), std::vector(4, Black));
    // An arc with a NaN angle takes no share of the circle, and the last arc then fills all of it,
    // even with a negative angle.
    EXPECT_EQ(ring(NaN, {arc(Red, NaN), arc(Green, -5)}), std::vector(4, Green));

    // 135 degrees lies 45 before the border at 180, half of the step angles 30 + 60, and so shows
    // both colours in equal parts. The same happens at 315, before the ring closes.
    EXPECT_EQ(ring(0, {arc(Red, 180, 30), arc(Blue, 180, 60)}),
              (std::vector<Color32>{Red, {128, 0, 127, 255}, Blue, {127, 0, 128, 255}}));
    EXPECT_EQ(Alphas(ring(0, {arc(Red, 180, 30), arc(Clear, 180, 60, 1)})), (Values{255, 64, 0, 63}));
}

TEST(TextureXDrawFunction, ACirclesStrokesLieOnItsTangent) {
    TextureXCircleDrawFunction circle(Red, 2, 0.5f);
    circle.Radius1 = 6;
    circle.Scale = {1, 2};
    circle.Step = 0.25f;
    // A step of 0.25 is a quarter turn, to the top of the circle, where the tangent is level: the
    // stroke's two ends differ in x only.
    EXPECT_THAT(circle.GetPos0(), Testing::IsNear(0.5f, 6));
    EXPECT_THAT(circle.GetPos1(), Testing::IsNear(-0.5f, 6));
    EXPECT_FLOAT_EQ(circle.GetMaximumStep(1), 0.1f / (12 * Engine::Pi));

    TextureXCircleDrawFunction dot(Red, -1, 0);
    dot.Begin();
    // Even a negative argument leaves a small positive length, and the step below is limited to 1.
    EXPECT_EQ(dot.GetLength(), 0.001f);
    EXPECT_EQ(dot.GetMaximumStep(1), 1);
}

}  // namespace
}  // namespace Corvand::Visuals
