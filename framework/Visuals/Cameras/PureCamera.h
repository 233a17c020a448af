#pragma once

#include <vector>

#include "framework/Common/RenderControl.h"
#include "framework/Visuals/Cameras/PureCameraComponent.h"
#include "framework/Visuals/Cameras/PureCameraInteractor.h"
#include "framework/Visuals/Cameras/TouchModel.h"

namespace Engine {
class Camera;
}

namespace Corvand::Visuals {

/// The framework camera, on the object of the engine's main camera. Each frame it reads the touches and offers them to
/// the interactors; after all updates it notifies the camera-bound components.
class PureCamera : public Common::LoadableComponent,
                   public Common::RenderControl,
                   public TouchModel,
                   public IPureCameraInteractorHolder {
public:
    Engine::Handle<Engine::Camera> EditorCamera;  ///< A helper for composing the scene; destroyed when play starts.
    int CameraUpdateIndex = 0;                    ///< Counts the camera's changes.
    int LatestCameraUpdateIndex = -1;             ///< What that was when all components were last notified.

    /// The singleton's camera; asking starts the application. Null without a singleton or a camera.
    static PureCamera* LoadMain();

    /// The engine camera on this object, or null.
    Engine::Camera* Camera() const;

    // Notifications. Null components and repeated requests are ignored.

    /// The components that are notified whenever the camera changes.
    void AddComponentToCameraLateUpdate(PureCameraComponent* component);
    void RemoveComponentFromCameraLateUpdate(PureCameraComponent* component);
    /// The components that the next pass notifies.
    void AddComponentToLateUpdate(PureCameraComponent* component);
    void RemoveComponentFromLateUpdate(PureCameraComponent* component);
    void AddComponentsForCameraLateUpdateToLateUpdate();
    void UpdateComponentsOnLateUpdate();
    /// The heads of those two lists, or null.
    PureCameraComponent* FirstToCameraLateUpdate() const { return mCameraRing.First(); }
    PureCameraComponent* FirstToLateUpdate() const { return mLateUpdateQueue.First(); }

    // Touch units: the screen is 1 high, with (0, 0) at its bottom left. They measure the whole screen, whatever part
    // of it the camera's viewport draws.

    /// Pixels per touch unit.
    virtual float TouchScreenRatio() const;
    /// The screen's width in touch units.
    virtual float TouchXRatio() const;
    virtual float TouchYRatio() const { return 1; }
    Engine::Rect TouchScreenRect() const { return {0, 0, TouchXRatio(), TouchYRatio()}; }
    /// What the touch shows. Orthographic: the point on the camera's own plane. Perspective: the point on the plane
    /// z = 0, where the sprites and touch zones of a 2D scene lie; the camera's position when that plane is not in
    /// sight there.
    virtual Engine::Vec3 TouchToWorldPoint(const Engine::Vec2& touchPos) const;
    /// Where the screen shows a world point, in pixels; z is its distance in front of the camera.
    virtual Engine::Vec3 WorldToScreenPoint(const Engine::Vec3& worldPos) const;
    Engine::Vec2 TouchToScreenPoint(const Engine::Vec2& touchPos) const { return touchPos * TouchScreenRatio(); }
    Engine::Vec2 TouchToScreenSize(const Engine::Vec2& touchSize) const { return touchSize * TouchScreenRatio(); }

    // The interactors, by ascending Order.

    PureCameraInteractor* FirstInteractor() const { return mInteractors.First(); }
    PureCameraInteractor* LastInteractor() const { return mInteractors.Last(); }
    /// Inserts or re-sorts it; a new one goes before those of equal order. These two throw for null.
    void AdjustInteractor(PureCameraInteractor* interactor);
    void TakeOutInteractor(PureCameraInteractor* interactor);

    /// Runs this frame's input pass now, unless it has run: for code whose per-frame step comes before the camera's.
    void UpdateInteractions() { ProcessInteractions(); }
    /// Allows the next input pass.
    void LateUpdateOnInteractions() { mIsInteractionDue = true; }

    PureCameraInteractor::ProcessingResult OnInteractorIsProcessing(PureCameraInteractor&) override {
        return PureCameraInteractor::ProcessingResult::NotHandled;
    }
    void OnInteractorIsSkipping(PureCameraInteractor&) override {}

    static void Describe(Engine::Fields<PureCamera>& fields);

protected:
    void OnComponentIsAwaking() override;
    void OnComponentIsLoading() override;
    void OnFrame(float seconds) override;
    void OnAfterUpdate() override;

    void CountCameraChange();

private:
    void ProcessInteractions();
    void CollectChain();
    void SkipChain(std::size_t begin, std::size_t end);

    mutable Engine::Handle<Engine::Camera> mCamera;
    Common::IntrusiveRing<PureCameraComponent> mCameraRing;
    Common::IntrusiveRing<PureCameraComponent> mLateUpdateQueue;
    std::vector<Engine::Handle<PureCameraComponent>> mDueComponents;  ///< Kept between passes for its memory.
    Common::IntrusiveRing<PureCameraInteractor> mInteractors;
    /// One input pass's order, apart from the list, which the interactors may change.
    std::vector<Engine::Handle<PureCameraInteractor>> mChain;
    bool mIsInteractionDue = true;
};

}  // namespace Corvand::Visuals
