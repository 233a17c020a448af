/*
 * Computes a ball's place in flight as a straight line plus a lift along y.
 */
#include "crushing_game/Game/TavCrusher.h"

#include "engine/Physics/Physics3D.h"
#include "engine/Scene/Fields.h"
#include "framework/Common/Toolkit/Maths.h"

namespace Tav {

// Call it only after firing: until then StartPos is an offset from the camera, and mixing it with
// the world point TargetPos gives no real place.
Engine::Vec3 TavCrusher::ArcPoint(float ratio) const {
    constexpr float ArcHeight = 0.5f;
    const Engine::Vec3 lift(0, ArcHeight * Corvand::Common::Toolkit::GetHalfLoopRatio(ratio), 0);
    return Engine::Lerp(StartPos, TargetPos, ratio) + lift;
}

void TavCrusher::Describe(Engine::Fields<TavCrusher>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("StartPos", &TavCrusher::StartPos);
    fields.Add("FlyingTime", &TavCrusher::FlyingTime);
    fields.Add("Collider", &TavCrusher::Collider);
    fields.Add("Body", &TavCrusher::Body);
}

}  // namespace Tav
