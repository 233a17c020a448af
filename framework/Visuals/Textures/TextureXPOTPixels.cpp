/*
 * Keeps a pool of pixel buffers, with one list of free and one of used buffers for each size. The
 * basic NewPixels moves a buffer from free to used, or creates one, and DeletePixels moves it
 * back. The other NewPixels overloads build on it: the texture one reads a mipmap level and passes
 * its pixels to the one that stretches a source.
 */
#include "framework/Visuals/Textures/TextureXPOTPixels.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Globals.h"
#include "framework/Visuals/Textures/TextureXScaling.h"

namespace Corvand::Visuals {
namespace {

int MipmapLevelOfQuality() {
    using Common::Globals;
    // Turns a power-of-two divider into a mipmap level: 1 gives 0 and 4 gives 2. Without the
    // globals, the full-size level is used.
    return Globals::Singleton() ? std::countr_zero(static_cast<unsigned>(Globals::PlatformQualityTextureDivider())) : 0;
}

std::size_t NearestInSource(int place, int side, int sourceSide) {
    // Place 3 of 8 in a source of 4 gives 1. Places past `side` are padding and are limited to the
    // last source pixel: place 7 of 5 in a source of 10 gives 14, so 9.
    return static_cast<std::size_t>(std::min<std::int64_t>(std::int64_t{place} * sourceSide / side, sourceSide - 1));
}

}  // namespace

std::string TextureXPOTPixelsContainer::ToString() const {
    return fmt::format("ID:{}; size:{}x{}, array:{}", SizeID, Width, Height, Pixels.size());
}

TextureXPOTPixels& TextureXPOTPixels::Current() {
    return Engine::Scene::Current().Shared<TextureXPOTPixels>();
}

int TextureXPOTPixels::GetSizeID(int width, int height) {
    // 256x128 gives 1280256. Widths below 10000 do not run into the height's digits.
    return static_cast<int>(width + std::int64_t{height} * 10000);
}

TextureXPOTPixelsContainer* TextureXPOTPixels::NewPixels(int width, int height) {
    if (!Engine::Texture::IsPossibleSize(width, height)) return nullptr;
    int potWidth = 0, potHeight = 0;
    if (!TextureX::GetSizeOfEnlargedToPOT(potWidth, potHeight, width, height)) return nullptr;

    const int id = GetSizeID(potWidth, potHeight);
    // Both references stay valid while the lists change, as a std::map does not move its entries.
    auto& free = mFreePixelsBySize[id];
    auto& used = mUsedPixelsBySize[id];
    if (free.empty()) {
        used.push_back(std::make_unique<Container>());
    } else {
        used.push_back(std::move(free.back()));
        free.pop_back();
    }
    // Set each time, since the last user may have changed them.
    Container& container = *used.back();
    container.SizeID = id;
    container.Width = potWidth;
    container.Height = potHeight;
    container.Pixels.resize(TextureXBitmap::PixelCount(potWidth, potHeight));
    return &container;
}

TextureXPOTPixelsContainer* TextureXPOTPixels::NewPixels(std::span<const Engine::Color32> sourcePixels, int width,
                                                         int height, int sourceWidth, int sourceHeight) {
    if (sourceWidth < 0) sourceWidth = width;
    if (sourceHeight < 0) sourceHeight = height;
    const std::size_t sourceCount = TextureXBitmap::PixelCount(sourceWidth, sourceHeight);
    // The source is checked before a buffer is taken, so a rejected source leaves nothing lent
    // out.
    Container* container = sourceCount > 0 && sourcePixels.size() >= sourceCount ? NewPixels(width, height) : nullptr;
    if (!container) return nullptr;

    auto pixel = container->Pixels.begin();
    PixelRect{0, 0, container->Width, container->Height}.ForEachPixel([&](int x, int y) {
        *pixel++ = sourcePixels[NearestInSource(y, height, sourceHeight) * sourceWidth +
                                NearestInSource(std::min(x, width - 1), width, sourceWidth)];
    });
    return container;
}

TextureXPOTPixelsContainer* TextureXPOTPixels::NewPixels(const Engine::Texture* texture, int width, int height) {
    if (!texture || texture->IsRenderTarget()) return nullptr;
    const Engine::Image level = texture->ToImage(MipmapLevelOfQuality());
    return NewPixels(level.Pixels, width, height, level.Width, level.Height);
}

void TextureXPOTPixels::DeletePixels(const Container* pixels) {
    if (!pixels) return;
    // Looked up with `contains` first, since indexing the map would add an empty list for an
    // unknown size.
    if (!mUsedPixelsBySize.contains(pixels->SizeID)) {
        throw Engine::Error("No POT pixels is allocated here by this size! " + pixels->ToString());
    }
    auto& used = mUsedPixelsBySize[pixels->SizeID];
    const auto found = std::ranges::find(used, pixels, &std::unique_ptr<Container>::get);
    if (found == used.end()) {
        throw Engine::Error("POT pixels is already deleted or not created here! " + pixels->ToString());
    }
    // Ownership moves to the free list before the erase, which then removes an empty pointer and
    // leaves the buffer alive for its next user.
    mFreePixelsBySize[pixels->SizeID].push_back(std::move(*found));
    used.erase(found);
}

}  // namespace Corvand::Visuals
