#pragma once

#include <array>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/EnumNames.h"
#include "framework/Common/LoadableComponent.h"

namespace Corvand::Common {

/// Reproducible random numbers. A seed fills a table, and each draw mixes the entries under three cursors of different
/// strides, so four integers are enough to save a sequence and go on with it later.
class RandomList : public LoadableComponent {
public:
    static constexpr int Index1Step = 1;
    static constexpr int Index2Step = 7;
    static constexpr int Index3Step = 23;

    int SeedDefault = 0;          ///< A fixed seed when positive; with device seeding, the start of the hash.
    int SeedLimitByDeviceID = 0;  ///< When positive, the seed comes from the device's identifier and lies below this.
    int ValuesNumber = 10000;     ///< The size of the table; from 100 to a million.

    /// Derives the seed from the settings and starts afresh.
    void ResetRandom();
    /// Starts afresh from that seed. It re-seeds the device's shared generator too.
    void SetScatteringSeed(int seedValue);

    /// From 0 to 1, both included.
    float Range();
    float Range(float min, float max);
    /// From `min` up to, but without, `max`; `min` when that is not below `max`.
    int Range(int min, int max);
    /// Within `range` of the base value, then limited to min..max.
    float RangeAround(float baseValue, float range, float min, float max);
    /// Like Range, but neither `ex1` nor `ex2`; `min` when nothing else is left.
    int RangeDifferent(int min, int max, int ex1, int ex2);
    /// The integers from 0 up to `range`, shuffled in `deep` passes.
    std::vector<int> RangeScramble(int range, int deep);

    /// -1 for an empty list.
    template <class List>
    int RangeIndex(const List& items) {
        return std::empty(items) ? -1 : Range(0, static_cast<int>(std::size(items)));
    }
    template <std::ranges::random_access_range List>
    auto Range(const List& items, std::ranges::range_value_t<List> defaultValue) {
        const int index = RangeIndex(items);
        return index < 0 ? defaultValue : std::begin(items)[index];
    }
    template <Engine::NamedEnum E>
    E RangeEnum() {
        constexpr auto entries = Engine::EnumEntries<E>();
        return entries[RangeIndex(entries)].Value;
    }

    /// The seed and the three cursors: "560,17,9512,3".
    std::string SaveStateString() const;
    std::array<int, 4> SaveStateInts() const;
    /// Takes what it can read: a seed alone starts afresh. Cursors are limited to the table.
    void LoadState(std::string_view state);
    void LoadState(std::span<const int> state);

    static void Describe(Engine::Fields<RandomList>& fields);

protected:
    void OnComponentIsAwaking() override;

private:
    static constexpr std::string_view StateSeperators = ",";

    int DeviceSeed() const;
    int TableSize() const { return static_cast<int>(mRandomValues.size()); }
    void SetCursor(std::size_t cursor, int index);

    int mSeed = 0;
    std::vector<float> mRandomValues;
    std::array<int, 3> mRandomIndices{};
};

}  // namespace Corvand::Common
