#pragma once

#include <array>
#include <vector>

#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

class FrenchCardSource;
class LettraSprite;

/// A playing card, as FrenchCardSource::CreateCard builds it. Its own transform stays put: the source lays its parts
/// out from Position and RotationAngle.
class FrenchCardSprite : public AnySprite {
public:
    /// The axis that the card flips about.
    enum class RotationDirections { X, Y };
    friend constexpr auto NamesOf(RotationDirections) { return std::array{"X", "Y"}; }

    Engine::Handle<FrenchCardSource> Source;
    std::vector<Engine::Handle<LettraSprite>> Letters;
    std::vector<Engine::Handle<AnySprite>> SignSprites;
    Engine::Handle<AnySprite> AdditionalSignSprite;  ///< An ace's large sign or a court card's picture.
    Engine::Handle<AnySprite> BackSprite;
    Engine::Handle<AnySprite> BaseSprite;  ///< The blank card, seen from both sides.
    Engine::Handle<AnySprite> BaseShadowSprite;
    Engine::Handle<AnySprite> ForwardContainer;   ///< Holds and fades the face.
    Engine::Handle<AnySprite> BackwardContainer;  ///< Holds and fades the back.

    RotationDirections RotationDirection = RotationDirections::X;
    float RotationAngle = 0;  ///< Degrees: 0 is face up and 180 face down.
    Engine::Vec3 Position;    ///< A negative z lifts the card off the table.

    /// Eases from the start to the target in `time` seconds, after waiting for `timeOffset`. Half-way the card is
    /// `offsetMiddle` off the straight line. Without a positive time it arrives at the first update.
    void StartMotion(float time, float timeOffset, const Engine::Vec3& posStart, const Engine::Vec3& posTarget,
                     const Engine::Vec3& offsetMiddle, float angleStart, float angleTarget);
    bool IsMotioning() const { return mIsMotioning; }
    /// Advances the motion by this frame's time. The card's owner calls it.
    void UpdateMotion();
    /// Shows the motion where it is now.
    void RefreshMotion();

    static void Describe(Engine::Fields<FrenchCardSprite>& fields);

protected:
    void OnComponentIsLoading() override;

private:
    bool mIsMotioning = false;
    Engine::Vec3 mMotionPosStart;
    Engine::Vec3 mMotionPosTarget;
    Engine::Vec3 mMotionOffsetMiddle;
    float mMotionAngleStart = 0;
    float mMotionAngleTarget = 0;
    float mMotionSpeed = 0;  ///< Ratio per second; 0 for a motion that takes no time.
    float mMotionRatio = 0;  ///< Negative while it waits.
};

}  // namespace Corvand::Visuals
