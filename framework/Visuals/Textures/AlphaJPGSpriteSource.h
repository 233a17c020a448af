#pragma once

#include <array>
#include <string>

#include "engine/Core/Geometry.h"

namespace Engine {
template <class T>
class Fields;
}

namespace Corvand::Visuals {

/// What an AlphaJPGSprite shows.
struct AlphaJPGSpriteSource {
    enum class MeshTypes { FullRect, Tight };
    friend constexpr auto NamesOf(MeshTypes) { return std::array{"FullRect", "Tight"}; }

    bool IsDefined = false;   ///< Nothing loads without it.
    std::string TexturePath;  ///< Sprites of one path share their assets, and load when the manager starts.
    int TextureWidth = 0;     ///< Of the image before any padding or scaling.
    int TextureHeight = 0;
    bool IsMipMap = true;
    bool IsLinearColorSpace = false;

    /// In shares of the loaded size, so the whole image is (0, 0, 1, 1).
    Engine::Rect SpriteRect{0, 0, 100, 100};
    /// Shrinks with the share of the texture that the image fills.
    Engine::Vec2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100;
    Engine::Vec4 Border;
    // These shape a mesh that hugs the picture. The engine draws every sprite as its rectangle, which looks the same.
    int Extrude = 1;
    MeshTypes MeshType = MeshTypes::Tight;

    // For the asset preparation.
    int SpriteIDInTexture = -1;
    Engine::Rect TextureRect{0, 0, 1, 1};

    static void Describe(Engine::Fields<AlphaJPGSpriteSource>& fields);
};

}  // namespace Corvand::Visuals
