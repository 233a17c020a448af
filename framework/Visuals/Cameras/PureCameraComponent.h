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

    // Its neighbours among the components that have asked, and among all that the camera knows; null at the ends.

    PureCameraComponent* PrevToLateUpdate() const { return mToLateUpdate.Prev(); }
    PureCameraComponent* NextToLateUpdate() const { return mToLateUpdate.Next(); }
    PureCameraComponent* PrevToCameraLateUpdate() const { return mToCameraLateUpdate.Prev(); }
    PureCameraComponent* NextToCameraLateUpdate() const { return mToCameraLateUpdate.Next(); }

protected:
    void OnComponentIsLoading() override;
    void OnComponentIsDestroying() override;

    virtual void OnCameraIsLoaded() {}
    virtual void OnCameraIsLateUpdating() {}

    /// Puts it outside both of the camera's lists, as it is when new.
    void AwakeCamera();
    void LoadCamera();
    void DestroyCamera();

private:
    friend class PureCamera;

    Engine::Handle<PureCamera> mMainCamera;
    Common::RingLink<PureCameraComponent> mToLateUpdate{this};
    Common::RingLink<PureCameraComponent> mToCameraLateUpdate{this};
};

}  // namespace Corvand::Visuals
