#pragma once

#include "engine/Core/Geometry.h"
#include "engine/Rendering/Texture.h"

namespace Engine {

/// A rectangle of a texture with a size in the world. It never changes.
class Sprite : public Asset {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    /// `rect` is in pixels; where it reaches outside the texture, the texture's wrap mode shows. `pivot` is in shares
    /// of the rectangle. Throws without a texture, for a negative size, and unless `pixelsPerUnit` is positive.
    Sprite(std::shared_ptr<Engine::Texture> texture, const Engine::Rect& rect, const Vec2& pivot = {0.5f, 0.5f},
           float pixelsPerUnit = DefaultPixelsPerUnit, const Vec4& border = {});

    const std::shared_ptr<Engine::Texture>& Texture() const { return mTexture; }
    const Engine::Rect& Rect() const { return mRect; }
    const Vec2& Pivot() const { return mPivot; }
    float PixelsPerUnit() const { return mPixelsPerUnit; }
    /// The pixels at the left, bottom, right and top that slicing and tiling do not stretch.
    const Vec4& Border() const { return mBorder; }
    /// In world units.
    Vec2 Size() const { return mRect.Size() / mPixelsPerUnit; }

    /// A texture's name gives all of that texture.
    static std::shared_ptr<Sprite> FindAsset(AssetStore& assets, const std::string& name);
    static constexpr std::string_view AssetFolder = "Sprites";
    static std::shared_ptr<Sprite> FromData(const DataNode& data, const FieldReader& reader);

private:
    std::shared_ptr<Engine::Texture> mTexture;
    Engine::Rect mRect;
    Vec2 mPivot;
    float mPixelsPerUnit;
    Vec4 mBorder;
};

}  // namespace Engine
