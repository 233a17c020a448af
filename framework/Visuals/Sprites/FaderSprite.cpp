#include "framework/Visuals/Sprites/FaderSprite.h"

#include <algorithm>

#include "engine/Scene/Fields.h"

namespace Corvand::Visuals {
namespace {

/// A slow frame must not swallow the fade.
constexpr float MaxStepSeconds = 0.1f;

}  // namespace

void FaderSprite::SetIsFadeIn(bool isFadeIn) {
    // Awaking would overwrite the direction.
    AwakeComponent();
    if (isFadeIn != mIsFadeIn) Turn(isFadeIn);
}

void FaderSprite::SetFadeNow(bool isFadeIn) {
    LoadComponent();
    Turn(isFadeIn);
    mFadeValue = isFadeIn ? 1 : 0;
    SetLocalTransparency(mFadeValue);
}

void FaderSprite::Describe(Engine::Fields<FaderSprite>& fields) {
    fields.Inherit<AnySprite>();
    fields.Add("FadeInTime", &FaderSprite::FadeInTime);
    fields.Add("FadeOutTime", &FaderSprite::FadeOutTime);
    fields.Add("IsFadeInDefault", &FaderSprite::IsFadeInDefault);
    fields.AddOperation("SetIsFadeIn", &FaderSprite::SetIsFadeIn);
    fields.AddOperation("SetFadeNow", &FaderSprite::SetFadeNow);
}

void FaderSprite::OnComponentIsAwaking() {
    AnySprite::OnComponentIsAwaking();
    Turn(IsFadeInDefault);
    mFadeValue = mIsFadeIn ? 1 : 0;
}

void FaderSprite::OnFrame(float seconds) {
    const float duration = mIsFadeIn ? FadeInTime : FadeOutTime;
    const float step = duration > 0 ? std::min(seconds, MaxStepSeconds) / duration : 1;
    mFadeValue = Engine::Clamp01(mFadeValue + (mIsFadeIn ? step : -step));
    SetLocalTransparency(mFadeValue);
}

void FaderSprite::OnAfterUpdate() {
    mFadeValueUpdated = mFadeValue;
    if (mFadeValue == 0 && !mIsFadeIn) GetObject().SetActive(false);
}

void FaderSprite::Turn(bool isFadeIn) {
    mIsFadeIn = isFadeIn;
    mFadeValueUpdated.reset();
    GetObject().SetActive(true);
}

}  // namespace Corvand::Visuals
