/*
 * Makes engine textures, copies pixels between them and bitmaps, decodes image bytes into either,
 * and fills or blends colours. ToTexture and CreateWorkTexture2D go through CreateTexture2D, so
 * its size check serves them too. Failure shows as a null texture or an empty bitmap, and nothing
 * is remembered between calls.
 */
#include "framework/Visuals/Textures/TextureX.h"

#include <algorithm>

#include "framework/Visuals/Textures/Channels.h"
#include "framework/Visuals/Textures/TextureXScaling.h"

namespace Corvand::Visuals::TextureX {

using Engine::Color32;
using Engine::Texture;

std::shared_ptr<Texture> CreateTexture2D(int width, int height, bool hasAlpha, bool isMipMap, bool isLinearColorSpace) {
    if (!Texture::IsPossibleSize(width, height)) return nullptr;
    return std::make_shared<Texture>(width, height, Engine::TextureOptions{hasAlpha, isMipMap, isLinearColorSpace});
}

std::shared_ptr<Texture> CreateWorkTexture2D(int width, int height, bool hasAlpha) {
    return CreateTexture2D(width, height, hasAlpha, false, false);
}

TextureXBitmap ToBitmap(const Texture* texture, bool hasAlpha) {
    if (!texture || texture->IsRenderTarget()) return TextureXBitmap(hasAlpha);
    return {texture->Pixels(), texture->Width(), texture->Height(), hasAlpha};
}

std::shared_ptr<Texture> ToTexture(const TextureXBitmap& bitmap, bool isMipMap) {
    if (bitmap.IsEmpty()) return nullptr;
    auto texture = CreateTexture2D(bitmap.Width, bitmap.Height, bitmap.HasAlpha, isMipMap, false);
    if (texture) texture->SetPixels(bitmap.Pixels);
    return texture;
}

std::shared_ptr<Texture> DecodeJPG(std::span<const std::uint8_t> jpgBytes, bool isMipMap, bool /*useDecoder*/,
                                   bool isLinearColorSpace) {
    const std::optional<Engine::Image> image = Engine::DecodeImage(jpgBytes);
    return image ? std::make_shared<Texture>(*image, isMipMap, isLinearColorSpace) : nullptr;
}

TextureXBitmap DecodeJPG(TextureXBitmap bitmap, std::span<const std::uint8_t> jpgBytes, bool useDecoder) {
    // An empty size means that the direct way was not asked for or failed; either sends the bytes
    // to DecodeImage.
    std::optional<Engine::Vec2i> size = useDecoder ? Engine::DecodeJpgInto(jpgBytes, bitmap.Pixels) : std::nullopt;
    if (std::optional<Engine::Image> image = size ? std::nullopt : Engine::DecodeImage(jpgBytes)) {
        size = {image->Width, image->Height};
        // A longer buffer stays, with only its front overwritten: 100 pixels receiving an image of
        // 64 remain 100. Otherwise the image's own buffer is taken over without a copy.
        if (bitmap.Pixels.size() > image->Pixels.size()) {
            std::ranges::copy(image->Pixels, bitmap.Pixels.begin());
        } else {
            bitmap.Pixels = std::move(image->Pixels);
        }
    }
    // A size of 0 x 0 marks the failure, while Pixels stays with the bitmap for the next use.
    bitmap.Width = size ? size->x : 0;
    bitmap.Height = size ? size->y : 0;
    return bitmap;
}

void Fill(TextureXBitmap& target, Color32 color) {
    if (!target.IsEmpty()) std::ranges::fill(target.Pixels, color);
}

Color32 ColorLerp(Color32 c1, Color32 c2, int p12, int pOne) {
    if (pOne <= 0) pOne = ScaleInpixelForRatioOne;
    Color32 result;
    for (const auto channel : Channels::Rgba) {
        // The product is widened because p12 is not limited. From 100 to 200, p12 = 250 of 1000
        // gives 125, and 2000 gives 300, which is clamped to 255.
        result.*channel = Channels::ClampToByte(c1.*channel + (c2.*channel - c1.*channel) * std::int64_t{p12} / pOne);
    }
    return result;
}

}  // namespace Corvand::Visuals::TextureX
