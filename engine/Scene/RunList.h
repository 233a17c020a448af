#pragma once

#include <vector>

#include "engine/Scene/Component.h"

namespace Engine {

/// The running components in the order of their creation, so that a frame costs nothing for inactive ones. Components
/// may start and stop during a walk; those that start join the next walk.
class RunList {
public:
    /// The component has started or stopped running.
    void NoteChange(Component& component);

    /// Also reaches the components that these calls start.
    void CallFirstFrames();
    void CallPhysicsStep(float seconds);
    void CallFrame(float seconds);
    void CallAfterUpdate();

    /// Forgets stopped components and sorts in new ones. Must run before a component is freed, and not during a walk.
    void Tidy();

private:
    template <class Call>
    void Walk(const std::vector<Component*> RunList::*list, const Call& call);

    std::vector<Component*> mComponents;
    std::size_t mSortedCount = 0;  ///< Those behind this many have joined since the last Tidy.
    /// Of those that the last Tidy sorted, the ones whose class has the call, so that a walk reaches no others.
    std::vector<Component*> mPhysicsSteppers;
    std::vector<Component*> mFramers;
    std::vector<Component*> mAfterUpdaters;
    bool mHasChanged = false;
    bool mHasNewcomers = false;
};

}  // namespace Engine
