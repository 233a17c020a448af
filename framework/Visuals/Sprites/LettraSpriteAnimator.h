#pragma once

#include "engine/Core/Color.h"
#include "framework/Common/LoadableComponent.h"

namespace Corvand::Visuals {

class LettraSprite;

/// Two plain values for an animation to drive, which go to a text sprite after each frame's updates.
class LettraSpriteAnimator : public Common::LoadableComponent {
public:
    Engine::Handle<LettraSprite> Sprite;  ///< When empty, the one on this object.
    Engine::Color Color = Engine::Color::White();
    float Transparency = 1;

    /// Unless forced, passes on only what has changed, so code may set the sprite while the animation rests.
    void RefreshIt(bool isForced);

    static void Describe(Engine::Fields<LettraSpriteAnimator>& fields);

protected:
    void OnComponentIsLoaded() override { RefreshIt(true); }
    void OnAfterUpdate() override { RefreshIt(false); }

private:
    Engine::Color mColor;
    float mTransparency = 0;
    bool mIsPushDue = false;
};

}  // namespace Corvand::Visuals
