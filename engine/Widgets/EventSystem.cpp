#include "engine/Widgets/EventSystem.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/WidgetSystem.h"

namespace Engine {

bool EventSystem::IsPointerOverWidget() {
    return WidgetSystem::Current().IsPointerOverWidget();
}

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("DragThreshold", &EventSystem::DragThreshold);
}

void EventSystem::OnEnable() {
    WidgetSystem::Current().UseSettings(*this);
}

}  // namespace Engine
