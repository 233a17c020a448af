#pragma once

#include <span>

#include "framework/Visuals/Textures/TextureXBitmap.h"
#include "framework/Visuals/Textures/TextureXBlend.h"
#include "framework/Visuals/Textures/TextureXCircleArc.h"

namespace Corvand::Visuals {
class TextureXDrawFunction;
}

/// Drawing into a bitmap, in pixels from its bottom left. What lies outside is left out, and costs no time.
namespace Corvand::Visuals::TextureX {

/// The colour's channels are weighted by `alpha` alone; its own alpha only decides how much of the old pixel is left.
/// The old pixel's colour counts as on an opaque pixel, and an `alpha` of 0 leaves it as it was unless the blend's
/// DestAlpha below 1 fades it.
void DrawPoint(TextureXBitmap& target, int x, int y, Engine::Color32 c, float alpha, const TextureXBlend& blend);

/// Points to the right or upwards: the first with `a0`, the last with `a1` and the others with `ac`. A single point
/// gets the mean of `a0` and `a1`.
void DrawStripe(TextureXBitmap& target, int x, int y, int length, bool isX, Engine::Color32 c, float a0, float ac,
                float a1, const TextureXBlend& blend);

/// Antialiased: a stripe of `thickness` points for each step along the longer axis, reaching upwards or to the right.
/// The two ends of a stripe share one pixel's worth, so 2 gives a line that looks one pixel thick.
void DrawLine(TextureXBitmap& target, float x0, float y0, float x1, float y1, Engine::Color32 color,
              const TextureXBlend& blend, int thickness);
/// The distance to the next whole number towards zero; 1 for a negative whole number.
float DrawLine_GetF(float x);
float DrawLine_GetRF(float x);

/// Replaces every pixel by a ring of arcs; `blend` is not applied. `cx` is the centre's row and `cy` its column. The
/// arcs run clockwise, from `angle` degrees counter-clockwise of the right, and the last one closes the circle.
void DrawCircleArcs(TextureXBitmap& target, float cx, float cy, float radius, float angle, const TextureXBlend& blend,
                    std::span<const TextureXCircleArc> arcs);
/// The arc's colour at `py` pixels from the centre.
Engine::Color32 GetArcColor(float radius, float py, const TextureXCircleArc& arc);

/// Draws nothing: no rasteriser for draw functions exists.
inline void DrawFunction(TextureXBitmap& /*target*/, float /*x0*/, float /*y0*/, TextureXDrawFunction* /*func*/,
                         float /*size*/) {}

}  // namespace Corvand::Visuals::TextureX
