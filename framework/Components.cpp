#include "framework/Components.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/ExportDataHolder.h"
#include "framework/Common/ExportDataLayer.h"
#include "framework/Common/Globals.h"
#include "framework/Common/InactivateOnReset.h"
#include "framework/Common/PlatformGlobals.h"
#include "framework/Common/RandomList.h"
#include "framework/Common/SDKService.h"
#include "framework/Services/AdvertiserManager.h"
#include "framework/Services/FBManager.h"
#include "framework/Services/ReviewManager.h"
#include "framework/Visuals/Procedural/CSGObject.h"
#include "framework/Visuals/Procedural/CSGOperator.h"
#include "framework/Visuals/Procedural/CSGOperatorObject.h"
#include "framework/Visuals/Procedural/ProceduralMesh.h"

namespace Corvand {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<Common::LoadableComponent, Common::InactivateOnReset, Common::Globals, Common::PlatformGlobals,
                 Common::RandomList, Common::ExportDataHolder, Common::ExportDataLayer>();
    registry.Add<Common::SDKService, Services::AdvertiserManager, Services::FBManager, Services::ReviewManager>();
    registry.Add<Visuals::ProceduralMesh, CSGObject, CSGOperator, Assets::CSGOperatorObject>();
}

}  // namespace Corvand
