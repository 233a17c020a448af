/*
 * Keeps the running components sorted by instance id and makes their frame calls. NoteChange only
 * appends and raises flags; Tidy does the real work later, dropping stopped components, sorting,
 * and refilling the list of each call. A walk begins with Tidy, so changes made between walks
 * count from the next one.
 */
#include "engine/Scene/RunList.h"

#include <algorithm>
#include <utility>

#include "engine/Scene/ComponentType.h"

namespace Engine {

void RunList::NoteChange(Component& component) {
    mHasChanged = true;
    if (!component.mIsRunning) return;

    mHasNewcomers |= !component.mHadFirstFrame;
    // A component that stops and restarts before the next Tidy is still listed and must not be
    // added twice.
    if (!std::exchange(component.mIsListed, true)) mComponents.push_back(&component);
}

template <class Call>
void RunList::Walk(const std::vector<Component*> RunList::*list, const Call& call) {
    Tidy();
    // The part of the list that Tidy left: what joins during the walk waits for the next.
    const std::vector<Component*>& components = this->*list;
    const std::size_t count = list == &RunList::mComponents ? mSortedCount : components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components[i];
        // One stopped earlier in this walk is still on the list.
        if (component.mIsRunning) component.Guard([&] { call(component); });
    }
}

void RunList::CallFirstFrames() {
    // If A's first call starts B, NoteChange raises the flag again, and a second round reaches B
    // while A is skipped as done.
    while (std::exchange(mHasNewcomers, false)) {
        Walk(&RunList::mComponents, [](Component& component) {
            // The mark is set even where the class has no such call, because the other calls wait
            // for it.
            const bool isFirst = !std::exchange(component.mHadFirstFrame, true);
            if (isFirst && component.GetType().Overridden().FirstFrame) component.OnFirstFrame();
        });
    }
}

void RunList::CallPhysicsStep(float seconds) {
    Walk(&RunList::mPhysicsSteppers, [seconds](Component& component) {
        // A component started after CallFirstFrames may already be listed here, but gets its first
        // frame before its first step.
        if (component.mHadFirstFrame) component.OnPhysicsStep(seconds);
    });
}

void RunList::CallFrame(float seconds) {
    Walk(&RunList::mFramers, [seconds](Component& component) {
        if (component.mHadFirstFrame) component.OnFrame(seconds);
    });
}

void RunList::CallAfterUpdate() {
    Walk(&RunList::mAfterUpdaters, [](Component& component) {
        if (component.mHadFirstFrame) component.OnAfterUpdate();
    });
}

void RunList::Tidy() {
    if (!std::exchange(mHasChanged, false)) return;

    std::erase_if(mComponents, [](Component* component) {
        component->mIsListed = component->mIsRunning;
        return !component->mIsListed;
    });
    if (!std::ranges::is_sorted(mComponents, {}, &Component::InstanceId)) {
        std::ranges::sort(mComponents, {}, &Component::InstanceId);
    }
    mSortedCount = mComponents.size();

    mPhysicsSteppers.clear();
    mFramers.clear();
    mAfterUpdaters.clear();
    for (Component* component : mComponents) {
        const ComponentType::Overrides& overrides = component->GetType().Overridden();
        if (overrides.PhysicsStep) mPhysicsSteppers.push_back(component);
        if (overrides.Frame) mFramers.push_back(component);
        if (overrides.AfterUpdate) mAfterUpdaters.push_back(component);
    }
}

}  // namespace Engine
