/*
 * Keeps delayed calls sorted by due time and routines in the order of their starts, each tied to
 * an owning component. BeginFrame raises the frame count, Advance stamps it on a routine, and
 * Resume compares the two so that a wait for the next frame cannot end in the same one. A finished
 * or stopped routine loses its owner and stays listed until DropFinishedRoutines.
 */
#include "engine/Scene/Scheduler.h"

#include <cmath>
#include <vector>

namespace Engine {

void Scheduler::CallAt(double gameTime, Component& owner, std::function<void()> action) {
    // NaN would break the map's ordering, so it counts as time 0.
    mCalls.emplace(std::isnan(gameTime) ? 0 : gameTime, DelayedCall{&owner, std::move(action)});
}

void Scheduler::BeginFrame(double gameTime) {
    ++mFrame;
    std::vector<DelayedCall> due;
    while (!mCalls.empty() && mCalls.begin()->first <= gameTime) {
        due.push_back(std::move(mCalls.extract(mCalls.begin()).mapped()));
    }
    for (const DelayedCall& call : due) {
        if (call.Owner) call.Owner->Guard(call.Action);
    }
}

void Scheduler::Start(Component& owner, Routine routine) {
    mRoutines.push_back({&owner, std::move(routine)});
    Advance(mRoutines.back());
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (RunningRoutine& routine : mRoutines) {
        if (routine.Owner == &owner) routine.Owner = nullptr;
    }
}

void Scheduler::Resume(Until moment) {
    auto routine = mRoutines.begin();
    // The count is taken beforehand, so routines started meanwhile are not visited in this pass.
    for (std::size_t left = mRoutines.size(); left > 0; --left, ++routine) {
        const bool hasWaited = moment != Until::NextFrame || routine->LastFrame != mFrame;
        if (routine->Owner && routine->Body.Awaited() == moment && hasWaited) Advance(*routine);
    }
}

void Scheduler::DropFinishedRoutines() {
    mRoutines.remove_if([](const RunningRoutine& routine) { return !routine.Owner; });
}

void Scheduler::Advance(RunningRoutine& routine) {
    routine.LastFrame = mFrame;
    routine.Owner->Guard([&] { routine.Body.Resume(); });
    if (routine.Body.IsDone()) routine.Owner = nullptr;
}

}  // namespace Engine
