#pragma once

#include <vector>

#include "engine/Animation/Easing.h"
#include "engine/Core/Maths.h"

namespace Engine {

class DataNode;
struct FieldReader;

/// A flag, a number, a vector or a colour that changes over time. In a file it is one value that never changes, or
/// a map from rising times to values. A time may be followed by the easing that leads to it:
///
///     { 0: 0.5, 0.3 OutBack: 1, 0.8: [1, 2] }
class Curve {
public:
    explicit Curve(float constant = 0) : mKeys{{.Value = Vec4(constant)}} {}

    /// Holds the first value before the first key and the last one after the last.
    Vec4 At(float time) const;
    float EndTime() const { return mKeys.back().Time; }
    /// How many numbers every key gives; a single number stands for all four.
    int NumberCount() const { return mNumberCount; }

    void Read(const DataNode& node, const FieldReader& reader);

private:
    struct Key {
        float Time = 0;
        Easing Approach = Easing::Linear;
        Vec4 Value;
    };

    static Key ReadMoment(const DataNode& entry);
    Vec4 ReadNumbers(const DataNode& node);

    std::vector<Key> mKeys;  ///< Never empty.
    int mNumberCount = 4;
};

}  // namespace Engine
