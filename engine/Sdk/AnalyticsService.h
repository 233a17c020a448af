#pragma once

#include "engine/Device/Device.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Makes the device's analytics SDK available to a scene. A scene without this component sends no events.
class AnalyticsService : public Component {
public:
    AnalyticsSdk& Sdk() const { return Device::Current().Analytics(); }
};

}  // namespace Engine
