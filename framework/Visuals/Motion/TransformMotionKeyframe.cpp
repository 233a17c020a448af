/*
 * Writes a keyframe as text and registers its fields with the engine by name.
 */
#include "framework/Visuals/Motion/TransformMotionKeyframe.h"

#include <fmt/format.h>

#include "engine/Device/Device.h"

namespace Corvand::Visuals {

std::string TransformMotionKeyframe::ToString() const {
    // The label "key" holds the offset, and scale comes before rotation. Transparency is formatted
    // by the device's culture, and the trailing space separates keyframes written one after
    // another.
    return fmt::format("<key:{}, scale:{}, rot:{}, t:{}> ", Engine::ToString(Offset), Engine::ToString(Scale),
                       Engine::ToString(Rotation), Engine::Device::Current().Culture().Format(Transparency));
}

void TransformMotionKeyframe::Describe(Engine::Fields<TransformMotionKeyframe>& fields) {
    fields.Add("Offset", &TransformMotionKeyframe::Offset);
    fields.Add("Rotation", &TransformMotionKeyframe::Rotation);
    fields.Add("Scale", &TransformMotionKeyframe::Scale);
    fields.Add("Transparency", &TransformMotionKeyframe::Transparency);
}

}  // namespace Corvand::Visuals
