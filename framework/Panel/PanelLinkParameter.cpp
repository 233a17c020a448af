/*
 * Exposes name, text and reference as fields, the reference through accessors that unwrap and wrap
 * the untyped value.
 */
#include "framework/Panel/PanelLinkParameter.h"

#include "engine/Scene/Fields.h"

namespace Corvand::Panel {

using Engine::Entity;
using Engine::Handle;

void PanelLinkParameter::Describe(Engine::Fields<PanelLinkParameter>& fields) {
    fields.Add("Name", &PanelLinkParameter::Name);
    fields.Add("ValueText", &PanelLinkParameter::ValueText);
    fields.Add("ValueObject", &PanelLinkParameter::Reference, &PanelLinkParameter::SetReference);
}

Handle<Entity> PanelLinkParameter::Reference() const {
    const auto* reference = std::any_cast<Handle<Entity>>(&ValueObject);
    // A value parsed from text reads as null here.
    return reference ? *reference : nullptr;
}

void PanelLinkParameter::SetReference(Handle<Entity> reference) {
    // Null empties the value, so a typed load falls back to the text.
    ValueObject = reference ? std::any(reference) : std::any();
}

}  // namespace Corvand::Panel
