#pragma once

#include "ball_game/Game/ZepOutfitItem.h"
#include "engine/Core/Color.h"

namespace Zep {

/// The game's skin: it makes the visuals. One whose template is missing is null, and null is accepted everywhere.
class ZepOutfit : public Corvand::Common::LoadableComponent {
public:
    Engine::Handle<Engine::Transform> ItemsT;  ///< The parent of visuals that are given none.
    float DefaultStepTime = 0.5f;              ///< Not read.

    static void Describe(Engine::Fields<ZepOutfit>& fields);

    /// Added to every visual's local position.
    virtual Engine::Vec3 GetOffset() const = 0;
    virtual Engine::Vec3 GetStepX(float itemX) const = 0;
    virtual Engine::Vec3 GetStepY(float itemY) const = 0;
    virtual Engine::Vec3 GetStepZ(float itemZ) const = 0;
    virtual Engine::Vec3 GetStep(const Engine::Vec3& itemPos) const = 0;

    /// Destroys a visual, and gives null to store in its place.
    virtual ZepOutfitItem* Remove(ZepOutfitItem* outfitItem) = 0;
    virtual ZepOutfitItem* GetBase(int colourIndex, Engine::Transform* parentT) = 0;
    virtual ZepOutfitItem* GetBlock(Engine::Transform* parentT) = 0;
    virtual ZepOutfitItem* GetHarm(Engine::Transform* parentT) = 0;
    virtual Engine::Color GetBaseColour(int colourIndex) const = 0;
    /// In cells.
    virtual void SetSize(ZepOutfitItem* item, const Engine::Vec2& size) = 0;
    virtual ZepOutfitItem* GetPlayer(int colourIndex, Engine::Transform* parentT) = 0;
    /// In cells.
    virtual float GetPlayerRadius() const = 0;

protected:
    /// A loaded copy of the template, in the template's local pose.
    virtual ZepOutfitItem* OnLoadingItem(const ZepOutfitItem* source, Engine::Transform* parentT);
};

}  // namespace Zep
