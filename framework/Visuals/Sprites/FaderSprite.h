#pragma once

#include <optional>

#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

/// Fades itself in or out, and switches its object off once it has faded out.
class FaderSprite : public AnySprite {
public:
    float FadeInTime = 1;  ///< Seconds for a whole fade; 0 or less is at once.
    float FadeOutTime = 1;
    bool IsFadeInDefault = false;

    /// The direction.
    bool IsFadeIn() const { return mIsFadeIn; }
    bool IsFadeOut() const { return !mIsFadeIn; }
    void SetIsFadeIn(bool isFadeIn);
    void SetIsFadeOut(bool isFadeOut) { SetIsFadeIn(!isFadeOut); }

    /// These tell what the last frame showed, so both are false from a change of direction until that frame's end.
    bool IsFadedIn() const { return mFadeValueUpdated == 1.0f; }
    bool IsFadedOut() const { return mFadeValueUpdated == 0.0f; }
    /// True once the fade in the present direction has completed, and false while it runs.
    bool IsFading() const { return mIsFadeIn ? IsFadedIn() : IsFadedOut(); }

    /// Jumps to the end of a fade.
    void SetFadeNow(bool isFadeIn);
    void SetIsFadedIn(bool isFadedIn) { SetFadeNow(isFadedIn); }
    void SetIsFadedOut(bool isFadedOut) { SetFadeNow(!isFadedOut); }

    static void Describe(Engine::Fields<FaderSprite>& fields);

protected:
    void OnComponentIsAwaking() override;
    void OnFrame(float seconds) override;
    void OnAfterUpdate() override;

private:
    void Turn(bool isFadeIn);

    bool mIsFadeIn = false;
    float mFadeValue = 0;
    std::optional<float> mFadeValueUpdated;
};

}  // namespace Corvand::Visuals
