#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/Core/Error.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Log.h"

namespace Corvand::Visuals {

/// The policy of every pool. An entry is free, used, or reusing: handed back, but still playing. Requests and
/// hand-backs allocate nothing.
template <class T>
class PoolLists {
public:
    /// `noun` names an entry in messages.
    explicit PoolLists(std::string_view noun) : mNoun(noun) {}

    void AddFree(T& entry) {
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
            mUsed.push_back(entry);
            return entry;
        }
        Engine::Log::Warning(
            fmt::format("There is no free {}:{}, reused:{}, used:{}", mNoun, poolName, mReusing.size(), mUsed.size()));
        return nullptr;
    }

    /// Throws for an entry that is not in use.
    void HandBack(T& entry) {
        const auto used = std::ranges::find(mUsed, &entry, &Engine::Handle<T>::Get);
        if (used == mUsed.end()) throw Engine::Error(fmt::format("This {} is not allocated here!", mNoun));
        mUsed.erase(used);
        mReusing.push_back(&entry);
    }

    /// Frees the reusing entries that are no longer busy, the latest first, and gives each to `putAway`.
    template <class IsBusy, class PutAway>
    void Reclaim(IsBusy isBusy, PutAway putAway) {
        for (std::size_t i = mReusing.size(); i-- > 0;) {
            T* entry = mReusing[i];
            if (!entry || isBusy(*entry)) continue;
            mReusing.erase(mReusing.begin() + i);
            mFree.push_back(entry);
            putAway(*entry);
        }
    }

    /// What is reusing may still finish.
    void ForgetFreeAndUsed() {
        mFree.clear();
        mUsed.clear();
    }

private:
    std::string_view mNoun;
    std::vector<Engine::Handle<T>> mFree;
    std::vector<Engine::Handle<T>> mUsed;
    std::vector<Engine::Handle<T>> mReusing;
};

}  // namespace Corvand::Visuals
