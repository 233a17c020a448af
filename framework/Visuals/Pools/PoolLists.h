#pragma once

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/Core/Error.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Log.h"

namespace Corvand::Visuals {

/// The policy of every pool. An entry is free, used, or reusing: handed back, but still playing. Requests and
/// hand-backs allocate nothing, and cost the same however large the pool is.
template <class T>
class PoolLists {
public:
    /// `noun` names an entry in messages.
    explicit PoolLists(std::string_view noun) : mNoun(noun) {}

    void AddFree(T& entry) {
        mUsedPlaces.try_emplace(&entry, NotUsed);
        mFree.push_back(&entry);
        mUsed.reserve(mFree.capacity());
        mReusing.reserve(mFree.capacity());
    }

    /// The entry that became free last; or null, and a line in the log.
    T* Take(std::string_view poolName) {
        while (!mFree.empty()) {
            T* entry = mFree.back();
            mFree.pop_back();
            if (!entry) continue;
            mUsedPlaces[entry] = mUsed.size();
            mUsed.push_back({entry, entry});
            return entry;
        }
        Engine::Log::Warning(
            fmt::format("There is no free {}:{}, reused:{}, used:{}", mNoun, poolName, mReusing.size(), mUsed.size()));
        return nullptr;
    }

    /// Throws for an entry that is not in use.
    void HandBack(T& entry) {
        const auto place = mUsedPlaces.find(&entry);
        const std::size_t index = place == mUsedPlaces.end() ? NotUsed : place->second;
        // The check of the handle refuses a newcomer at the address of an entry that was destroyed while in use.
        if (index >= mUsed.size() || mUsed[index].Entry.Get() != &entry) {
            throw Engine::Error(fmt::format("This {} is not allocated here!", mNoun));
        }
        place->second = NotUsed;
        // The used entries have no order that anyone sees, so the last one fills the gap.
        if (index + 1 < mUsed.size()) {
            mUsed[index] = mUsed.back();
            const auto moved = mUsedPlaces.find(mUsed[index].Address);
            if (moved != mUsedPlaces.end() && moved->second == mUsed.size() - 1) moved->second = index;
        }
        mUsed.pop_back();
        mReusing.push_back(&entry);
    }

    /// Frees the reusing entries that are no longer busy, the latest first, and gives each to `putAway`.
    template <class IsBusy, class PutAway>
    void Reclaim(IsBusy isBusy, PutAway putAway) {
        // Those that stay move up to the end of the walked part, in their order, and the rest is cut off once.
        const std::size_t walked = mReusing.size();
        std::size_t kept = walked;
        for (std::size_t i = walked; i-- > 0;) {
            T* entry = mReusing[i];
            if (!entry || isBusy(*entry)) {
                if (--kept != i) mReusing[kept] = mReusing[i];
                continue;
            }
            mFree.push_back(entry);
            putAway(*entry);
        }
        mReusing.erase(mReusing.begin(), mReusing.begin() + static_cast<std::ptrdiff_t>(kept));
    }

    /// What is reusing may still finish.
    void ForgetFreeAndUsed() {
        mFree.clear();
        mUsed.clear();
        mUsedPlaces.clear();
    }

private:
    static constexpr std::size_t NotUsed = std::numeric_limits<std::size_t>::max();

    struct Used {
        Engine::Handle<T> Entry;
        const T* Address;  ///< Its key in mUsedPlaces, which outlives the entry.
    };

    std::string_view mNoun;
    std::vector<Engine::Handle<T>> mFree;
    std::vector<Used> mUsed;                                ///< In no particular order.
    std::unordered_map<const T*, std::size_t> mUsedPlaces;  ///< Each entry's index in mUsed; looked up, never walked.
    std::vector<Engine::Handle<T>> mReusing;
};

}  // namespace Corvand::Visuals
