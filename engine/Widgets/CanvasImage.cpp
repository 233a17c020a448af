/*
 * Paints a rectangle with a vertical gradient, either plain or through a picture from the atlas. A
 * picture without borders is fitted whole and centred, and one with borders is cut into nine cells
 * whose corners keep their proportions. Both ask the atlas for the picture at the scale in pixels
 * at which it will be seen.
 */
#include "engine/Widgets/CanvasImage.h"

#include <array>

#include "engine/Scene/Fields.h"
#include "engine/Text/Atlas.h"
#include "engine/Text/Picture.h"
#include "engine/Text/QuadBatch.h"

namespace Engine {
namespace {

/// The largest scale up to `limit` at which `size` fits `room`.
float ScaleToFit(const Vec2& size, const Vec2& room, float limit) {
    for (const int axis : {0, 1}) {
        // An axis without size sets no limit and is not divided by. A size of 200 by 100 in a room
        // of 100 by 100 gives 0.5.
        if (size[axis] > 0) limit = std::min(limit, room[axis] / size[axis]);
    }
    return limit;
}

/// The colour at each height of a rectangle.
struct Gradient {
    Rect Area;
    Color Bottom;
    Color Top;

    // Needs a height above zero, which Paint checks before it builds a gradient.
    Color At(float y) const { return Lerp(Bottom, Top, Clamp01((y - Area.Y) / Area.Height)); }
};

void PaintFitted(QuadBatch& batch, const std::shared_ptr<Picture>& picture, const Gradient& colors) {
    const float scale = ScaleToFit(picture->Size(), colors.Area.Size(), Infinity);
    const Atlas::Region& region = Atlas::Current().Picture(picture, scale * batch.PixelsPerUnit());
    const Vec2 origin = colors.Area.Center() - picture->Size() * scale / 2.0f;
    const Rect box = Rect::FromMinMax(origin + region.Box.Min() * scale, origin + region.Box.Max() * scale);
    // The gradient spans the whole area, so a picture lower than the area shows only the middle
    // part of it.
    batch.Add(box, region.Page, region.UV, colors.At(box.Y), colors.At(box.YMax()));
}

void PaintSliced(QuadBatch& batch, const std::shared_ptr<Picture>& picture, const Gradient& colors, float maxScale) {
    const Rect& area = colors.Area;
    const Vec2 size = picture->Size();
    const Vec2 low(picture->Border().x, picture->Border().y);
    const Vec2 high(picture->Border().z, picture->Border().w);
    // Opposite borders must fit side by side: 20 + 20 in a width of 30 lowers the scale to 0.75.
    const float scale = ScaleToFit(low + high, area.Size(), maxScale);
    const Atlas::Region& region = Atlas::Current().Picture(picture, scale * batch.PixelsPerUnit());
    if (!region.Page) return;

    // The four cuts across each axis: in the picture, on the canvas and in the atlas.
    const std::array cuts{region.Box.Min(), low, size - high, region.Box.Max()};
    std::array<Vec2, 4> places;
    std::array<Vec2, 4> uvs;
    for (int i = 0; i < 4; ++i) {
        // The first two cuts are measured from the low edge and the last two from the high edge,
        // so only the middle stretches. At scale 1, a picture 60 wide with borders of 20 has cuts
        // at 0, 20, 40 and 60, which land at 0, 20, 80 and 100 in an area 100 wide.
        places[i] = i < 2 ? area.Min() + cuts[i] * scale : area.Max() + (cuts[i] - size) * scale;
        uvs[i] = region.UV.Min() + (cuts[i] - region.Box.Min()) / region.Box.Size() * region.UV.Size();
    }
    places[2] = glm::max(places[1], places[2]);  // Rounding must not let corners that just meet overlap.

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const std::array<Vec2, 4>& at) {
                return Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            // Each row takes its colours at its own two heights, so the gradient runs on across
            // the cuts.
            batch.Add(cell(places), region.Page, cell(uvs), colors.At(places[y].y), colors.At(places[y + 1].y));
        }
    }
}

}  // namespace

void CanvasImage::Paint(QuadBatch& batch, const Rect& rect) const {
    if (!(Color.A > 0 && rect.Width > 0 && rect.Height > 0)) return;
    // Color's alpha fades the bottom too: 0.8 there with 0.5 in Color gives 0.4.
    const Gradient colors{rect, BottomColor ? BottomColor->WithAlpha(BottomColor->A * Color.A) : Color, Color};
    batch.SetMaterial(nullptr);
    if (!Picture) {
        batch.AddPlain(rect, colors.Bottom, colors.Top);
    } else if (Picture->Border() == Vec4()) {
        PaintFitted(batch, Picture, colors);
    } else {
        PaintSliced(batch, Picture, colors, BorderScale);
    }
}

void CanvasImage::Describe(Fields<CanvasImage>& fields) {
    fields.Add("Picture", &CanvasImage::Picture);
    fields.Add("Color", &CanvasImage::Color);
    fields.Add("BottomColor", &CanvasImage::BottomColor);
    fields.Add("BorderScale", &CanvasImage::BorderScale);
    fields.Add("TakesPresses", &CanvasImage::TakesPresses);
}

}  // namespace Engine
