/*
 * Keeps a component's callbacks in step with its switch, its object's activity and its
 * destruction. CatchUp compares the state that is due with the recorded one and makes the missing
 * calls, so SetEnabled merely stores the flag and leaves the rest to it. Delayed calls and
 * routines go to the scene's scheduler.
 */
#include "engine/Scene/Component.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace Engine {

Scene& Component::GetScene() const {
    return mObject->GetScene();
}

void Component::SetEnabled(bool isEnabled) {
    mIsEnabled = isEnabled;
    if (mObject) CatchUp();
}

void Component::CallAfter(float seconds, std::function<void()> action) {
    GetScene().mScheduler.CallAt(GetScene().Time().Elapsed + seconds, *this, std::move(action));
}

void Component::StartRoutine(Routine routine) {
    if (this == mTransform) throw Error(fmt::format("{}: a transform runs no routines", mObject->Path()));
    if (!mObject->IsActive() || mIsDestroyed) {
        Log::Warning(fmt::format("{}: a routine cannot start on an inactive object", mObject->Path()));
        return;
    }
    // Set before Start, because the routine runs at once and may already lead to StopRoutines.
    mHasRoutines = true;
    GetScene().mScheduler.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(mHasRoutines, false)) GetScene().mScheduler.StopRoutinesOf(*this);
}

void Component::CatchUp() {
    // Activation and destruction pass transforms over, so one that started running would never be stopped.
    if (this == mTransform) return;
    const Scene::CallScope calls(GetScene());
    const auto isAlive = [this] { return mObject->IsActive() && !mIsDestroyed; };

    if (!mIsCreated && isAlive()) {
        // Set before the callback, so that a nested CatchUp does not call OnCreate again.
        mIsCreated = true;
        Guard([this] { OnCreate(); });
    }
    // Disabling the component alone does not stop its routines.
    if (!isAlive()) StopRoutines();

    // Worked out afresh, since OnCreate may have called SetEnabled(false); both sides are then
    // false and OnEnable is not called.
    if (mIsRunning == (mIsEnabled && isAlive())) return;
    mIsRunning = !mIsRunning;
    GetScene().mRunList.NoteChange(*this);
    Guard([this] { mIsRunning ? OnEnable() : OnDisable(); });
}

void Component::LogException(const std::exception& exception) const {
    Log::Error(fmt::format("{} ({}): {}", mObject->Path(), mType->Name(), exception.what()));
}

}  // namespace Engine
