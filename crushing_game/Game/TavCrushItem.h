#pragma once

#include "crushing_game/Game/TavItem.h"
#include "crushing_game/Game/TavItemCrushed.h"

namespace Tav {

/// A block that a ball can crush.
class TavCrushItem : public TavItem {
public:
    Engine::Handle<TavItemCrushed> Crushed;  ///< Its broken copy, hidden until the ball arrives.
    bool IsFirstToCrush = false;             ///< The tap hint points at it.

    bool IsCrushed() const { return mIsCrushed; }
    void SetIsCrushed(bool isCrushed) { mIsCrushed = isCrushed; }
    bool IsHitSound() const { return mIsHitSound; }
    void SetIsHitSound(bool isHitSound) { mIsHitSound = isHitSound; }

    static void Describe(Engine::Fields<TavCrushItem>& fields);

protected:
    void OnContact2D(const Engine::Contact2D& contact) override;

private:
    bool mIsCrushed = false;
    bool mIsHitSound = false;
};

}  // namespace Tav
