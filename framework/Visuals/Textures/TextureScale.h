#pragma once

#include <vector>

#include "engine/Core/Color.h"

namespace Engine {
class Texture;
}

namespace Corvand::Visuals {

/// Resizes a texture in place, sharing the rows among the processors. Nothing happens for a size that no texture can
/// have, or without pixels to read.
class TextureScale {
public:
    static void Point(Engine::Texture* tex, int newWidth, int newHeight) {
        ThreadedScale(tex, newWidth, newHeight, false);
    }
    static void Bilinear(Engine::Texture* tex, int newWidth, int newHeight) {
        ThreadedScale(tex, newWidth, newHeight, true);
    }
    static void ThreadedScale(Engine::Texture* tex, int newWidth, int newHeight, bool useBilinear);

private:
    /// The rows of one thread, without `end`.
    struct ThreadData {
        int start = 0;
        int end = 0;
    };

    TextureScale(const Engine::Texture& tex, int newWidth, int newHeight, bool useBilinear);

    void ScaleAllRows();
    void ScaleRows(ThreadData rows);
    Engine::Color Texel(int x, int y) const;
    Engine::Color Interpolate(float x, float y) const;

    // The threads only read these, but for their own rows of newColors.
    const std::vector<Engine::Color32>& texColors;
    std::vector<Engine::Color32> newColors;
    int w;
    int h;
    int w2;
    int h2;
    float ratioX;
    float ratioY;
    bool isBilinear;
};

}  // namespace Corvand::Visuals
