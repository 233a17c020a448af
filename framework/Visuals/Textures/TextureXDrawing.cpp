/*
 * Blends points, stripes and antialiased lines into a bitmap, and fills one with a ring of
 * coloured arcs. DrawLine splits a line into stripes across its longer axis, DrawStripe clips each
 * to the bitmap, and Blend, which DrawPoint shares, weighs old against new for each pixel.
 * DrawCircleArcs does not blend: a Ring picks the arc from the pixel's angle, GetArcColor takes
 * the colour from its distance, and the result overwrites the pixel.
 */
#include "framework/Visuals/Textures/TextureXDrawing.h"

#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Textures/Channels.h"
#include "framework/Visuals/Textures/TextureX.h"
#include "framework/Visuals/Textures/TextureXScaling.h"

namespace Corvand::Visuals::TextureX {

using Channels::FloorToByte;
using Common::Toolkit::ExpRatio;
using Engine::Color32;
using Engine::RoundToInt;
using Engine::Vec2;

namespace {

constexpr float FullTurn = 360;

struct BlendWeights {
    float Dest;   ///< How much of the old pixel is left.
    float Alpha;  ///< Of the result, before it is limited to 1.
};

// With OneMinusAlpha, a source of 0.5 over an opaque pixel leaves 0.5 of the old one and gives an
// alpha of 1. A type that no case handles keeps the old pixel's weight and alpha, so the source
// still adds colour.
BlendWeights Weigh(float sourceAlpha, float destAlpha, TextureXBlend::Types type) {
    switch (type) {
        case TextureXBlend::Types::OneMinusAlpha: {
            const float destWeight = (1 - sourceAlpha) * destAlpha;
            return {destWeight, sourceAlpha + destWeight};
        }
        case TextureXBlend::Types::One: return {destAlpha, sourceAlpha + destAlpha};
        case TextureXBlend::Types::AlphaMax: return {1 - sourceAlpha, 1};
    }
    return {destAlpha, destAlpha};
}

Color32 Blend(Color32 old, Color32 color, float alpha, const TextureXBlend& blend) {
    // Unless the blend fades the old pixel by itself, a point that brings nothing leaves it as it was.
    if (alpha == 0 && blend.DestAlpha >= 1) return old;

    const float sourceAlpha = color.A / 255.0f * alpha * blend.SourceAlpha;
    const float resultAlpha = Weigh(sourceAlpha, old.A / 255.0f * blend.DestAlpha, blend.Type).Alpha;
    // The old colour is weighed as on an opaque pixel: its alpha is in the result's alpha already, and weighing by it
    // as well would darken a translucent pixel with every point drawn on it.
    const float destWeight = Weigh(sourceAlpha, blend.DestAlpha, blend.Type).Dest;

    Color32 result{.A = FloorToByte(resultAlpha)};
    for (const auto channel : Channels::Rgb) {
        // Both weights are bytes, hence the division by 255. They may add up to more than one
        // whole: full weights on 200 and 100 give 300, which has to be clamped.
        const int sum = FloorToByte(alpha) * (color.*channel) + FloorToByte(destWeight) * (old.*channel);
        result.*channel = Channels::ClampToByte(sum / 255);
    }
    return result;
}

Color32 Mix(Color32 from, Color32 to, float ratio) {
    return ColorLerp(from, to, RoundToInt(ratio * ScaleInpixelForRatioOne));
}

// ExpRatio turned round, so that the shape it has near 0 appears near 1.
float EaseOut(float ratio, float expRatio) {
    return 1 - ExpRatio(1 - ratio, expRatio);
}

/// Arcs laid end to end around a circle.
class Ring {
public:
    Ring(std::span<const TextureXCircleArc> arcs, float radius) : mArcs(arcs), mRadius(radius), mStarts{0} {
        // Three arcs of 90 degrees start at 0, 90 and 180. The sum of 270 at the end is then
        // replaced by 360, so the third arc fills the rest. Arcs past the full turn get no width.
        for (const auto& arc : arcs) mStarts.push_back(std::min(mStarts.back() + arc.Angle, FullTurn));
        mStarts.back() = FullTurn;

        // The last arc ends at the full turn, so every entry gets one.
        std::size_t arc = 0;
        // One pass is enough, since the angle only grows and the arc only moves forward. The
        // negated comparison also steps over a start that is NaN.
        float angle = 0;
        for (std::size_t& entry : mArcByAngle) {
            while (!(angle <= mStarts[arc + 1])) ++arc;
            entry = arc;
            angle += TableStep;
        }
    }

