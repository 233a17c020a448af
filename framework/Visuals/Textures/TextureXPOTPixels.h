#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Color.h"

namespace Engine {
class Texture;
}

namespace Corvand::Visuals {

/// A pooled buffer whose sides are powers of two.
struct TextureXPOTPixelsContainer {
    int SizeID = 0;
    int Width = 0;
    int Height = 0;
    std::vector<Engine::Color32> Pixels;

    std::string ToString() const;
};

/// Lends out pixel buffers by size. It owns them and never frees one.
class TextureXPOTPixels {
public:
    using Container = TextureXPOTPixelsContainer;

    static TextureXPOTPixels& Current();
    /// For sides that a texture can have.
    static int GetSizeID(int width, int height);

    /// A buffer of the size enlarged to powers of two, with whatever its last user left in it. Null when no side needs
    /// enlarging, and for a size that no texture can have.
    Container* NewPixels(int width, int height);
    /// The same, with the source stretched to `width` x `height` by nearest sampling, and padded. A negative source
    /// side means the wanted one. Null as well when the source has too few pixels.
    Container* NewPixels(std::span<const Engine::Color32> sourcePixels, int width, int height, int sourceWidth = -1,
                         int sourceHeight = -1);
    /// The same from the mipmap level that the platform's texture quality asks for.
    Container* NewPixels(const Engine::Texture* texture, int width, int height);
    /// Takes a buffer back. Throws for one that is not lent out.
    void DeletePixels(const Container* pixels);

private:
    using ContainersBySize = std::map<int, std::vector<std::unique_ptr<Container>>>;

    ContainersBySize mFreePixelsBySize;
    ContainersBySize mUsedPixelsBySize;
};

/// Shorthands for the current pool.
namespace TextureX {

inline TextureXPOTPixelsContainer* NewPixels(int width, int height) {
    return TextureXPOTPixels::Current().NewPixels(width, height);
}

inline TextureXPOTPixelsContainer* NewPixels(std::span<const Engine::Color32> sourcePixels, int width, int height,
                                             int sourceWidth = -1, int sourceHeight = -1) {
    return TextureXPOTPixels::Current().NewPixels(sourcePixels, width, height, sourceWidth, sourceHeight);
}

inline TextureXPOTPixelsContainer* NewPixels(const Engine::Texture* texture, int width, int height) {
    return TextureXPOTPixels::Current().NewPixels(texture, width, height);
}

inline void DeletePixels(const TextureXPOTPixelsContainer* pixels) {
    TextureXPOTPixels::Current().DeletePixels(pixels);
}

}  // namespace TextureX
}  // namespace Corvand::Visuals
