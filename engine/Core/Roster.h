#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The members of a scene system, in the order of joining. They may join and leave during a walk.
template <class T>
class Roster {
public:
    void Join(T& member) { mMembers.push_back(&member); }
    void Leave(T& member) { std::ranges::replace(mMembers, &member, nullptr); }

    /// Also reaches those that join on the way. Walks do not nest.
    template <class Visit>
    void ForEach(const Visit& visit) {
        std::erase(mMembers, nullptr);
        for (std::size_t i = 0; i < mMembers.size(); ++i) {
            if (T* member = mMembers[i]) visit(*member);
        }
    }

private:
    std::vector<T*> mMembers;
};

}  // namespace Engine
