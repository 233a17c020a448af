/*
 * Registers the settings of a group, whose Opacity and TakesPresses Canvas combines on its way
 * down the objects.
 */
#include "engine/Widgets/CanvasGroup.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("Opacity", &CanvasGroup::Opacity);
    fields.Add("IsInteractable", &CanvasGroup::IsInteractable);
    fields.Add("TakesPresses", &CanvasGroup::TakesPresses);
}

}  // namespace Engine
