/*
 * Checks what a sprite is built from and makes sprites out of assets: FindAsset lays one over a
 * whole texture, FromData reads one from its data entry, and both end in the constructor, which
 * throws for unusable values.
 */
#include "engine/Rendering/Sprite.h"

#include <fmt/format.h>

#include "engine/Rendering/OptionalKey.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Engine::Texture> texture, const Engine::Rect& rect, const Vec2& pivot,
               float pixelsPerUnit, const Vec4& border)
    : mTexture(std::move(texture)),
      mRect(rect),
      mPivot(pivot),
      mPixelsPerUnit(pixelsPerUnit),
      mBorder(glm::max(border, 0.0f)) {
    if (!mTexture) throw Error("A sprite needs a texture");
    // Written as a negated conjunction so that NaN, which fails these comparisons, is refused too.
    if (!(rect.Width >= 0 && rect.Height >= 0 && pixelsPerUnit > 0)) {
        throw Error(fmt::format("A sprite cannot be {} at {} pixels per unit", ToString(rect), pixelsPerUnit));
    }
}

std::shared_ptr<Sprite> Sprite::FindAsset(AssetStore& assets, const std::string& name) {
    // A data entry of this name yields null even when a texture has the name too; whole-texture
    // sprites are for names without an entry.
    if (assets.FindData(fmt::format("{}/{}", AssetFolder, name))) return nullptr;
    const std::shared_ptr<Engine::Texture> texture = assets.Find<Engine::Texture>(name);
    return texture ? std::make_shared<Sprite>(texture, Engine::Rect::FromMinMax({}, texture->Size())) : nullptr;
}

std::shared_ptr<Sprite> Sprite::FromData(const DataNode& data, const FieldReader& reader) {
    data.AllowOnlyKeys({"Texture", "Rect", "Pivot", "PixelsPerUnit", "Border"});
    const auto texture = ReadValue<std::shared_ptr<Engine::Texture>>(data.Get("Texture"), reader);
    // A null texture must not be dereferenced here; the constructor rejects it afterwards.
    const auto whole = Engine::Rect::FromMinMax({}, texture ? texture->Size() : Vec2i());
    const Engine::Rect rect = ReadOr(data, "Rect", whole, reader);
    const Vec2 pivot = ReadOr(data, "Pivot", Vec2(0.5f), reader);
    const float pixelsPerUnit = ReadOr(data, "PixelsPerUnit", DefaultPixelsPerUnit, reader);
    return std::make_shared<Sprite>(texture, rect, pivot, pixelsPerUnit, ReadOr(data, "Border", Vec4(), reader));
}

}  // namespace Engine
