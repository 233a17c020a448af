#pragma once

#include <functional>
#include <list>
#include <map>

#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace Engine {

/// The scene's delayed calls and routines.
class Scheduler {
public:
    void CallAt(double gameTime, Component& owner, std::function<void()> action);
    /// Starts a frame: makes the calls that are due, earliest first. Calls that they schedule wait for the next frame.
    void BeginFrame(double gameTime);

    void Start(Component& owner, Routine routine);
    void StopRoutinesOf(const Component& owner);
    /// Resumes the routines that wait for this moment, in the order of their starts.
    void Resume(Until moment);
    /// Frees the routines that have ended or were stopped. Not to be called from inside one.
    void DropFinishedRoutines();

private:
    struct DelayedCall {
        Handle<Component> Owner;
        std::function<void()> Action;
    };

    struct RunningRoutine {
        Component* Owner;  ///< Null once the routine is over.
        Routine Body;
        std::int64_t LastFrame = 0;
    };

    void Advance(RunningRoutine& routine);

    std::multimap<double, DelayedCall> mCalls;
    std::list<RunningRoutine> mRoutines;
    std::int64_t mFrame = 0;
};

}  // namespace Engine
