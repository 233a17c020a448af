#pragma once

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
Engine::Routine TakeScreenshot(OrthoCamera& camera, Screenshot shot);

}  // namespace Corvand::Visuals
