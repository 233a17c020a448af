/*
 * Writes a phase as text and registers its fields with the engine by name.
 */
#include "framework/Visuals/Motion/TransformMotionPhase.h"

#include <fmt/format.h>

#include "engine/Device/Device.h"

namespace Corvand::Visuals {

// The label "phase" holds the time in seconds. Interpolation is left out, so phases that differ
// only in that give the same text.
std::string TransformMotionPhase::ToString() const {
    const Engine::Culture& culture = Engine::Device::Current().Culture();
    return fmt::format("<phase:{}, r:{}, k0:{}, k1:{}> ", culture.Format(Time), culture.Format(Ratio), Key0, Key1);
}

void TransformMotionPhase::Describe(Engine::Fields<TransformMotionPhase>& fields) {
    fields.Add("Time", &TransformMotionPhase::Time);
    fields.Add("Interpolation", &TransformMotionPhase::Interpolation);
    fields.Add("Ratio", &TransformMotionPhase::Ratio);
    fields.Add("Key0", &TransformMotionPhase::Key0);
    fields.Add("Key1", &TransformMotionPhase::Key1);
}

}  // namespace Corvand::Visuals
