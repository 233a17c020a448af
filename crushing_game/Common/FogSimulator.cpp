/*
 * Sets the layer's world height from the camera's on each update and leaves x and z alone.
 */
#include "crushing_game/Common/FogSimulator.h"

#include "engine/Scene/SceneObject.h"

namespace Corvand::Common {

void FogSimulator::OnAfterUpdate() {
    if (!Camera) return;

    Engine::Vec3 position = GetTransform().Position();
    // With MoveYByCamera 0.5, a camera 3 above CameraY0 puts the layer 1.5 above MoveY0.
    position.y = (Camera->GetTransform().Position().y - CameraY0) * MoveYByCamera + MoveY0;
    GetTransform().SetPosition(position);
}

void FogSimulator::Describe(Engine::Fields<FogSimulator>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Camera", &FogSimulator::Camera);
    fields.Add("CameraY0", &FogSimulator::CameraY0);
    fields.Add("MoveY0", &FogSimulator::MoveY0);
    fields.Add("MoveYByCamera", &FogSimulator::MoveYByCamera);
}

}  // namespace Corvand::Common
