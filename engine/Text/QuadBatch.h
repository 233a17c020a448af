#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Rendering/View.h"

namespace Engine {

class Material;
class Texture;

/// Collects quads from the Atlas in drawing order and in world space. It keeps its memory between frames.
class QuadBatch {
public:
    /// Consecutive quads that one call can draw.
    struct Run {
        const Texture* Page = nullptr;
        const Engine::Material* Material = nullptr;  ///< Null for the atlas's own.
        int QuadCount = 0;

        bool operator==(const Run&) const = default;
    };

    /// Four vertices for each quad, clockwise from the bottom left.
    struct Contents {
        std::vector<Vec3> Positions;
        std::vector<Vec2> UVs;
        std::vector<Color> Colors;
        std::vector<Run> Runs;

        bool operator==(const Contents&) const = default;
    };

    /// Empties it. `view` is null for the overlay.
    void Begin(const View* view);
    const Contents& Collected() const { return mContents; }

    /// Sets the space of the quads that follow, and a tint for them. `greyness` (0 to 1) pales them to a soft grey.
    void Place(const Mat4& toWorld, const Color& tint = Color::White(), float greyness = 0);
    void SetMaterial(const Material* material) { mMaterial = material; }
    /// How large that space appears on the screen.
    float PixelsPerUnit() const { return mPixelsPerUnit; }
    const Color& Tint() const { return mTint; }

    /// Nothing is added without a page or an area.
    void Add(const Rect& box, const Texture* page, const Rect& uv, const Color& bottom, const Color& top);
    void Add(const Rect& box, const Texture* page, const Rect& uv, const Color& color) {
        Add(box, page, uv, color, color);
    }
    void AddPlain(const Rect& box, const Color& bottom, const Color& top);

private:
    Color Shade(const Color& color) const;

    Contents mContents;
    const View* mView = nullptr;
    const Material* mMaterial = nullptr;
    Mat4 mToWorld;
    Color mTint;
    float mGreyness = 0;
    float mPixelsPerUnit = 1;
};

}  // namespace Engine
