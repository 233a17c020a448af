#pragma once

#include "framework/Common/IntrusiveRing.h"
#include "framework/Common/LoadableComponent.h"

namespace Corvand::Visuals {

class PureCamera;

/// The base of components that follow the framework camera. After all per-frame updates the camera notifies them:
/// after its first frame, after each frame in which it changed, and after a frame in which they asked.
class PureCameraComponent : public Common::LoadableComponent {
public:
    /// Binds the camera when that has not happened yet, and throws when there is none. May be null outside play.
    PureCamera* MainCamera();

    /// Asks for one notification. Asked during a notification, it comes a frame later.
    void RefreshOnLateUpdate();
    void RemoveFromOnLateUpdate();

protected:
    void OnComponentIsLoading() override;
    void OnComponentIsDestroying() override;

    virtual void OnCameraIsLoaded() {}
    virtual void OnCameraIsLateUpdating() {}

    void LoadCamera();
    void DestroyCamera();

private:
    friend class PureCamera;

    Engine::Handle<PureCamera> mMainCamera;
    Common::RingLink<PureCameraComponent> mToLateUpdate{this};
    Common::RingLink<PureCameraComponent> mToCameraLateUpdate{this};
};

}  // namespace Corvand::Visuals
