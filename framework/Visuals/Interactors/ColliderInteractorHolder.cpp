/*
 * Turns one frame's touch, hover and key input into hook calls on interactors, and remembers at
 * most one of them as the owner of the touch. The input is gathered into a Pass; then the
 * preparing hooks run, hovering is reported, keys are offered, the owner is asked, and last come
 * the interactors under the touch. Ownership is stored on both sides, here and in the interactor,
 * so it has to be set and cleared through the methods that change the two together. The interactor
 * list is cached, and RefreshInteractors only marks it for rebuilding at the next query.
 */
#include "framework/Visuals/Interactors/ColliderInteractorHolder.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Device/Device.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Scene/Scene.h"
#include "framework/Visuals/Cameras/PureCamera.h"

namespace Corvand::Visuals {

using ProcessingResult = ColliderInteractorHolder::ProcessingResult;
using InteractorList = ColliderInteractorHolder::InteractorList;

namespace {

bool WentDown(Engine::Key key) {
    return Engine::Device::Current().Input().Button(key).WentDown;
}

bool Contains(const InteractorList& list, const ColliderInteractor* interactor) {
    return std::ranges::find(list, interactor) != list.end();
}

/// For membership tests alone: looked up, never walked.
using InteractorSet = std::unordered_set<const ColliderInteractor*>;

}  // namespace

/// One frame's input. The lists are its own, so hooks may create and destroy interactors while they are walked.
struct ColliderInteractorHolder::Pass {
    bool IsPress = false;
    bool IsRelease = false;
    bool IsDrag = false;
    // Holds in each frame with the touch down when both press and release are listened to. It
    // keeps such a frame active, so that the owner is not cancelled between the two.
    bool IsHeldTillRelease = false;
    bool IsOverChecking = false;
    bool IsKeyDown = false;
    Engine::Vec3 Position;
    InteractorList Under;
    InteractorList All;

