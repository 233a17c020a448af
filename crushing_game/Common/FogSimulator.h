#pragma once

#include "engine/Rendering/Camera.h"
#include "framework/Common/LoadableComponent.h"

namespace Corvand::Common {

/// Keeps a fog or backdrop layer at a height that follows the camera.
class FogSimulator : public LoadableComponent {
public:
    Engine::Handle<Engine::Camera> Camera;
    float CameraY0 = 0;  ///< Camera height at which the layer sits at MoveY0.
    float MoveY0 = 0;
    float MoveYByCamera = 0;  ///< 0 stays put, 1 moves with the camera.

    static void Describe(Engine::Fields<FogSimulator>& fields);

protected:
    void OnAfterUpdate() override;
};

}  // namespace Corvand::Common
