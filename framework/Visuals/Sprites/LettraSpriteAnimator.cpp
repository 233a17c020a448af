#include "framework/Visuals/Sprites/LettraSpriteAnimator.h"

#include <utility>

#include "engine/Scene/Fields.h"
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Sprites/LettraSprite.h"

namespace Corvand::Visuals {

void LettraSpriteAnimator::RefreshIt(bool isForced) {
    Sprite = LoadComponent(Sprite);
    if (!Sprite) return;
    // A sprite that is in the middle of loading would take its text's colour over what it is given now.
    mIsPushDue = mIsPushDue || isForced;
    if (Sprite->LoadingState() == LoadingStates::Processing) return;
    isForced = std::exchange(mIsPushDue, false);

    if (isForced || !Common::Toolkit::IsZero((Color - mColor).ToVec4())) {
        mColor = Color;
        Sprite->SetColor(Color);
    }
    if (isForced || Transparency != mTransparency) {
        mTransparency = Transparency;
        Sprite->SetLocalTransparency(Transparency);
    }
}

void LettraSpriteAnimator::Describe(Engine::Fields<LettraSpriteAnimator>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Sprite", &LettraSpriteAnimator::Sprite);
    fields.Add("Color", &LettraSpriteAnimator::Color);
    fields.Add("Transparency", &LettraSpriteAnimator::Transparency);
}

}  // namespace Corvand::Visuals
