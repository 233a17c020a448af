/*
 * Drives two kinds of motion: one component sends an object motion to its end and back by a timer
 * that keeps setting itself, and the other loads keyframes for a sprite and advances them on every
 * frame.
 */
#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Visuals/Motion/ObjectMotion.h"
#include "framework/Visuals/Motion/TransformMotion.h"

namespace Samples {

/// Sends its object's motion forth and back, with a rest at each end.
class Shuttle : public Engine::Component {
protected:
    void OnFirstFrame() override { Send(true); }

private:
    static constexpr float RestSeconds = 0.5f;

    void Send(bool isToEnd) {
        using namespace Corvand::Visuals;
        auto& motion = GetObject().GetOrAddComponent<ObjectMotion>();
        motion.StartProgress(isToEnd ? States::End : States::Start);
        // The motion's time is read at each send, so a change counts from the next one. A motion
        // of 2 seconds turns round after 2.5.
        CallAfter(motion.GeneralMotionTime + RestSeconds, [this, isToEnd] { Send(!isToEnd); });
    }
};

/// Plays keyframes on its object's sprite.
class KeyframePlayer : public Engine::Component {
public:
    Corvand::Visuals::TransformMotion Motion;

    static void Describe(Engine::Fields<KeyframePlayer>& fields) { fields.Add("Motion", &KeyframePlayer::Motion); }

protected:
    void OnFirstFrame() override {
        // The motion gets its sprite before it is started.
        Motion.Load(GetObject().GetComponent<Corvand::Visuals::AnySprite>());
        Motion.StartMotion();
    }

    void OnFrame(float) override { Motion.UpdateMotion(); }
};

}  // namespace Samples
