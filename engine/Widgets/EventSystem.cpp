/*
 * Answers whether the pointer or a finger is on a widget from what WidgetSystem recorded, and
 * hands it these settings on enabling, so the ones enabled last hold.
 */
#include "engine/Widgets/EventSystem.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/WidgetSystem.h"

namespace Engine {

bool EventSystem::IsPointerOverWidget() {
    return WidgetSystem::Current().IsPointerOverWidget();
}

bool EventSystem::IsFingerOverWidget() {
    return WidgetSystem::Current().IsFingerOverWidget();
}

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("DragThreshold", &EventSystem::DragThreshold);
}

void EventSystem::OnEnable() {
    WidgetSystem::Current().UseSettings(*this);
}

}  // namespace Engine