    Color32 ColorAt(float angle, float distance) const {
        // The table has 361 entries for 360 degrees, so an angle of 360 would round to entry 361
        // and needs the clamp.
        const std::size_t index = mArcByAngle[std::clamp(RoundToInt(angle / TableStep), 0, TableSize - 1)];
        const TextureXCircleArc& arc = mArcs[index];
        const TextureXCircleArc& next = mArcs[(index + 1) % mArcs.size()];
        const Color32 color = GetArcColor(mRadius, distance, arc);

        const float end = mStarts[index + 1];
        // The change to the next arc lies wholly before this one's end and is no wider than this
        // arc. If it ends at 180 and both step angles are 5, the change starts at 170, and 175
        // gives a ratio of 0.5.
        const float transition = std::min(end - mStarts[index], arc.StepAngle + next.StepAngle);
        if (mArcs.size() < 2 || !(angle > end - transition)) return color;

        const Color32 nextColor = GetArcColor(mRadius, distance, next);
        const float ratio = Engine::Clamp01((angle - (end - transition)) / transition);
        // The border curve shapes a change from or to an invisible colour, taken from the
        // invisible side's arc. Between two visible colours the mix is linear.
        if (color.A == 0) return Mix(color, nextColor, ExpRatio(ratio, arc.BorderExpRatio));
        return Mix(color, nextColor, nextColor.A == 0 ? EaseOut(ratio, next.BorderExpRatio) : ratio);
    }

private:
    static constexpr int TableSize = 361;
    static constexpr float TableStep = FullTurn / TableSize;

