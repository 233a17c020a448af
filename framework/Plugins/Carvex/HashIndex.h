#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Carvex {

/// Finds the items of a growing list by a hash. It numbers them 0, 1, 2... as they are added and keeps nothing else
/// of them, so it needs two flat arrays where a node-based map would allocate for every item.
class HashIndex {
public:
    static constexpr int None = -1;

    /// Mixes a further value into a hash.
    static uint64_t mix(uint64_t hash, uint64_t value) {
        const uint64_t product = (hash ^ value ^ (value >> 32)) * 0x9E3779B97F4A7C15;
        return product ^ (product >> 29);
    }
    static uint64_t ofAddress(const void* address) { return mix(0, reinterpret_cast<uintptr_t>(address)); }

    explicit HashIndex(size_t expectedCount = 0) {
        mEntries.reserve(expectedCount);
        rehash(expectedCount);
    }

    void add(uint64_t hash) {
        if (mEntries.size() == mBuckets.size()) rehash(mEntries.size());
        mEntries.push_back({shorten(hash), None});
        link(static_cast<int>(mEntries.size()) - 1);
    }

    /// The lowest number among the items of this hash that `matches` accepts, or None.
    template <class Predicate>
    int findFirst(uint64_t hash, Predicate matches) const {
        const uint32_t key = shorten(hash);
        int first = None;
        for (int item = mBuckets[bucketOf(key)]; item != None; item = mEntries[item].earlier) {
            if (mEntries[item].key == key && matches(item)) first = item;
        }
        return first;
    }

private:
    struct Entry {
        uint32_t key;
        int earlier;  ///< The item that came into the same bucket before this one.
    };

    static uint32_t shorten(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
    size_t bucketOf(uint32_t key) const { return key & (mBuckets.size() - 1); }

    void link(int item) {
        int& latest = mBuckets[bucketOf(mEntries[item].key)];
        mEntries[item].earlier = latest;
        latest = item;
    }

    void rehash(size_t count) {
        mBuckets.assign(std::bit_ceil(2 * count + 1), None);
        for (int item = 0; item < static_cast<int>(mEntries.size()); ++item) link(item);
    }

    std::vector<int> mBuckets;
    std::vector<Entry> mEntries;
};

}  // namespace Carvex
