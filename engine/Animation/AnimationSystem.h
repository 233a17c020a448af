#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Core/Roster.h"
#include "engine/Scene/SceneSystem.h"

namespace Engine {

/// Steps the running animators, also those that were started in this frame, so that nothing is drawn unposed.
class AnimationSystem : public SceneSystem {
public:
    Roster<Animator> Animators;

    void OnAnimate(float seconds) override {
        Animators.ForEach([seconds](Animator& animator) { animator.Guard([&] { animator.Step(seconds); }); });
    }
};

}  // namespace Engine