    std::span<const TextureXCircleArc> mArcs;
    float mRadius;
    std::vector<float> mStarts;  ///< Degrees; one more than there are arcs.
    std::array<std::size_t, TableSize> mArcByAngle{};
};

}  // namespace

void DrawPoint(TextureXBitmap& target, int x, int y, Color32 c, float alpha, const TextureXBlend& blend) {
    if (target.IsEmpty() || x < 0 || y < 0 || x >= target.Width || y >= target.Height) return;
    target.At(x, y) = Blend(target.At(x, y), c, alpha, blend);
}

void DrawStripe(TextureXBitmap& target, int x, int y, int length, bool isX, Color32 c, float a0, float ac, float a1,
                const TextureXBlend& blend) {
    if (target.IsEmpty()) return;
    const auto alphaAt = [&](std::int64_t point) {
        if (length == 1) return (a0 + a1) / 2;
        if (point == 0) return a0;
        return point == length - 1 ? a1 : ac;
    };
    // 64 bits keep the start plus the length from overflowing. Alphas count from the unclipped
    // start: with x at -2 and a length of 5, the first visible point is number 2 and gets `ac`,
    // not `a0`.
    const std::int64_t left = x, bottom = y;
    PixelRect::Inside(target.Width, target.Height, x, y, left + (isX ? length : 1), bottom + (isX ? 1 : length))
        .ForEachPixel([&](int column, int row) {
            Color32& pixel = target.At(column, row);
            pixel = Blend(pixel, c, alphaAt(isX ? column - left : row - bottom), blend);
        });
}

float DrawLine_GetF(float x) {
    // 2.25 gives 0.25. So does -0.25, whose fraction above its floor is 0.75.
    const float fraction = x - std::floor(x);
    return x >= 0 ? fraction : 1 - fraction;
}

float DrawLine_GetRF(float x) {
    return 1 - DrawLine_GetF(x);
}

void DrawLine(TextureXBitmap& target, float x0, float y0, float x1, float y1, Color32 color, const TextureXBlend& blend,
              int thickness) {
    // From here on x is the longer axis, and the line runs towards its positive end.
    const bool isSteep = std::abs(y1 - y0) > std::abs(x1 - x0);
    Vec2 from = isSteep ? Vec2(y0, x0) : Vec2(x0, y0);
    Vec2 to = isSteep ? Vec2(y1, x1) : Vec2(x1, y1);
    if (to.x < from.x) std::swap(from, to);
    // A NaN or infinite coordinate would spoil the gradient and has no whole number to round to.
    if (target.IsEmpty() || !Engine::IsFinite(to - from)) return;

    // The two end alphas follow the fraction of y: at 5.25 with a thickness of 2, row 5 gets 0.75
    // and row 6 gets 0.25. Points between them get the full strength.
    const auto drawAcross = [&](int x, float y, float strength) {
        const int row = Engine::FloorToInt(y);
        DrawStripe(target, isSteep ? row : x, isSteep ? x : row, thickness, isSteep, color,
                   strength * DrawLine_GetRF(y), strength, strength * DrawLine_GetF(y), blend);
    };
    const int first = RoundToInt(from.x), last = RoundToInt(to.x);
    // Equal ends on the longer axis mean that both points coincide, and the gradient would divide
    // by zero.
    if (from.x == to.x) return drawAcross(first, from.y, 1);

    const float gradient = (to.y - from.y) / (to.x - from.x);
    const float firstY = from.y + gradient * (static_cast<float>(first) - from.x);
    // The end columns are weakened by how much of them the line covers. Column 1 reaches from 0.5
    // to 1.5, so a start at 1.25 covers 0.25 of it.
    drawAcross(first, firstY, DrawLine_GetRF(from.x + 0.5f));
    drawAcross(last, to.y + gradient * (static_cast<float>(last) - to.x), DrawLine_GetF(to.x + 0.5f));

    const std::int64_t end = std::min(last, isSteep ? target.Height : target.Width);
    // The ends are already drawn, and columns outside the bitmap are skipped. Each y is computed
    // from firstY instead of being summed up, so a late start still lies on the line.
    for (std::int64_t x = std::max<std::int64_t>(std::int64_t{first} + 1, 0); x < end; ++x) {
        drawAcross(static_cast<int>(x), firstY + gradient * static_cast<float>(x - first), 1);
    }
}

Color32 GetArcColor(float radius, float py, const TextureXCircleArc& arc) {
    // The limits are fractions of the radius: with a radius of 100 and a band from 0.5 to 0.75, a
    // distance of 60 gives 0.4. A band without width is not entered, so this does not divide by
    // zero.
    const auto between = [&](float inner, float outer) { return (py - inner * radius) / ((outer - inner) * radius); };
    if (py < arc.R0 * radius) return arc.C0;
    if (py < arc.R1 * radius) return Mix(arc.C0, arc.C1, ExpRatio(between(arc.R0, arc.R1), arc.BorderExpRatio));
    if (py < arc.R2 * radius) return Mix(arc.C1, arc.C2, between(arc.R1, arc.R2));
    if (py < arc.R3 * radius) return Mix(arc.C2, arc.C3, EaseOut(between(arc.R2, arc.R3), arc.BorderExpRatio));
    return arc.C3;
}

void DrawCircleArcs(TextureXBitmap& target, float cx, float cy, float radius, float angle,
                    const TextureXBlend& /*blend*/, std::span<const TextureXCircleArc> arcs) {
    // Ring needs at least one arc, because it reads the first arc's end and takes a remainder by
    // their number.
    if (arcs.empty() || target.IsEmpty()) return;
    const Ring ring(arcs, radius);
    PixelRect{0, 0, target.Width, target.Height}.ForEachPixel([&](int column, int row) {
        const Vec2 offset(static_cast<float>(column) - cy, cx - static_cast<float>(row));
        const float turn = Common::Toolkit::GetAngle360(Common::Toolkit::GetAngle(offset) + angle);
        target.At(column, row) = ring.ColorAt(turn, glm::length(offset));
    });
}

}  // namespace Corvand::Visuals::TextureX
