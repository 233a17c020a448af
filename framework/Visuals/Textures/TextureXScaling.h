#pragma once

#include <array>
#include <memory>

#include "engine/Core/Geometry.h"
#include "framework/Visuals/Textures/TextureXBitmap.h"

namespace Engine {
class Texture;
}

/// Changing the size of bitmaps. A `target` lends its buffer to the result. An operation that has nothing to do, or
/// cannot do it, gives the source.
namespace Corvand::Visuals::TextureX {

// Powers of two (POT). The outputs start as the inputs.

/// True only when a side grows.
bool GetSizeOfEnlargedToPOT(int& potWidth, int& potHeight, int textureWidth, int textureHeight);
/// The size, of the same proportions, that fits half of each enlarged side. False when no side would be enlarged.
bool GetSizeOfScaleDownToPOT(int& scaledWidth, int& scaledHeight, int textureWidth, int textureHeight);
TextureXBitmap EnlargeToPOT(TextureXBitmap target, const TextureXBitmap& source);
/// Scales down and pads. The two outputs are the part of the result that holds the image.
TextureXBitmap ScaleDownToPOT(TextureXBitmap target, int& textureOriginalWidth, int& textureOriginalHeight,
                              const TextureXBitmap& source);

/// Pads the image in the bottom left `width` x `height` pixels with its last column and row, so that filtering at its
/// edges picks up nothing foreign.
void RepeatEdges(TextureXBitmap& bitmap, int width, int height);

// Scaling. A place between four source pixels is rounded down to tenths, and a table gives the four weights.

inline constexpr int ScaleInpixelStep = 10;
inline constexpr int ScaleInpixelForPixelSize = 4;
inline constexpr int ScaleInpixelForExpRatio00 = 0;
inline constexpr int ScaleInpixelForExpRatio05 = 1;
inline constexpr int ScaleInpixelForExpRatio10 = 2;
inline constexpr int ScaleInpixelForExpRatio15 = 3;
inline constexpr int ScaleInpixelForExpRatioSize = 4;
inline constexpr int ScaleInpixelForRatioOne = 1000;

using InpixelMap =
    std::array<int, ScaleInpixelStep * ScaleInpixelStep * ScaleInpixelForExpRatioSize * ScaleInpixelForPixelSize>;

InpixelMap BuildInpixelMapForScaling();
/// Built at first use.
const InpixelMap& ScaleInpixelMap();
/// Each argument is limited to its range. Corner 3 is the pixel itself; a clear bit 0 means the column to its right,
/// and a clear bit 1 the row above.
int GetInpixelMapOffset(int iX, int iY, int iExpRatio, int iPixel);

/// Scales into the bottom left of the target, which must be large enough, and pads the rest. `expRatio` 0 blends
/// linearly; up to 1 it favours the nearest pixel more and more. Transparent pixels lend no colour.
TextureXBitmap ScalePixels(TextureXBitmap target, int scaledWidth, int scaledHeight, const TextureXBitmap& source,
                           float expRatio);
/// A new texture with mipmaps; null without source pixels.
std::shared_ptr<Engine::Texture> ScalePixels(int targetWidth, int targetHeight, int scaledWidth, int scaledHeight,
                                             const Engine::Texture* sourceOriginalTexture, bool sourceHasAlpha,
                                             float expRatio);

/// Puts an empty border around the source and makes one pixel of every `divider` x `divider`. The rectangle tells
/// where the source lies in the result, in shares of its size.
TextureXBitmap DividePixels(Engine::Rect& sourceRectOnResized, const TextureXBitmap& source, int divider, int border);
/// A new texture with mipmaps; null without source pixels.
std::shared_ptr<Engine::Texture> DividePixels(Engine::Rect& sourceRectOnResized,
                                              const Engine::Texture* sourceOriginalTexture, bool sourceHasAlpha,
                                              int divider, int border);

}  // namespace Corvand::Visuals::TextureX
