#include "framework/Common/MinMaxRange.h"

#include "engine/Device/Device.h"
#include "framework/Common/RandomList.h"

namespace Corvand::Common {

void MinMaxRange::Describe(Engine::Fields<MinMaxRange>& fields) {
    fields.Add("RangeMin", &MinMaxRange::RangeMin);
    fields.Add("RangeMax", &MinMaxRange::RangeMax);
}

float MinMaxRange::Value() const {
    return Engine::Device::Current().Random().Range(RangeMin, RangeMax);
}

float MinMaxRange::GetValue(RandomList* randomList) const {
    return randomList ? randomList->Range(RangeMin, RangeMax) : Center();
}

}  // namespace Corvand::Common
