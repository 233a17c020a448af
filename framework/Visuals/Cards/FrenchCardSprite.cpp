#include "framework/Visuals/Cards/FrenchCardSprite.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Cards/FrenchCardSource.h"
#include "framework/Visuals/Sprites/LettraSprite.h"

namespace Corvand::Visuals {

void FrenchCardSprite::StartMotion(float time, float timeOffset, const Engine::Vec3& posStart,
                                   const Engine::Vec3& posTarget, const Engine::Vec3& offsetMiddle, float angleStart,
                                   float angleTarget) {
    // Loading later would end the motion.
    LoadComponent();
    mIsMotioning = true;
    mMotionPosStart = posStart;
    mMotionPosTarget = posTarget;
    mMotionOffsetMiddle = offsetMiddle;
    mMotionAngleStart = angleStart;
    mMotionAngleTarget = angleTarget;
    mMotionSpeed = time > 0 ? 1 / time : 0;
    mMotionRatio = time > 0 ? -timeOffset / time : 0;
}

void FrenchCardSprite::UpdateMotion() {
    if (!mIsMotioning) return;
    const float advanced = mMotionRatio + mMotionSpeed * GetScene().Time().FrameSeconds;
    mMotionRatio = mMotionSpeed > 0 && advanced < 1 ? advanced : 1;
    RefreshMotion();
}

void FrenchCardSprite::RefreshMotion() {
    if (!mIsMotioning) return;
    const float progress = Common::Toolkit::GetSmoothRatio(mMotionRatio);
    const float arc = Common::Toolkit::GetHalfLoopRatio(mMotionRatio);
    Position = Engine::Lerp(mMotionPosStart, mMotionPosTarget, progress) + mMotionOffsetMiddle * arc;
    RotationAngle = Engine::Lerp(mMotionAngleStart, mMotionAngleTarget, progress);
    if (Source) Source->RefreshCard(this);
    if (mMotionRatio >= 1) mIsMotioning = false;
}

void FrenchCardSprite::Describe(Engine::Fields<FrenchCardSprite>& fields) {
    fields.Inherit<AnySprite>();
    fields.Add("Source", &FrenchCardSprite::Source);
    fields.Add("Letters", &FrenchCardSprite::Letters);
    fields.Add("SignSprites", &FrenchCardSprite::SignSprites);
    fields.Add("AdditionalSignSprite", &FrenchCardSprite::AdditionalSignSprite);
    fields.Add("BackSprite", &FrenchCardSprite::BackSprite);
    fields.Add("BaseSprite", &FrenchCardSprite::BaseSprite);
    fields.Add("BaseShadowSprite", &FrenchCardSprite::BaseShadowSprite);
    fields.Add("ForwardContainer", &FrenchCardSprite::ForwardContainer);
    fields.Add("BackwardContainer", &FrenchCardSprite::BackwardContainer);
    fields.Add("RotationDirection", &FrenchCardSprite::RotationDirection);
    fields.Add("RotationAngle", &FrenchCardSprite::RotationAngle);
    fields.Add("Position", &FrenchCardSprite::Position);
}

void FrenchCardSprite::OnComponentIsLoading() {
    AnySprite::OnComponentIsLoading();
    mIsMotioning = false;
}

}  // namespace Corvand::Visuals
