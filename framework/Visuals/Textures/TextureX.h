#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/Rendering/Texture.h"
#include "framework/Visuals/Textures/TextureXBitmap.h"

/// The texture toolkit; see docs/textures.md. Here: making and decoding. TextureXScaling.h, TextureXStatistics.h,
/// TextureXDrawing.h and TextureXPOTPixels.h have the rest. No operation throws for an unusable size.
namespace Corvand::Visuals::TextureX {

/// Null for a size that no texture can have.
std::shared_ptr<Engine::Texture> CreateTexture2D(int width, int height, bool hasAlpha, bool isMipMap,
                                                 bool isLinearColorSpace);
/// Without mipmaps.
std::shared_ptr<Engine::Texture> CreateWorkTexture2D(int width, int height, bool hasAlpha);

/// A copy of the pixels; empty without a texture and for a render texture.
TextureXBitmap ToBitmap(const Engine::Texture* texture, bool hasAlpha);
/// Null for an empty bitmap.
std::shared_ptr<Engine::Texture> ToTexture(const TextureXBitmap& bitmap, bool isMipMap);

/// Always by the engine's decoder, which also reads PNG data. Null for data that does not decode.
std::shared_ptr<Engine::Texture> DecodeJPG(std::span<const std::uint8_t> jpgBytes, bool isMipMap, bool useDecoder,
                                           bool isLinearColorSpace);
/// With `useDecoder`, JPG data is decoded straight into the bitmap's buffer, with no image in between; anything else
/// goes through the engine's decoder. Data that does not decode gives 0 x 0. HasAlpha and the buffer are kept.
TextureXBitmap DecodeJPG(TextureXBitmap bitmap, std::span<const std::uint8_t> jpgBytes, bool useDecoder);

/// The whole buffer, unless the bitmap is empty.
void Fill(TextureXBitmap& target, Engine::Color32 color);

/// From `c1` at 0 to `c2` at `pOne`, which is 1000 unless it is positive. Only the channels are limited, not `p12`.
Engine::Color32 ColorLerp(Engine::Color32 c1, Engine::Color32 c2, int p12, int pOne = 0);

}  // namespace Corvand::Visuals::TextureX
