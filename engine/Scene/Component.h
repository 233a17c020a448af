#pragma once

#include <exception>
#include <functional>

#include "engine/Core/Handle.h"

namespace Engine {

class ComponentType;
class Routine;
class Scene;
class SceneObject;
class Transform;
struct Contact2D;
struct Contact3D;
template <class T>
class Fields;

/// A piece of behaviour or data on a scene object. Components are made by SceneObject::AddComponent and have a default
/// constructor, in which they have no object yet.
///
/// A component with scene settings or bindable operations lists them in `static void Describe(Fields<T>&)`; see
/// Fields.h. The engine makes the calls below only for objects in the running scene, never for templates. An exception
/// that leaves one is logged with the object's path, and the frame goes on.
class Component : public Entity {
public:
    SceneObject& GetObject() const { return *mObject; }
    Transform& GetTransform() const { return *mTransform; }
    Scene& GetScene() const;
    const ComponentType& GetType() const { return *mType; }

    /// The component's own switch; "Enabled" in scene files.
    bool IsEnabled() const { return mIsEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled on an active object of the running scene: true from OnEnable until OnDisable.
    bool IsRunning() const { return mIsRunning; }
    /// Its own destruction was requested, or its object is being destroyed. Lookups by type no longer find it.
    bool IsDoomed() const { return mIsDoomed; }

    /// Calls `action` at the start of the first frame that is `seconds` of game time later, unless this component is
    /// destroyed by then.
    void CallAfter(float seconds, std::function<void()> action);
    /// Runs the routine up to its first co_await. It ends early when the object is deactivated or destroyed.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Runs `call` the way that the engine runs this component's own calls: an exception is logged, not passed on.
    template <class Call>
    void Guard(Call&& call) {
        try {
            call();
        } catch (const std::exception& exception) {
            LogException(exception);
        }
    }

    static void Describe(Fields<Component>&) {}

protected:
    /// An editor's job: called once, outside play mode, when a template or a scene file has been read, so that meshes
    /// and colliders can be built from the fields. Copies do not get it; they inherit what it put in described fields.
    virtual void OnBake() {}

    /// The object is active for the first time. Fields from a file or an original are set by now.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, at the start of the first frame that finds the component running. The three calls below wait for it.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep(float /*seconds*/) {}
    virtual void OnFrame(float /*seconds*/) {}
    virtual void OnAfterUpdate() {}
    /// A collider of this object has begun to touch another one.
    virtual void OnContact2D(const Contact2D&) {}
    virtual void OnContact3D(const Contact3D&) {}
    /// Comes after OnDisable, and also when the object was never active. What dies in the same frame still exists.
    virtual void OnDestroy() {}

private:
    friend class ComponentType;
    friend class RunList;
    friend class Scene;
    friend class SceneObject;

    /// Makes whichever of OnCreate, OnEnable and OnDisable is due. Safe to re-enter.
    void CatchUp();
    void LogException(const std::exception& exception) const;

    SceneObject* mObject = nullptr;
    Transform* mTransform = nullptr;
    const ComponentType* mType = nullptr;
    bool mIsEnabled = true;
    bool mIsCreated = false;
    bool mIsRunning = false;
    bool mIsListed = false;
    bool mHadFirstFrame = false;
    bool mHasRoutines = false;
    bool mIsDoomed = false;
    bool mIsDestroyed = false;
};

}  // namespace Engine
