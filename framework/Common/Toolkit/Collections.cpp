/*
 * Picks the index pairs to exchange and leaves the exchange itself to a callback, so the loop
 * needs no knowledge of the container.
 */
#include "framework/Common/Toolkit/Collections.h"

#include "engine/Device/Device.h"
#include "framework/Common/RandomList.h"

namespace Corvand::Common::Toolkit::Detail {

void Shuffle(int count, int deep, RandomList* randomList, const std::function<void(int, int)>& exchange) {
    if (count < 2) return;
    const auto draw = [randomList](int min, int max) {
        return randomList ? randomList->Range(min, max) : Engine::Device::Current().Random().Range(min, max);
    };
    // Even passes move every item; odd ones exchange random pairs.
    for (int pass = 0; pass < deep; ++pass) {
        const bool isEven = pass % 2 == 0;
        for (int j = 0; j < count; ++j) {
            const int a = isEven ? j : draw(0, count);
            // The offset starts at 1 and stays below count, so b differs from j: with count 5, j 3
            // and offset 4, b is 7 % 5 = 2.
            const int b = isEven ? (j + draw(1, count - 1)) % count : draw(0, count);
            if (a != b) exchange(a, b);
        }
    }
}

}  // namespace Corvand::Common::Toolkit::Detail