    // The list also holds inactive interactors, so activity is tested right before each call and
    // an object that an earlier hook switched off is passed over.
    void CallActive(void (ColliderInteractor::*hook)()) const {
        for (ColliderInteractor* interactor : All) {
            if (interactor->GetObject().IsActive()) (interactor->*hook)();
        }
    }
};

void ColliderInteractorHolder::Describe(Engine::Fields<ColliderInteractorHolder>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("InteractiveLayerMask", &ColliderInteractorHolder::InteractiveLayerMask);
    fields.Add("InteractivePointSize", &ColliderInteractorHolder::InteractivePointSize);
    fields.Add("IsTouch1Pressed", &ColliderInteractorHolder::IsTouch1Pressed);
    fields.Add("IsTouch1Released", &ColliderInteractorHolder::IsTouch1Released);
    fields.Add("IsTouch1Dragged", &ColliderInteractorHolder::IsTouch1Dragged);
    fields.Add("IsTouch1Over", &ColliderInteractorHolder::IsTouch1Over);
    fields.Add("KeyCodes", &ColliderInteractorHolder::KeyCodes);
}

InteractorList ColliderInteractorHolder::GetInteractors() {
    if (std::exchange(mIsRefreshingInteractors, false)) {
        mInteractors.clear();
        for (auto* interactor : GetObject().GetComponentsInTree<ColliderInteractor>(Engine::Search::IncludeInactive)) {
            if (InteractiveLayerMask.Contains(interactor->GetObject().Layer())) mInteractors.push_back(interactor);
        }
    }
    // One that was moved elsewhere and destroyed there has not told this holder.
    InteractorList living(mInteractors.begin(), mInteractors.end());
    std::erase(living, nullptr);
    return living;
}

// The previous owner is told of its loss first, even when it is the same interactor. The field is
// set after TakeExclusivity, so a throw there leaves this holder without an owner.
void ColliderInteractorHolder::SetExclusivityOnInteractor(ColliderInteractor* interactor) {
    CancelExclusivityOnInteractor();
    if (!interactor) return;
    interactor->TakeExclusivity(*this);
    mExclusiveInteractor = interactor;
    interactor->OnColliderInteractorHolderIsSettingOfExclusivity(*this);
}

void ColliderInteractorHolder::CancelExclusivityOnInteractor() {
    // The field is emptied before the hooks run, so a hook that calls back into this holder finds
    // no owner and cannot be cancelled twice.
    ColliderInteractor* owner = std::exchange(mExclusiveInteractor, nullptr);
    if (owner) owner->LoseExclusivity(*this);
}

InteractorList ColliderInteractorHolder::CollectInteractorsAround(const Engine::Vec3& position, InteractorList list) {
    auto colliders =
        GetScene().System<Engine::Physics2D>().OverlapCircle(position, InteractivePointSize, InteractiveLayerMask);
    Common::Toolkit::OrderComponentsInZ(colliders, true);

    InteractorSet tested;
    InteractorList secondary;
    for (const Engine::Collider2D* collider : colliders) {
        auto* interactor = collider->GetObject().IsActive() ? LoadComponent<ColliderInteractor>(collider) : nullptr;
        // An object with both a circle and a polygon can turn up twice among the colliders; it is
        // tested once, at the place of its frontmost collider.
        if (!interactor || !tested.insert(interactor).second) continue;
        const ColliderInteractor::Hit hit = interactor->TestHit(position, InteractivePointSize);
        if (hit == ColliderInteractor::Hit::Primary) list.push_back(interactor);
        if (hit == ColliderInteractor::Hit::Secondary) secondary.push_back(interactor);
    }
    // Near hits go behind all exact ones, whatever their depth: an exact hit at the back is asked
    // before a near one in front.
    list.insert(list.end(), secondary.begin(), secondary.end());
    return list;
}

ProcessingResult ColliderInteractorHolder::OnInteractorIsProcessing(PureCameraInteractor& source) {
    if (!source.MainCamera()) return ProcessingResult::NotHandled;
    const Pass pass = BeginPass(*source.MainCamera());
    pass.CallActive(&ColliderInteractor::OnColliderInteractorIsPreparingToNextInteraction);
    if (pass.IsOverChecking) ReportHovering(pass);

    // Hovering alone counts as activity unless both press and release are listened to. With only
    // IsTouch1Pressed set, the frame after a press is already inactive if the touch is just held,
    // so ownership ends there.
    const bool isActive = pass.IsPress || pass.IsRelease || pass.IsDrag || pass.IsHeldTillRelease ||
                          (pass.IsOverChecking && !(IsTouch1Pressed && IsTouch1Released));
    if (!isActive && !pass.IsKeyDown) {
        CancelExclusivityOnInteractor();
        return ProcessingResult::Untouched;
    }
    if (pass.IsKeyDown && OfferKeys(pass)) return ProcessingResult::TouchedExclusive;
    // An empty result means that the owner left the event to others; the walk over those under the
    // touch may then come to the owner again.
    const auto result = mExclusiveInteractor ? OfferToOwner(*mExclusiveInteractor, pass) : std::nullopt;
    return result ? *result : OfferToThoseUnder(pass);
}

// Only forgets the owner. The interactor has already cleared its own side in DestroyHolder, and no
// cancelling hooks are called on it.
void ColliderInteractorHolder::OnColliderInteractorIsDestroyed(ColliderInteractor& interactor) {
    if (mExclusiveInteractor == &interactor) mExclusiveInteractor = nullptr;
}

void ColliderInteractorHolder::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    RefreshInteractors();
}

void ColliderInteractorHolder::OnComponentIsDestroying() {
    DestroyInteractors();
    LoadableComponent::OnComponentIsDestroying();
}

ColliderInteractorHolder::Pass ColliderInteractorHolder::BeginPass(PureCamera& camera) {
    const Engine::Vec3 position = camera.TouchToWorldPoint(camera.Touch1Pos());
    return {.IsPress = IsTouch1Pressed && camera.Touch1DownIsHappened(),
            .IsRelease = IsTouch1Released && camera.Touch1UpIsHappened(),
            .IsDrag = IsTouch1Dragged && camera.Touch1IsDown(),
            .IsHeldTillRelease = IsTouch1Pressed && IsTouch1Released && camera.Touch1IsDown(),
            .IsOverChecking = IsTouch1Over && !camera.IsTouch(),
            .IsKeyDown = std::ranges::any_of(KeyCodes, WentDown),
            .Position = position,
            .Under = CollectInteractorsAround(position),
            .All = Interactors()};
}

