#pragma once

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The members of a scene system, in the order of joining. They may join and leave during a walk. A member joins once
/// until it leaves.
template <class T>
class Roster {
public:
    void Join(T& member) {
        mPlaces[&member] = mMembers.size();
        mMembers.push_back(&member);
    }

    void Leave(T& member) {
        const auto place = mPlaces.find(&member);
        if (place == mPlaces.end()) return;
        mMembers[place->second] = nullptr;
        mPlaces.erase(place);
        ++mGaps;
    }

    std::size_t Size() const { return mPlaces.size(); }

    /// In the order of joining, without those that left. Good until the next Join or Leave: a walk over it must let
    /// nobody join or leave on the way.
    std::span<T* const> Members() {
        CloseGaps();
        return mMembers;
    }

    /// Also reaches those that join on the way. Walks do not nest.
    template <class Visit>
    void ForEach(const Visit& visit) {
        CloseGaps();
        for (std::size_t i = 0; i < mMembers.size(); ++i) {
            if (T* member = mMembers[i]) visit(*member);
        }
    }

private:
    /// Once per walk, so that leaving costs the same however many there are.
    void CloseGaps() {
        if (mGaps == 0) return;
        mGaps = 0;
        std::erase(mMembers, nullptr);
        for (std::size_t i = 0; i < mMembers.size(); ++i) mPlaces[mMembers[i]] = i;
    }

    std::vector<T*> mMembers;
    std::unordered_map<const T*, std::size_t> mPlaces;  ///< Each member's index in mMembers; looked up, never walked.
    std::size_t mGaps = 0;
};

}  // namespace Engine
