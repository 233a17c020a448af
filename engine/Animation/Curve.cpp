/*
 * Reads a constant or a map of keys into one rising list, and blends between the two keys around a
 * time. Values of every kind are stored as four numbers, so flags, numbers, vectors and colours
 * share one path. At relies on two things that Read ensures: there is at least one key, and no two
 * keys share a time.
 */
#include "engine/Animation/Curve.h"

#include <algorithm>
#include <charconv>

#include "engine/Scene/Codec.h"

namespace Engine {
namespace {

bool IsFlag(const DataNode& node) {
    return node.IsScalar() && (node.AsText() == "true" || node.AsText() == "false");
}

}  // namespace

Vec4 Curve::At(float time) const {
    // Finds the first key later than the time. Between keys at 0.3 and 0.8, time 0.4 gives the
    // ratio 0.1 / 0.5 = 0.2, which the later key's easing then bends.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::Time);
    if (next == mKeys.begin()) return next->Value;
    const Key& last = *std::prev(next);
    if (next == mKeys.end()) return last.Value;
    return Lerp(last.Value, next->Value, Ease(next->Approach, (time - last.Time) / (next->Time - last.Time)));
}

void Curve::Read(const DataNode& node, const FieldReader&) {
    std::vector<Key> keys;
    // Starts at the maximum, and each list can only lower it: keys of two and three numbers make
    // it 2.
    mNumberCount = 4;
    if (node.IsMap()) {
        for (const DataNode& entry : node.AsMap()) {
            Key key = ReadMoment(entry);
            if (!keys.empty() && key.Time <= keys.back().Time) entry.Fail("the times of keys must rise");
            // A flag has no values in between, so it jumps at its time whatever easing the key
            // names.
            if (IsFlag(entry)) key.Approach = Easing::Step;
            key.Value = ReadNumbers(entry);
            keys.push_back(key);
        }
        if (keys.empty()) node.FailExpecting("at least one key");
    } else {
        keys.push_back({.Value = ReadNumbers(node)});
    }
    mKeys = std::move(keys);
}

Curve::Key Curve::ReadMoment(const DataNode& entry) {
    const std::string& text = entry.Key();
    const char* const end = text.data() + text.size();
    Key key;
    const auto [rest, failure] = std::from_chars(text.data(), end, key.Time);
    // The parser also accepts infinities and NaN, which would break the rising order that the
    // search needs.
    if (failure != std::errc() || !std::isfinite(key.Time) || key.Time < 0) {
        entry.Fail("'" + text + "' does not begin with a time from 0 on");
    }
    if (rest == end) return key;

    // The name starts after one separator, which the next line checks to be a space: "0.3 OutBack"
    // leaves " OutBack" as the rest.
    const std::optional<Easing> easing = ParseEnum<Easing>(std::string_view(rest + 1, end));
    if (*rest != ' ' || !easing) {
        std::string names;
        for (const char* name : NamesOf(Easing{})) names.append(names.empty() ? "" : ", ").append(name);
        entry.Fail("'" + text + "' names no easing; there are " + names);
    }
    key.Approach = *easing;
    return key;
}

Vec4 Curve::ReadNumbers(const DataNode& node) {
    if (IsFlag(node)) return Vec4(node.AsBool() ? 1.0f : 0.0f);
    if (node.IsList()) {
        const auto items = node.AsList();
        if (items.empty() || items.size() > 4) node.FailExpecting("one to four numbers");
        const int count = static_cast<int>(items.size());
        mNumberCount = std::min(mNumberCount, count);
        Vec4 numbers;
        for (int i = 0; i < count; ++i) numbers[i] = items[i].AsFloat();
        return numbers;
    }
    // A single number fills all four places, and a colour brings its own four, so neither lowers
    // the count.
    if (!node.AsText().starts_with('#')) return Vec4(node.AsFloat());
    Color color;
    ReadPlain(node, color);
    return color.ToVec4();
}

}  // namespace Engine