void ColliderInteractorHolder::ReportHovering(const Pass& pass) {
    pass.CallActive(&ColliderInteractor::OnColliderInteractorIsBeforeOverChecking);
    int level = 0;
    // If three interactors answer true, false and true, they are given the levels 0, 1 and 1. In a
    // frame where a key goes down they are told that they are not over, yet with a level of 0 or
    // more.
    for (ColliderInteractor* interactor : pass.Under) {
        if (interactor->OnColliderInteractorIsOverOn(pass.Position, !pass.IsKeyDown, level)) ++level;
    }
    const InteractorSet under(pass.Under.begin(), pass.Under.end());
    for (ColliderInteractor* interactor : pass.All) {
        // Inactive interactors get this call as well, unlike the hooks before and after the check.
        if (!under.contains(interactor)) interactor->OnColliderInteractorIsOverOn(pass.Position, false, -1);
    }
    pass.CallActive(&ColliderInteractor::OnColliderInteractorIsAfterOverChecking);
}

bool ColliderInteractorHolder::OfferKeys(const Pass& pass) {
    for (ColliderInteractor* interactor : pass.All) {
        // Walking by index and copying the key keeps the loop valid if the hook changes the
        // interactor's KeyCodes.
        for (std::size_t i = 0; i < interactor->KeyCodes.size(); ++i) {
            const Engine::Key key = interactor->KeyCodes[i];
            if (WentDown(key) && interactor->GetObject().IsActive() && interactor->OnColliderInteractorIsKeyDown(key)) {
                SetExclusivityOnInteractor(interactor);
                return true;
            }
        }
    }
    return false;
}

// The owner hears of drags and releases outside its shape too, but of a press only inside it.
std::optional<ProcessingResult> ColliderInteractorHolder::OfferToOwner(ColliderInteractor& owner, const Pass& pass) {
    const bool isInside = Contains(pass.Under, &owner);
    if (isInside && pass.IsPress && owner.OnColliderInteractorIsPressedOn(pass.Position)) {
        return ProcessingResult::TouchedExclusive;
    }
    if (pass.IsRelease) {
        const bool isUsed = owner.OnColliderInteractorIsReleasedOn(pass.Position, isInside);
        // A release outside ends the ownership whether it was used or not, and nobody else is
        // asked. One that is declined inside falls through, with the ownership still in place, so
        // that others may use it.
        if (isUsed || !isInside) {
            CancelExclusivityOnInteractor();
            return isUsed ? ProcessingResult::Touched : ProcessingResult::Untouched;
        }
    }
    const bool isDragged = pass.IsDrag && owner.OnColliderInteractorIsDraggingOn(pass.Position, isInside);
    if (isDragged || (isInside && pass.IsHeldTillRelease)) return ProcessingResult::TouchedExclusive;
    return std::nullopt;
}

ProcessingResult ColliderInteractorHolder::OfferToThoseUnder(const Pass& pass) {
    for (ColliderInteractor* interactor : pass.Under) {
        if (pass.IsPress && interactor->OnColliderInteractorIsPressedOn(pass.Position)) {
            SetExclusivityOnInteractor(interactor);
            return ProcessingResult::TouchedExclusive;
        }
        // A release or a drag used here gives no ownership, so the next frame asks everyone under
        // the touch afresh.
        if ((pass.IsRelease && interactor->OnColliderInteractorIsReleasedOn(pass.Position, true)) ||
            (pass.IsDrag && interactor->OnColliderInteractorIsDraggingOn(pass.Position, true))) {
            return ProcessingResult::Touched;
        }
    }
    return ProcessingResult::Untouched;
}

}  // namespace Corvand::Visuals
