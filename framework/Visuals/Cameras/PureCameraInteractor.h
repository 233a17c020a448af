#pragma once

#include "framework/Common/IntrusiveRing.h"
#include "framework/Common/LoadableComponent.h"

namespace Corvand::Visuals {

class IPureCameraInteractorHolder;
class PureCamera;

/// A place in the chain to which the camera offers each frame's input. The holder on the same object decides what to
/// do with it.
class PureCameraInteractor : public Common::LoadableComponent {
public:
    /// From Touched on, a result ends the chain. The last two have the interactor asked first in the next frame.
    enum class ProcessingResult { NotHandled, Untouched, Touched, TouchedExclusive, KeyExclusive };

    /// Lower is asked earlier. After changing it, call PureCamera::AdjustInteractor.
    int Order = 0;

    /// Null when the scene has none.
    PureCamera* MainCamera();
    bool IsExclusive() const { return mIsExclusive; }

    const Common::RingLink<PureCameraInteractor>& Node() const { return mNode; }
    bool IsLinked() const { return mNode.IsLinked(); }
    PureCameraInteractor* Next() const { return mNode.Next(); }
    PureCameraInteractor* Prev() const { return mNode.Prev(); }

    ProcessingResult ProcessInteraction();
    void SkipInteraction();

    static void Describe(Engine::Fields<PureCameraInteractor>& fields);

protected:
    void OnComponentIsAwaking() override;
    void OnComponentIsLoading() override;
    void OnComponentIsDestroying() override;

    /// Forgets the camera, which is looked for again when it is next needed.
    void AwakeCamera();
    void AwakeInteractions();
    void LoadInteraction();
    void DestroyInteraction();

private:
    friend class PureCamera;

    IPureCameraInteractorHolder* Holder() const;

    Engine::Handle<PureCamera> mMainCamera;
    Engine::Handle<Engine::Component> mHolder;
    Common::RingLink<PureCameraInteractor> mNode{this};
    bool mIsExclusive = false;
};

/// A component that answers for the PureCameraInteractor on its object.
class IPureCameraInteractorHolder {
public:
    virtual PureCameraInteractor::ProcessingResult OnInteractorIsProcessing(PureCameraInteractor& interactor) = 0;
    /// This frame's input belongs to another interactor or to the widgets. It can follow a processing in one frame.
    virtual void OnInteractorIsSkipping(PureCameraInteractor& interactor) = 0;

protected:
    ~IPureCameraInteractorHolder() = default;
};

}  // namespace Corvand::Visuals
