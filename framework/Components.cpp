#include "framework/Components.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/SDKService.h"
#include "framework/Services/FBManager.h"

namespace Corvand {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<Common::SDKService, Services::FBManager>();
}

}  // namespace Corvand
