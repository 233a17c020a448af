/*
 * Gathers the framework's component types in one place and hands them to the registry. The types
 * travel as template arguments, so the function passes no objects, and the lists are grouped by
 * area. A new component needs its declaration included here as well as an entry in a list: the
 * include alone registers nothing.
 */
#include "framework/Components.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/ExportDataHolder.h"
#include "framework/Common/ExportDataLayer.h"
#include "framework/Common/Globals.h"
#include "framework/Common/InactivateOnReset.h"
#include "framework/Common/PlatformGlobals.h"
#include "framework/Common/RandomList.h"
#include "framework/Common/SDKService.h"
#include "framework/Panel/ContentScaler.h"
#include "framework/Panel/ExamplePanel.h"
#include "framework/Panel/LayerPanel.h"
#include "framework/Panel/PanelCanvas.h"
#include "framework/Services/AdvertiserManager.h"
#include "framework/Services/FBManager.h"
#include "framework/Services/ReviewManager.h"
#include "framework/Visuals/Bezier/BezierMeshSprite.h"
#include "framework/Visuals/Cameras/AutoScreenFitter.h"
#include "framework/Visuals/Cameras/CameraFit.h"
#include "framework/Visuals/Cameras/ClearFlagsImageEffect.h"
#include "framework/Visuals/Cameras/FocusBlurCamera.h"
#include "framework/Visuals/Cameras/OrthoCamera.h"
#include "framework/Visuals/Cameras/OrthoZoomLayers.h"
#include "framework/Visuals/Cameras/PureCamera.h"
#include "framework/Visuals/Cameras/PureCameraInteractor.h"
#include "framework/Visuals/Cards/FrenchCardSource.h"
#include "framework/Visuals/Imported/ImportedRoot.h"
#include "framework/Visuals/Imported/ImportedSprite.h"
#include "framework/Visuals/Interactors/ColliderInteractorHolder.h"
#include "framework/Visuals/Meshes/Mesh2DColliderComponent.h"
#include "framework/Visuals/Meshes/MeshSprite.h"
#include "framework/Visuals/Motion/ObjectMotion.h"
#include "framework/Visuals/Pools/AudioPool.h"
#include "framework/Visuals/Pools/ParticlePool.h"
#include "framework/Visuals/Pools/ParticleSystemAutoDestroy.h"
#include "framework/Visuals/Pools/SpriteMesh.h"
#include "framework/Visuals/Pools/SpriteStock.h"
#include "framework/Visuals/Procedural/CSGObject.h"
#include "framework/Visuals/Procedural/CSGOperator.h"
#include "framework/Visuals/Procedural/CSGOperatorObject.h"
#include "framework/Visuals/Procedural/ProceduralMesh.h"
#include "framework/Visuals/Sprites/AnySprite.h"
#include "framework/Visuals/Sprites/FaderSprite.h"
#include "framework/Visuals/Sprites/LettraSprite.h"
#include "framework/Visuals/Sprites/LettraSpriteAnimator.h"
#include "framework/Visuals/Sprites/ParticleSprite.h"
#include "framework/Visuals/Sprites/PlanSprite.h"
#include "framework/Visuals/Sprites/PureSprite.h"
#include "framework/Visuals/Sprites/UImageSprite.h"
#include "framework/Visuals/Textures/AlphaJPGManager.h"
#include "framework/Visuals/Textures/AlphaJPGSprite.h"
#include "framework/Visuals/Textures/BlurSprite.h"
#include "framework/Visuals/Textures/ScreenShotMaker.h"
#include "framework/Visuals/Tools/FPSDisplay.h"
#include "framework/Visuals/Tools/PureFPS.h"
#include "framework/Visuals/Tools/RectSurface.h"
#include "framework/Visuals/Tools/SafeRectHelper.h"

namespace Corvand {

// Leaving a type out of these lists does not stop this function from compiling, so a forgotten
// entry gives no error here.
void RegisterComponents(Engine::ComponentRegistry& registry) {
    // LoadableComponent has no include of its own name; its declaration arrives through one of the
    // other headers. The same holds for ColliderInteractor, FrenchCardSprite, ImportedCommands and
    // PagePanel below, so take care when removing an include that seems to serve a single type.
    registry.Add<Common::LoadableComponent, Common::InactivateOnReset, Common::Globals, Common::PlatformGlobals,
                 Common::RandomList, Common::ExportDataHolder, Common::ExportDataLayer>();
    registry.Add<Common::SDKService, Services::AdvertiserManager, Services::FBManager, Services::ReviewManager>();
    // One call takes a whole group, so a further camera component can join this list without a
    // call of its own.
    registry
        .Add<Visuals::AutoScreenFitter, Visuals::CameraFit, Visuals::ClearFlagsImageEffect, Visuals::FocusBlurCamera,
             Visuals::OrthoCamera, Visuals::OrthoZoomLayers, Visuals::PureCamera, Visuals::PureCameraInteractor>();
    // The holder and the interactor are separate entries: naming one type in a list does not name
    // the other.
    registry.Add<Visuals::ColliderInteractor, Visuals::ColliderInteractorHolder>();
    registry.Add<Visuals::MeshSprite, Visuals::Mesh2DColliderComponent, Visuals::ObjectMotion>();
    registry.Add<Visuals::FrenchCardSource, Visuals::FrenchCardSprite>();
    // ImportedCommands is listed beside the root and the sprite although no include carries its
    // name.
    registry.Add<Visuals::ImportedRoot, Visuals::ImportedSprite, Visuals::ImportedCommands>();
    registry.Add<Visuals::AudioPool, Visuals::ParticlePool, Visuals::ParticleSystemAutoDestroy, Visuals::SpriteMesh,
                 Visuals::SpriteStock>();
    registry.Add<Visuals::AnySprite, Visuals::FaderSprite, Visuals::LettraSprite, Visuals::LettraSpriteAnimator,
                 Visuals::ParticleSprite, Visuals::PlanSprite, Visuals::PureSprite, Visuals::UImageSprite>();
    registry.Add<Visuals::AlphaJPGManager, Visuals::AlphaJPGSprite, Visuals::BlurSprite, Visuals::ScreenShotMaker>();
    // The namespace does not follow the folder: these headers all lie in Visuals/Tools, yet only
    // PureFPS is taken from Visuals and the others from Common.
    registry.Add<Common::FPSDisplay, Visuals::PureFPS, Common::RectSurface, Common::SafeRectHelper>();
    registry.Add<Visuals::BezierMeshSprite>();
    // Four types from the Procedural folder, reached in three ways: through Visuals, without a
    // qualifier, and through Assets. Copying the qualifier of a neighbour may therefore not
    // compile.
    registry.Add<Visuals::ProceduralMesh, CSGObject, CSGOperator, Assets::CSGOperatorObject>();
    // ExamplePanel is in Cm, though its header lies with the other panels. ContentScaler has a
    // static Describe that gives the names of its fields.
    registry.Add<Panel::PanelCanvas, Panel::PagePanel, Panel::LayerPanel, Panel::ContentScaler, Cm::ExamplePanel>();
}

}  // namespace Corvand
