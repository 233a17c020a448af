#pragma once

#include <cstdint>
#include <span>

#include "framework/Visuals/Textures/TextureXBitmap.h"

/// The two ways in which an alpha channel is stored beside JPG colours. Pixels that the data does not reach keep their
/// alpha.
namespace Corvand::Visuals::AlphaChannel {

/// Each byte is the next pixel's alpha. A 0 or a 255 is followed by the number of further pixels that have it too.
/// Any bytes at all are safe to pass.
void ApplyPacked(std::span<const std::uint8_t> stream, std::span<Engine::Color32> pixels);

/// The red of `mask` becomes the alpha at the same place; 255 changes nothing.
void ApplyMask(const TextureXBitmap& mask, TextureXBitmap& bitmap);

}  // namespace Corvand::Visuals::AlphaChannel
