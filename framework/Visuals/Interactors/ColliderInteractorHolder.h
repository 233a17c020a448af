#pragma once

#include <optional>
#include <vector>

#include "engine/Scene/Layers.h"
#include "framework/Visuals/Cameras/PureCameraInteractor.h"
#include "framework/Visuals/Interactors/ColliderInteractor.h"

namespace Corvand::Visuals {

/// Placed beside a PureCameraInteractor, it turns the camera's first touch into calls on the ColliderInteractors under
/// it. The one that accepts a press or a key owns the touch until it is released or taken away.
class ColliderInteractorHolder : public Common::LoadableComponent, public IPureCameraInteractorHolder {
public:
    using ProcessingResult = PureCameraInteractor::ProcessingResult;
    using InteractorList = std::vector<ColliderInteractor*>;

    Engine::LayerMask InteractiveLayerMask;
    float InteractivePointSize = 0.1f;  ///< Radius of the probe, in world units.
    bool IsTouch1Pressed = true;
    bool IsTouch1Released = false;
    bool IsTouch1Dragged = false;
    bool IsTouch1Over = false;          ///< Reports hovering, where there is a mouse.
    std::vector<Engine::Key> KeyCodes;  ///< When one of these goes down, the interactors are asked for their keys.

    /// Those on this object and below it that are on the mask's layers, inactive ones too, in hierarchy order.
    InteractorList Interactors() { return GetInteractors(); }
    InteractorList GetInteractors();
    void RefreshInteractors() { mIsRefreshingInteractors = true; }
    void DestroyInteractors() { CancelExclusivityOnInteractor(); }

    /// Throws when the interactor owns a touch of another holder.
    void SetExclusivityOnInteractor(ColliderInteractor* interactor);
    void CancelExclusivityOnInteractor();

    /// `list` followed by the interactors at a world position, each once: exact hits and then near ones, and within
    /// each group the nearest to the camera first.
    InteractorList CollectInteractorsAround(const Engine::Vec3& position, InteractorList list = {});

    ProcessingResult OnInteractorIsProcessing(PureCameraInteractor& source) override;
    void OnInteractorIsSkipping(PureCameraInteractor&) override { CancelExclusivityOnInteractor(); }
    virtual void OnColliderInteractorIsDestroyed(ColliderInteractor& interactor);

    static void Describe(Engine::Fields<ColliderInteractorHolder>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnComponentIsDestroying() override;

private:
    struct Pass;

    Pass BeginPass(PureCamera& camera);
    static void ReportHovering(const Pass& pass);
    bool OfferKeys(const Pass& pass);
    /// None when the others are to be asked as well.
    std::optional<ProcessingResult> OfferToOwner(ColliderInteractor& owner, const Pass& pass);
    ProcessingResult OfferToThoseUnder(const Pass& pass);

    bool mIsRefreshingInteractors = true;
    std::vector<Engine::Handle<ColliderInteractor>> mInteractors;
    Engine::Handle<ColliderInteractor> mExclusiveInteractor;
};

}  // namespace Corvand::Visuals
