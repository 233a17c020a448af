#pragma once

#include "crushing_game/Game/TavItem.h"

namespace Tav {

/// What the player has to bring to rest on a goal zone.
class TavTargetItem : public TavItem {
public:
    enum class Actions { InGame, StandingInATrigger, StandingOutside, Collecting, Collected, Invalid };

    Actions Action = Actions::InGame;
    float ActionTimer = 0;  ///< Seconds in the current state.

    void Enter(Actions action) {
        Action = action;
        ActionTimer = 0;
    }

    bool IsHitSound() const { return mIsHitSound; }
    void SetIsHitSound(bool isHitSound) { mIsHitSound = isHitSound; }

protected:
    void OnContact2D(const Engine::Contact2D& contact) override;

private:
    bool mIsHitSound = false;
};

}  // namespace Tav
