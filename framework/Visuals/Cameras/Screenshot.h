#pragma once

#include <memory>
#include <string>

#include "engine/Core/Geometry.h"
#include "engine/Core/Handle.h"
#include "engine/Scene/Routine.h"

namespace Engine {
class SceneObject;
}

namespace Corvand::Visuals {

class OrthoCamera;

/// What OrthoCamera::MakeScreenshot was asked for.
struct Screenshot {
    std::string FilePath;
    bool IsRenderingOnAllCameras = false;
    Engine::Handle<Engine::SceneObject> ExclusiveObject;
    bool IsFittingAllExclusiveSprites = false;
    int SuperSize = 1;
    Engine::Rect ViewRect;
};

/// Arranges the scene, writes the picture and puts the scene back. To be started on `camera`, which so outlives it.
/// It owns `request` until it ends, and first waits for the routine that owns `earlier`: it would otherwise take that
/// one's arrangement for the scene to put back.
Engine::Routine TakeScreenshot(OrthoCamera& camera, std::shared_ptr<const Screenshot> request,
                               std::weak_ptr<const Screenshot> earlier);

}  // namespace Corvand::Visuals
