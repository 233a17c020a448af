#include "engine/Scene/RunList.h"

#include <algorithm>
#include <utility>

#include "engine/Scene/ComponentType.h"

namespace Engine {

void RunList::NoteChange(Component& component) {
    mHasChanged = true;
    if (!component.mIsRunning) return;

    mHasNewcomers |= !component.mHadFirstFrame;
    if (!std::exchange(component.mIsListed, true)) mComponents.push_back(&component);
}

template <class Call>
void RunList::Walk(const Call& call) {
    Tidy();
    for (std::size_t i = 0; i < mSortedCount; ++i) {
        Component& component = *mComponents[i];
        if (component.mIsRunning) component.Guard([&] { call(component); });
    }
}

void RunList::CallFirstFrames() {
    while (std::exchange(mHasNewcomers, false)) {
        Walk([](Component& component) {
            const bool isFirst = !std::exchange(component.mHadFirstFrame, true);
            if (isFirst && component.GetType().Overridden().FirstFrame) component.OnFirstFrame();
        });
    }
}

void RunList::CallPhysicsStep(float seconds) {
    Walk([seconds](Component& component) {
        if (component.mHadFirstFrame && component.GetType().Overridden().PhysicsStep) component.OnPhysicsStep(seconds);
    });
}

void RunList::CallFrame(float seconds) {
    Walk([seconds](Component& component) {
        if (component.mHadFirstFrame && component.GetType().Overridden().Frame) component.OnFrame(seconds);
    });
}

void RunList::CallAfterUpdate() {
    Walk([](Component& component) {
        if (component.mHadFirstFrame && component.GetType().Overridden().AfterUpdate) component.OnAfterUpdate();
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
}

}  // namespace Engine
