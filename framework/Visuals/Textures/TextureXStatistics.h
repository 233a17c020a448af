#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Core/Geometry.h"

namespace Engine {
class Texture;
}

/// What a rectangle of a texture holds. Its edges are rounded down to whole pixels, and only those inside the texture
/// count. Hues, saturations and alphas run from 0 to 1.
namespace Corvand::Visuals::TextureX {

/// Counts the visible pixels by hue, the counters sharing the circle evenly. The mean saturation is weighted by alpha.
void CountColorsOnTexture(std::span<int> countersByHue, float& saturationAvg, const Engine::Texture* texture,
                          const Engine::Rect& textureRect, float minSaturationPercent);

/// The range of the hues whose count is at least `topRangePercent` of the way from the rarest to the commonest. With
/// `hueMin` above `hueMax` it wraps through red.
void CalculateTopRangeOfHueOnTexture(float& hueMin, float& hueMax, float& saturationAvg, const Engine::Texture* texture,
                                     const Engine::Rect& textureRect, int hueResolution, float topRangePercent,
                                     float minSaturationPercent);

/// The visible pixels' bounds, widened by a positive border; all zero when there are none.
Engine::Rect CalculateUsedRectOnTexture(const Engine::Texture* texture, const Engine::Rect& textureRect, int border);

/// One bit for each square of `alphaMapDivider` pixels, set when an alpha in it reaches the limit. Each row starts a
/// new word, at its lowest bit. Without a texture, an area or a positive divider the map is empty and 0 x 0.
void CreateAlphaMapOnTexture(const Engine::Texture* texture, const Engine::Rect& textureRect, float alphaLimit,
                             int alphaMapDivider, std::vector<std::uint32_t>& alphaMap, int& alphaMapWidth,
                             int& alphaMapHeight);

}  // namespace Corvand::Visuals::TextureX
