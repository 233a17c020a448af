#pragma once

namespace Engine {

/// A part of the engine that works on all components of its kind at fixed moments of the frame, such as a physics
/// world or the renderer. Its components join it in OnEnable and leave in OnDisable. At each moment the systems are
/// called in the order in which they were added; they outlive every object.
class SceneSystem {
public:
    SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;
    virtual ~SceneSystem() = default;

    /// The frame's input has arrived; no component has been called yet.
    virtual void OnFrameBegin(float /*seconds*/) {}
    /// A fixed step, after the components' calls for it.
    virtual void OnPhysicsStep(float /*seconds*/) {}
    /// Every system has taken the fixed step.
    virtual void OnContacts() {}
    /// Once a frame, after its fixed steps if any. Game time is now `stepRatio` (0 to 1) of a step past the last one.
    virtual void OnPhysicsDone(float /*stepRatio*/) {}
    /// After the per-frame calls and the routines.
    virtual void OnAnimate(float /*seconds*/) {}
    /// After the after-update calls.
    virtual void OnBeforeDraw(float /*seconds*/) {}
    virtual void OnDraw() {}
};

}  // namespace Engine
