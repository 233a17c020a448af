#include "framework/Common/RandomList.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Utf8.h"
#include "engine/Device/Device.h"
#include "framework/Common/Globals.h"
#include "framework/Common/Toolkit/Collections.h"
#include "framework/Common/Toolkit/ValueText.h"

namespace Corvand::Common {

namespace {

constexpr int MinValuesNumber = 100;
constexpr int MaxValuesNumber = 1'000'000;

/// To 32 bits, as two's complement overflows.
int Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

void RandomList::Describe(Engine::Fields<RandomList>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("SeedDefault", &RandomList::SeedDefault);
    fields.Add("SeedLimitByDeviceID", &RandomList::SeedLimitByDeviceID);
    fields.Add("ValuesNumber", &RandomList::ValuesNumber);
}

void RandomList::OnComponentIsAwaking() {
    LoadableComponent::OnComponentIsAwaking();
    // A sequence that was loaded or drawn from before the object's activation goes on.
    if (mRandomValues.empty()) ResetRandom();
}

void RandomList::ResetRandom() {
    if (SeedLimitByDeviceID > 0) return SetScatteringSeed(DeviceSeed());
    if (SeedDefault > 0) return SetScatteringSeed(SeedDefault);
    const int limit = Wrap(std::int64_t{std::max(ValuesNumber, MinValuesNumber)} + 99999);
    SetScatteringSeed(Engine::Device::Current().Random().Range(1, limit));
}

int RandomList::DeviceSeed() const {
    std::int64_t hash = std::max(SeedDefault, 1);
    for (const char16_t unit : Engine::Utf8::ToUtf16(Engine::Device::Current().UniqueId())) {
        hash = Wrap(hash + unit + Wrap(hash * 17) % 999999);
    }
    return Wrap(hash + Globals::RandomSeedOffsetByDeviceID()) % SeedLimitByDeviceID;
}

void RandomList::SetScatteringSeed(int seedValue) {
    mSeed = seedValue;
    ValuesNumber = std::clamp(ValuesNumber, MinValuesNumber, MaxValuesNumber);
    mRandomValues.resize(ValuesNumber);

    Engine::Random& random = Engine::Device::Current().Random();
    random.Seed(seedValue);
    for (int i = 0; i < TableSize(); ++i) mRandomValues[i] = random.Range(0.0f, static_cast<float>(i % 71 + 5));
    for (int& index : mRandomIndices) index = random.Range(0, TableSize());
}

float RandomList::Range() {
    if (mRandomValues.empty()) ResetRandom();
    const auto take = [this](int& index, int step) {
        return mRandomValues[std::exchange(index, (index + step) % TableSize())];
    };
    const float a = take(mRandomIndices[0], Index1Step);
    const float b = take(mRandomIndices[1], Index2Step);
    const float c = take(mRandomIndices[2], Index3Step);
    const float mixed = a * b + c;
    return mixed <= 1 ? mixed : std::fmod(mixed, 1.0f);
}

float RandomList::Range(float min, float max) {
    return Engine::Lerp(min, max, Range());
}

int RandomList::Range(int min, int max) {
    if (min >= max) return min;
    const double size = static_cast<double>(max) - min;
    return std::min(Engine::FloorToInt(min + Range() * size), max - 1);
}

float RandomList::RangeAround(float baseValue, float range, float min, float max) {
    return Engine::Clamp(baseValue - range + 2 * range * Range(), min, max);
}

int RandomList::RangeDifferent(int min, int max, int ex1, int ex2) {
    const auto [low, high] = std::minmax(ex1, ex2);
    const bool skipsLow = low >= min && low < max;
    const bool skipsHigh = high != low && high >= min && high < max;
    const int top = max - skipsLow - skipsHigh;
    if (min >= top) return min;

    int result = Range(min, top);
    if (skipsLow && result >= low) ++result;
    if (skipsHigh && result >= high) ++result;
    return result;
}

std::vector<int> RandomList::RangeScramble(int range, int deep) {
    std::vector<int> numbers(std::max(range, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    Toolkit::ShuffleArray(numbers, deep, this);
    return numbers;
}

std::string RandomList::SaveStateString() const {
    return fmt::to_string(fmt::join(SaveStateInts(), StateSeperators));
}

std::array<int, 4> RandomList::SaveStateInts() const {
    return {mSeed, mRandomIndices[0], mRandomIndices[1], mRandomIndices[2]};
}

void RandomList::LoadState(std::string_view state) {
    const std::vector<std::string_view> pieces = Toolkit::Detail::SplitPieces(state, StateSeperators);
    int seed = 0;
    if (pieces.empty() || !Toolkit::TryParseString(pieces[0], seed)) return;
    SetScatteringSeed(seed);
    if (pieces.size() <= mRandomIndices.size()) return;
    for (std::size_t cursor = 0; cursor < mRandomIndices.size(); ++cursor) {
        if (int index = 0; Toolkit::TryParseString(pieces[cursor + 1], index)) SetCursor(cursor, index);
    }
}

void RandomList::LoadState(std::span<const int> state) {
    if (state.empty()) return;
    SetScatteringSeed(state[0]);
    if (state.size() <= mRandomIndices.size()) return;
    for (std::size_t cursor = 0; cursor < mRandomIndices.size(); ++cursor) SetCursor(cursor, state[cursor + 1]);
}

void RandomList::SetCursor(std::size_t cursor, int index) {
    mRandomIndices[cursor] = Engine::Clamp(index, 0, TableSize() - 1);
}

}  // namespace Corvand::Common
