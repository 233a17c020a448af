#include "framework/Common/Toolkit/Animators.h"

#include "engine/Animation/Animator.h"

namespace Corvand::Common::Toolkit {

bool IsAnimatorPlaying(const Engine::Animator* animator, std::string_view stateName) {
    if (!animator) return false;
    const Engine::AnimatorState state = animator->CurrentState();
    if (!stateName.empty() && state.Name != stateName) return false;
    // An animator without states stands at 0 for ever, and nobody should wait for that.
    return state.IsLooping || (state.Length > 0 && state.NormalizedTime <= 1);
}

}  // namespace Corvand::Common::Toolkit
