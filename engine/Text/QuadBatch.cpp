/*
 * Gathers quads as vertex lists and splits them into runs that share a page and a material. Begin
 * empties the lists, Place and SetMaterial set state for the quads that follow, and Add transforms
 * and colours each quad at once, so later changes of state do not touch it. Begin leaves placement
 * and material as they were.
 */
#include "engine/Text/QuadBatch.h"

#include "engine/Device/Device.h"
#include "engine/Text/Atlas.h"

namespace Engine {

void QuadBatch::Begin(const View* view) {
    mView = view;
    mContents.Positions.clear();
    mContents.UVs.clear();
    mContents.Colors.clear();
    mContents.Runs.clear();
}

void QuadBatch::Place(const Mat4& toWorld, const Color& tint, float greyness) {
    mToWorld = toWorld;
    mTint = tint;
    mGreyness = greyness;
    mPixelsPerUnit = std::max(glm::length(toWorld[0]), glm::length(toWorld[1]));
    if (mView) {
        // The world height seen at this depth. With 10 units on a 1080 pixel screen, a scale of
        // 0.5 gives 54 pixels per unit. Without a view, world units already are pixels.
        const float viewHeight = 2 * mView->HalfSizeAt(mView->DepthOf(Vec3(toWorld[3]))).y;
        mPixelsPerUnit *= viewHeight > 0 ? static_cast<float>(Device::Current().ScreenHeight()) / viewHeight : 0;
    }
}

void QuadBatch::Add(const Rect& box, const Texture* page, const Rect& uv, const Color& bottom, const Color& top) {
    // Written as a negated test so that NaN sizes are refused as well.
    if (!page || !(box.Width > 0 && box.Height > 0) || !IsFinite(Vec4(box.Min(), box.Max()))) return;

    std::vector<Run>& runs = mContents.Runs;
    // Only the last run can grow, which keeps the drawing order: pages A, A, B, A make three runs.
    if (runs.empty() || runs.back().Page != page || runs.back().Material != mMaterial)
        runs.push_back({page, mMaterial});
    ++runs.back().QuadCount;

    const Color shades[] = {Shade(bottom), Shade(top)};
    // QuadRenderer builds its triangles on this corner order. corner.y also picks the shade, 0 for
    // bottom and 1 for top.
    for (const Vec2i& corner : {Vec2i(0, 0), Vec2i(0, 1), Vec2i(1, 1), Vec2i(1, 0)}) {
        mContents.Positions.push_back(MultiplyPoint(mToWorld, {box.Min() + box.Size() * Vec2(corner), 0}));
        mContents.UVs.push_back(uv.Min() + uv.Size() * Vec2(corner));
        mContents.Colors.push_back(shades[corner.y]);
    }
}

void QuadBatch::AddPlain(const Rect& box, const Color& bottom, const Color& top) {
    // White lies at the same place in every page, so staying on the last page avoids starting a
    // new run for it.
    const Texture* page = mContents.Runs.empty() ? &Atlas::Current().AnyPage() : mContents.Runs.back().Page;
    Add(box, page, Atlas::PlainUV, bottom, top);
}

Color QuadBatch::Shade(const Color& color) const {
    if (mGreyness == 0) return color * mTint;

    // White stays white, so that a label on a coloured button remains readable.
    constexpr Color DarkestGrey{0.66f, 0.65f, 0.75f};
    // Cubing keeps all but the brightest colours near the darkest grey: a brightness of 0.5 moves
    // just 0.125 of the way to white.
    const float brightness = 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
    const Color grey = Lerp(DarkestGrey, Color::White(), brightness * brightness * brightness).WithAlpha(color.A);
    return Lerp(color, grey, mGreyness) * mTint;
}

}  // namespace Engine
