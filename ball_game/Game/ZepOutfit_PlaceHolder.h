#pragma once

#include <memory>
#include <vector>

#include "ball_game/Game/ZepOutfit.h"

namespace Engine {
class Sprite;
}

namespace Zep {

/// An outfit of tinted sprites: one template for all items, and one for the ball.
class ZepOutfit_PlaceHolder : public ZepOutfit {
public:
    Engine::Vec2 Offset;
    float Scale = 1;
    Engine::Vec2 Step{1};
    Engine::Handle<ZepOutfitItem> BaseSource;
    std::vector<Engine::Color> BaseColours;  ///< By colour index; any other index is white.
    Engine::Color BlockColor{0, 0, 0, 1};
    Engine::Color HarmColor{1, 0, 0, 1};
    /// Optional pictures in place of the template's, so that these two do not differ from bases by colour alone.
    std::shared_ptr<Engine::Sprite> BlockSprite;
    std::shared_ptr<Engine::Sprite> HarmSprite;
    Engine::Handle<ZepOutfitItem> PlayerSource;
    float PlayerRadius = 1;
    float ItemFadingZ = -0.5f;  ///< Not read.

    static void Describe(Engine::Fields<ZepOutfit_PlaceHolder>& fields);

    Engine::Vec3 GetOffset() const override { return {Offset, 0}; }
    Engine::Vec3 GetStepX(float itemX) const override { return {Step.x * itemX, 0, 0}; }
    Engine::Vec3 GetStepY(float itemY) const override { return {0, Step.y * itemY, 0}; }
    Engine::Vec3 GetStepZ(float /*itemZ*/) const override { return {}; }
    Engine::Vec3 GetStep(const Engine::Vec3& itemPos) const override { return {Engine::Vec2(itemPos) * Step, 0}; }

    ZepOutfitItem* Remove(ZepOutfitItem* outfitItem) override;
    ZepOutfitItem* GetBase(int colourIndex, Engine::Transform* parentT) override;
    ZepOutfitItem* GetBlock(Engine::Transform* parentT) override;
    ZepOutfitItem* GetHarm(Engine::Transform* parentT) override;
    Engine::Color GetBaseColour(int colourIndex) const override;
    /// A sliced or tiled sprite is resized, with its box collider; anything else is scaled.
    void SetSize(ZepOutfitItem* item, const Engine::Vec2& size) override;
    ZepOutfitItem* GetPlayer(int colourIndex, Engine::Transform* parentT) override;
    float GetPlayerRadius() const override { return PlayerRadius; }

protected:
    ZepOutfitItem* OnLoadingItem(const ZepOutfitItem* source, Engine::Transform* parentT) override;
};

}  // namespace Zep
