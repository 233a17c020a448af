#pragma once

#include "framework/Common/LoadableComponent.h"

namespace Corvand::Common {

/// Keeps its object inactive, also through the loading of its components, until code activates it.
class InactivateOnReset : public Engine::Component {
protected:
    void OnCreate() override {
        GetObject().SetActive(false);
        for (auto* loadable : GetObject().GetComponents<LoadableComponent>()) loadable->IsActiveByStart = false;
    }
};

}  // namespace Corvand::Common
