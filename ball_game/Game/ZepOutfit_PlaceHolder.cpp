/*
 * Builds the visuals for bases, blocks, harm cells and the ball by copying a template, scaling the
 * copy and tinting its sprite. The getters share one path: OnLoadingItem makes the copy and
 * Painted colours it, and a null from the first passes through the second. SetSize is a separate
 * step, which the caller takes on the finished visual.
 */
#include "ball_game/Game/ZepOutfit_PlaceHolder.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Destruction.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Zep {
namespace {

// Gives back the visual it was handed, so that a getter can return the result directly. A visual
// without a sprite comes back unpainted, and without a picture the sprite keeps the one from its
// template.
ZepOutfitItem* Painted(ZepOutfitItem* visual, const Engine::Color& tint,
                       const std::shared_ptr<Engine::Sprite>& picture = nullptr) {
    if (!visual || !visual->Sprite) return visual;
    if (picture) visual->Sprite->SetSprite(picture);
    visual->Sprite->SetColor(tint);
    return visual;
}

}  // namespace

void ZepOutfit_PlaceHolder::Describe(Engine::Fields<ZepOutfit_PlaceHolder>& fields) {
    fields.Inherit<ZepOutfit>();
    fields.Add("Offset", &ZepOutfit_PlaceHolder::Offset);
    fields.Add("Scale", &ZepOutfit_PlaceHolder::Scale);
    fields.Add("Step", &ZepOutfit_PlaceHolder::Step);
    fields.Add("BaseSource", &ZepOutfit_PlaceHolder::BaseSource);
    fields.Add("BaseColours", &ZepOutfit_PlaceHolder::BaseColours);
    fields.Add("BlockColor", &ZepOutfit_PlaceHolder::BlockColor);
    fields.Add("HarmColor", &ZepOutfit_PlaceHolder::HarmColor);
    fields.Add("BlockSprite", &ZepOutfit_PlaceHolder::BlockSprite);
    fields.Add("HarmSprite", &ZepOutfit_PlaceHolder::HarmSprite);
    fields.Add("PlayerSource", &ZepOutfit_PlaceHolder::PlayerSource);
    fields.Add("PlayerRadius", &ZepOutfit_PlaceHolder::PlayerRadius);
    fields.Add("ItemFadingZ", &ZepOutfit_PlaceHolder::ItemFadingZ);
}

ZepOutfitItem* ZepOutfit_PlaceHolder::Remove(ZepOutfitItem* outfitItem) {
    return Corvand::Common::Toolkit::Destroy(outfitItem);
}

ZepOutfitItem* ZepOutfit_PlaceHolder::GetBase(int colourIndex, Engine::Transform* parentT) {
    return Painted(OnLoadingItem(BaseSource, parentT), GetBaseColour(colourIndex));
}

ZepOutfitItem* ZepOutfit_PlaceHolder::GetBlock(Engine::Transform* parentT) {
    // Blocks and harm cells use the same template as bases; the tint and the optional picture make
    // the difference.
    return Painted(OnLoadingItem(BaseSource, parentT), BlockColor, BlockSprite);
}

ZepOutfitItem* ZepOutfit_PlaceHolder::GetHarm(Engine::Transform* parentT) {
    return Painted(OnLoadingItem(BaseSource, parentT), HarmColor, HarmSprite);
}

ZepOutfitItem* ZepOutfit_PlaceHolder::GetPlayer(int colourIndex, Engine::Transform* parentT) {
    return Painted(OnLoadingItem(PlayerSource, parentT), GetBaseColour(colourIndex));
}

Engine::Color ZepOutfit_PlaceHolder::GetBaseColour(int colourIndex) const {
    // With three colours, indices 0 to 2 are listed, while 3 and NoColour (-1) give white. The
    // lower bound must be tested, as NoColour does reach this method as an ordinary index.
    const bool isListed = colourIndex >= 0 && colourIndex < std::ssize(BaseColours);
    return isListed ? BaseColours[colourIndex] : Engine::Color::White();
}

void ZepOutfit_PlaceHolder::SetSize(ZepOutfitItem* item, const Engine::Vec2& size) {
    if (!item) return;
    Engine::SpriteRenderer* renderer = item->Sprite ? item->Sprite->SpriteRenderer() : nullptr;
    if (renderer && renderer->DrawMode != Engine::SpriteDrawMode::Simple) {
        // This sets the size outright, so a repeated call with the same size changes nothing. The
        // collider has a size of its own and must be given the new one as well.
        renderer->SetSize(size);
        if (auto* box = item->GetObject().GetComponent<Engine::BoxCollider2D>()) box->Size = size;
    } else {
        // This multiplies the scale already there, which keeps the template's and the outfit's
        // scale but makes repeated calls add up: a width of 2 applied twice gives four times the
        // width.
        item->GetTransform().SetLocalScale(item->GetTransform().LocalScale() * Engine::Vec3(size, 0));
    }
}

ZepOutfitItem* ZepOutfit_PlaceHolder::OnLoadingItem(const ZepOutfitItem* source, Engine::Transform* parentT) {
    ZepOutfitItem* copy = ZepOutfit::OnLoadingItem(source, parentT);
    // The base class has just set the template's scale, so Scale goes on top of it: a template
    // scale of 2 and a Scale of 0.5 give 1.
    if (copy) copy->GetTransform().SetLocalScale(copy->GetTransform().LocalScale() * Scale);
    return copy;
}

}  // namespace Zep
