/*
 * Drives a panel and its sub-panels through their statuses. A request ends in ProcessStatus, which
 * stores the status and runs its handler; the default handler does the entry work in EnterStatus
 * and then, on every step, lets ContinueStatus move on when sub-panels, ancestors and the animator
 * allow it. Steps pass their time down the tree, while events go up to the parent or, at the top,
 * to the canvas. A canvas must have taken the panel in before links are loaded, names are looked
 * up or the panel is removed.
 */
#include "framework/Panel/Panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Animation/Animator.h"
#include "engine/Core/Culture.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Common/Toolkit/Animators.h"
#include "framework/Common/Toolkit/Text.h"
#include "framework/Panel/PanelCanvas.h"

namespace Corvand::Panel {

using Engine::Error;
namespace Toolkit = Common::Toolkit;

const Panel::EventClosed Panel::cEventClosed;

std::string MakeSafeName(std::string_view name) {
    // The early return means that a second pass changes nothing: " Main Menu " gives "@main menu",
    // which comes back as it is.
    if (name.empty() || name.front() == PanelCanvas::SafeNamePrefix) return std::string(name);
    return PanelCanvas::SafeNamePrefix + Engine::Culture().ToLower(Toolkit::Trim(name));
}

void Panel::Describe(Engine::Fields<Panel>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("xLog", &Panel::xLog);
    fields.Add("xLogAll", &Panel::xLogAll);
    fields.Add("xLogStatus", &Panel::xLogStatus);
    fields.Add("xLogStatusChange", &Panel::xLogStatusChange);
    fields.Add("OrderIndex", &Panel::OrderIndex);
    fields.Add("DefinedLinks", &Panel::DefinedLinks);
    fields.Add("IsRemovingAfterInactivated", &Panel::IsRemovingAfterInactivated);
    fields.Add("IsDestroyingAfterRemoved", &Panel::IsDestroyingAfterRemoved);
    fields.Add("AnimStateOfInactive", &Panel::AnimStateOfInactive);
    fields.Add("AnimStateOfOpening", &Panel::AnimStateOfOpening);
    fields.Add("AnimStateOfActive", &Panel::AnimStateOfActive);
    fields.Add("AnimStateOfClosing", &Panel::AnimStateOfClosing);
    fields.AddOperation("OpenPanel", &Panel::OpenPanel);
    fields.AddOperation("ClosePanel", &Panel::ClosePanel);
}

void Panel::OnComponentIsLoaded() {
    LoadableComponent::OnComponentIsLoaded();
    // A negative OrderIndex leaves the object at its present place among its siblings.
    if (OrderIndex >= 0) GetTransform().SetSiblingIndex(OrderIndex);
    RegisterLinks();
    mAnimator = GetObject().GetComponent<Engine::Animator>();
    // Sets the status without running a handler, so the creation hook and the first refresh of the
    // visuals have to be called by hand. The refresh needs the animator fetched above.
    LoadStatus();
    ProcessCreatedAndInactive();
    RefreshVisuals();
}

const std::string& Panel::SafeName() const {
    // Worked out on first use and then kept, so a later change of the object's name is not
    // noticed. It does without the canvas, which lets ToString work in the error that reports a
    // missing one.
    if (mSafeName.empty()) mSafeName = MakeSafeName(GetObject().Name());
    return mSafeName;
}

PanelCanvas* Panel::PanelCanvas() const {
    return mPanelCanvas;
}

PanelCanvas& Panel::RequireCanvas() const {
    if (!mPanelCanvas) throw Error("Panel::RequireCanvas: No canvas has loaded this panel:" + ToString());
    return *PanelCanvas();
}

void Panel::OnPanelIsLoadingFromPanelCanvas(Corvand::Panel::PanelCanvas& canvas) {
    mPanelCanvas = &canvas;
}

template <class Visit>
void Panel::ForEachSubPanel(const Visit& visit) const {
    // This copy of the pointer keeps the list alive while a visit replaces mSubPanels. Sub-panels
    // added by a visit are not reached, and removed ones still are unless their handle has become
    // null.
    const PanelList panels = mSubPanels;
    for (const Engine::Handle<Panel>& panel : *panels) {
        if (panel) std::invoke(visit, *panel);
    }
}

// Requests and single steps.

void Panel::ClosePanel(bool isWaiting) {
    ChangeActiveToClosing(isWaiting);
    // Also releases a panel that an earlier waiting request left at WaitingBeforeClosing.
    if (!isWaiting) ChangeWaitingBeforeClosingToClosing();
}

// Drops a panel that rests at LoadingReady or ClosingReady. In any other status, Loading included,
// it does nothing.
void Panel::InactivePanel() {
    ChangeLoadingReadyToInactive();
    ChangeClosingReadyToInactive();
}

void Panel::ChangeInactiveToLoading(bool isOpening, bool isWaitingBeforeOpening) {
    // A plain load stops at LoadingReady, a waiting open goes on to WaitingBeforeOpening, and an
    // open without waiting goes straight to Opening.
    const Statuses after = !isOpening ? LoadingReady : isWaitingBeforeOpening ? WaitingBeforeOpening : Opening;
    if (IsLoading()) {
        // A load under way is not restarted, it just gets a new goal, and the latest request wins:
        // a plain load asked for during Loading replaces an earlier open. At LoadingReady the step
        // below acts on the new goal at once.
        mStatusAfterLoading = after;
        return ProcessStatus(0);
    }
    // A panel that has finished closing gets one step to reach Inactive, so that it can be opened
    // again in the same call. If it does not end up there, for example because an ancestor is
    // still closing, the request is dropped.
    if (mStatus == ClosingReady) ProcessStatus(0);
    if (mStatus != Inactive) return;
    mStatusAfterLoading = after;
    ProcessStatus(Loading, 0);
}

void Panel::ChangeLoadingReadyToInactive() {
    if (mStatus == LoadingReady) BecomeInactive();
}

void Panel::ChangeLoadingReadyToOpening(bool isWaiting) {
    Change(LoadingReady, isWaiting ? WaitingBeforeOpening : Opening);
}

void Panel::ChangeClosingReadyToInactive() {
    if (mStatus == ClosingReady) BecomeInactive();
}

void Panel::ChangeAllToInactive() {
    // Goes straight to Inactive from whatever status, so the Closing handler is skipped and no
    // EventClosed is sent from here.
    ForEachSubPanel(&Panel::ChangeAllToInactive);
    BecomeInactive();
}

void Panel::ChangeAllToRemoving() {
    // IsRemoving covers Destroying too, so a removal cannot pull a panel back from there.
    if (!IsRemoving()) ProcessStatus(Removing, 0);
}

void Panel::ChangeAllToDestroying() {
    if (mStatus != Destroying) ProcessStatus(Destroying, 0);
}

void Panel::Change(Statuses from, Statuses to) {
    if (mStatus == from) ProcessStatus(to, 0);
}

void Panel::BecomeInactive() {
    ProcessStatus(Inactive, 0);
    // Change checks the status again, because the inactive handler may already have started a new
    // load.
    if (IsRemovingAfterInactivated) Change(Inactive, Removing);
}

// The dispatcher and the work that all panels share.

void Panel::ProcessStatus(Statuses newStatus, float time) {
    bool isFirst = newStatus != mStatus;
    // Stored before the handler runs, so nested requests and the checks of other panels see the
    // new status.
    mStatus = newStatus;
    do {
        const Statuses current = mStatus;
        if (isFirst && xLog) WriteLog(fmt::format("ProcessStatus: status:{}", Engine::EnumName(current)));
        // The time is handed out once. If a step of 0.02 ends Loading, its handler gets 0.02 and
        // the handlers that follow in this loop get 0, so no time is counted twice.
        CallHandler(current, isFirst, std::exchange(time, 0.0f));
        // Compares where the handler ended with where it began, so the loop stops when a status is
        // left as it was found.
        isFirst = mStatus != current;
    } while (isFirst);
}

void Panel::CallHandler(Statuses status, bool isFirst, float time) {
    switch (status) {
        // ProcessInactiveStatus stands for the entry alone and takes no arguments, so later steps
        // go to the default handler directly.
        case Inactive: return isFirst ? ProcessInactiveStatus() : ProcessDefaultStatus(false, time);
        case Loading: return ProcessLoadingStatus(isFirst, time);
        case LoadingReady: return ProcessLoadingReadyStatus(isFirst, time);
        case WaitingBeforeOpening: return ProcessWaitingBeforeOpeningStatus(isFirst, time);
        case Opening: return ProcessOpeningStatus(isFirst, time);
        case OpeningReady: return ProcessOpeningReadyStatus(isFirst, time);
        case Active: return ProcessActiveStatus(isFirst, time);
        case WaitingBeforeClosing: return ProcessWaitingBeforeClosingStatus(isFirst, time);
        case Closing: return ProcessClosingStatus(isFirst, time);
        case ClosingReady: return ProcessClosingReadyStatus(isFirst, time);
        case Removing: return ProcessRemovingStatus(isFirst, time);
        case Destroying: return ProcessDestroyingStatus(isFirst, time);
    }
    ProcessDefaultStatus(isFirst, time);
}

void Panel::ProcessSubPanels(float time) {
    ForEachSubPanel([time](Panel& panel) { panel.ProcessFromParentPanel(time); });
}

void Panel::ProcessDefaultStatus(bool isFirst, float time) {
    // Gives the animator the new status before the entry's work takes the sub-panels along; the
    // refresh at the end covers a status reached meanwhile.
    if (isFirst) RefreshVisuals();
    // The entry's work can change the status; the step that follows still belongs to this one.
    const Statuses status = mStatus;
    if (isFirst) EnterStatus(status);
    ContinueStatus(status, isFirst, time);
    RefreshVisuals();
}

void Panel::EnterStatus(Statuses status) {
    switch (status) {
        case Inactive: ForEachSubPanel(&Panel::ChangeAllToInactive); return ProcessSubPanels(0);
        case Loading:
            for (PanelLink* link : mRegisteredLinks) {
                // Links that are not loaded by their owner are passed over. With one that is, a
                // panel without a canvas throws here.
                if (link->IsLoadedByOwner) RequireCanvas().ConstructPanel(link);
            }
            // Sub-panels are just loaded at this point; opening them is left to OpenSubPanels.
            return ForEachSubPanel([](Panel& panel) { panel.ChangeInactiveToLoading(false, false); });
        case Opening: return OpenSubPanels();
        case Active: return ForEachSubPanel(&Panel::ChangeOpeningReadyToActive);
        // Active sub-panels wait together with this panel, and the entry into Closing lets them
        // go.
        case WaitingBeforeClosing: return ForEachSubPanel([](Panel& panel) { panel.ChangeActiveToClosing(true); });
        case Closing:
            // Two passes: the sub-panels that were Active close before those that were waiting.
            ForEachSubPanel([](Panel& panel) { panel.ChangeActiveToClosing(false); });
            return ForEachSubPanel(&Panel::ChangeWaitingBeforeClosingToClosing);
        case Removing:
            // The sub-panels are removed before the canvas is told to release this panel.
            ForEachSubPanel(&Panel::ChangeAllToRemoving);
            ProcessSubPanels(0);
            return RequireCanvas().ReleasePanel(this);
        case Destroying:
            ForEachSubPanel(&Panel::ChangeAllToRemoving);
            return RequireCanvas().SetPanelToBeDestroyed(this);
        default: return;
    }
}

void Panel::OpenSubPanels() {
    for (const PanelLink* link : mRegisteredLinks) {
        // A panel opened here has left LoadingReady, so the pass over all sub-panels below does
        // not open it a second time.
        if (link->IsLoadedByOwner && link->IsLinkedPanel()) link->LinkedPanel().ChangeLoadingReadyToOpening(false);
    }
    // Two passes, as in Closing: the loaded sub-panels open before the waiting ones.
    ForEachSubPanel([](Panel& panel) { panel.ChangeLoadingReadyToOpening(false); });
    ForEachSubPanel(&Panel::ChangeWaitingBeforeOpeningToOpening);
}

void Panel::ContinueStatus(Statuses status, bool isFirst, float time) {
    // Relies on the order of the enum: Inactive, Removing and Destroying lie outside the range.
    // The sub-panels step first, so the checks below see what this step did to them.
    if (status >= Loading && status <= ClosingReady) ProcessSubPanels(time);
    switch (status) {
        // The moves out of Loading, Opening and Closing are made whatever the entry's work or the sub-panels did to
        // this panel's status meanwhile; only LoadingReady and OpeningReady check that they are still in force.
        case Loading:
            if (!CheckIfAnySubPanelIsLoading()) ProcessStatus(LoadingReady, 0);
            return;
        case LoadingReady:
            // After a plain load the goal is LoadingReady itself, and the panel rests here until a
            // request sets another.
            if (mStatusAfterLoading != LoadingReady) Change(LoadingReady, mStatusAfterLoading);
            return;
        case Opening:
            if (CheckIfAnySubPanelIsOpening()) return;
            // Right after the entry the animator may still be in its inactive state. Without the
            // second check Opening would end before its animation had begun.
            if (CheckIfAnimating(AnimStateOfOpening) || CheckIfAnimating(AnimStateOfInactive)) return;
            return ProcessStatus(OpeningReady, 0);
        case OpeningReady:
            // Holds the panel until no ancestor is still on its way to OpeningReady, so a
            // sub-panel does not become Active ahead of its parents.
            if (!CheckIfParentPanelIsOpeningAndNotReady()) ChangeOpeningReadyToActive();
            return;
        case Closing:
            if (CheckIfAnySubPanelIsClosing()) return;
            // As in Opening, the state being left counts too, here the active one.
            if (CheckIfAnimating(AnimStateOfClosing) || CheckIfAnimating(AnimStateOfActive)) return;
            // Sent while the status is still Closing, so receivers run before the work of
            // ClosingReady.
            SendEventToParent(&cEventClosed);
            return ProcessStatus(ClosingReady, 0);
        case ClosingReady:
            if (!CheckIfParentPanelIsClosingAndNotReady()) ChangeClosingReadyToInactive();
            return;
        case Removing:
            // On entry EnterStatus has already stepped the sub-panels.
            if (!isFirst) ProcessSubPanels(0);
            // Uses ProcessStatus rather than BecomeInactive, which would send a panel with
            // IsRemovingAfterInactivated back to Removing without end.
            return IsDestroyingAfterRemoved ? ChangeAllToDestroying() : ProcessStatus(Inactive, 0);
        default: return;
    }
}

// The tree.

bool Panel::Contains(const Panel& panel) const {
    // Climbs from `panel` through its parents until it meets this one or runs out of them.
    return &panel == this || (panel.ParentPanel() && Contains(*panel.ParentPanel()));
}

PagePanel* Panel::Page() {
    // Climbs until a PagePanel answers with itself; a branch that hangs under no page gives null.
    return mParentPanel ? mParentPanel->Page() : nullptr;
}

bool Panel::AddSubPanel(Panel* panel) {
    if (!panel || IsRemoving()) return false;
    // The name may be held by another sub-panel or by a page, as the lookup covers both. The
    // result is then true although `panel` has not been added, so a caller who needs to know must
    // check ParentPanel.
    if (panel->ParentPanel() == this || IsPanelByName(panel->SafeName())) return true;
    // Keeps the tree free of cycles, in which Contains and the walks over ancestors would not end.
    if (panel->Contains(*this)) return false;

    if (Panel* formerParent = panel->ParentPanel()) formerParent->RemoveSubPanel(panel);
    // Changes a copy and then swaps it in, since a walk further up the call stack may still be
    // using the old list.
    auto panels = *mSubPanels;
    panels.emplace_back(panel);
    mSubPanels = std::make_shared<PanelList::element_type>(std::move(panels));
    panel->mParentPanel = this;
    return true;
}

bool Panel::RemoveSubPanel(Panel* panel) {
    if (!panel || panel->ParentPanel() != this || panel->SafeName().empty()) return false;

    auto panels = *mSubPanels;
    // Handles whose panel is gone are cleared out on the way.
    std::erase_if(panels, [panel](const Engine::Handle<Panel>& held) { return !held || held.Get() == panel; });
    mSubPanels = std::make_shared<PanelList::element_type>(std::move(panels));
    panel->mParentPanel = nullptr;
    return true;
}

void Panel::RemoveSubPanels() {
    // The list is emptied and every parent cleared before the first panel goes inactive. The
    // handlers that then run find no parent here and no half-emptied list.
    const PanelList panels = std::exchange(mSubPanels, std::make_shared<PanelList::element_type>());
    for (const Engine::Handle<Panel>& panel : *panels) {
        if (panel) panel->mParentPanel = nullptr;
    }
    for (const Engine::Handle<Panel>& panel : *panels) {
        if (panel) panel->ChangeAllToInactive();
    }
}

Panel* Panel::FindPanelByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    const std::string_view safeName = RequireCanvas().GetSafeName(name);
    for (const Engine::Handle<Panel>& panel : *mSubPanels) {
        if (panel && panel->SafeName() == safeName) return panel.Get();
    }
    // A direct sub-panel wins over a page of the same name. Deeper sub-panels are not searched.
    return RequireCanvas().FindPageByName(safeName);
}

Panel& Panel::GetPanelByName(std::string_view name) const {
    if (name.empty()) throw Error("Panel::GetPanelByName(): Invalid name used!");
    if (Panel* panel = FindPanelByName(name)) return *panel;
    throw Error(
        "PanelCanvas::GetPanelByName(): There is no page in the canvas or a children panel loaded by the name under "
        "the current panel:" +
        MakeSafeName(name) + ", panel:" + ToString());
}

bool Panel::CheckIfAnySubPanelIsLoading() const {
    // A link under construction may not have a sub-panel to ask yet, so the links are checked as
    // well as the tree.
    return std::ranges::any_of(mRegisteredLinks, &PanelLink::IsConstructing) || IsAnyDescendantWithin(Loading, Loading);
}

bool Panel::CheckIfParentPanelIsWaitingBeforeOpening() const {
    return IsAnyAncestorWithin(WaitingBeforeOpening, WaitingBeforeOpening);
}

bool Panel::CheckIfParentPanelIsWaitingBeforeClosing() const {
    return IsAnyAncestorWithin(WaitingBeforeClosing, WaitingBeforeClosing);
}

bool Panel::IsAnyDescendantWithin(Statuses first, Statuses last) const {
    // Stops at the first match at any depth and skips null handles. Both ends of the range count.
    return std::ranges::any_of(*mSubPanels, [=](const Engine::Handle<Panel>& panel) {
        return panel && (panel->IsWithin(first, last) || panel->IsAnyDescendantWithin(first, last));
    });
}

bool Panel::IsAnyAncestorWithin(Statuses first, Statuses last) const {
    // Starts at the parent, so this panel's own status has no say.
    for (const Panel* ancestor = ParentPanel(); ancestor; ancestor = ancestor->ParentPanel()) {
        if (ancestor->IsWithin(first, last)) return true;
    }
    return false;
}

// Links and events.

void Panel::RegisterLinks() {
    // Taken by reference because mRegisteredLinks keeps the addresses; if the vector moved its
    // elements later, those pointers would dangle.
    for (PanelLink& link : DefinedLinks) RegisterLink(&link);
}

void Panel::RegisterLink(PanelLink* link) {
    // Registering a link twice with the same panel changes nothing, while a link that belongs to
    // another panel throws below.
    if (!link || link->Owner() == this) return;
    if (link->Owner()) {
        throw Error("Panel::RegisterLink(): This link is already registered:" + link->ToString() +
                    ", panel:" + ToString());
    }
    mRegisteredLinks.push_back(link);
    link->OnPanelLinkIsRegistered(this);
}

void Panel::SetLinkParameters(const PanelLink* link) {
    mLinkParametersByName.clear();
    // Null just clears the parameters, without a call to RefreshLinkParameters.
    if (!link) return;
    for (const PanelLinkParameter& parameter : link->Parameters) {
        // Names that differ only in case or outer blanks share a key, and the last one wins:
        // "Level" and " level " both end up under "@level".
        mLinkParametersByName[MakeSafeName(parameter.Name)] = parameter;
    }
    RefreshLinkParameters();
}

PanelLinkParameter* Panel::GetLinkParameter(std::string_view name) {
    const auto found = mLinkParametersByName.find(MakeSafeName(name));
    // Points into the panel's own map, so the result is good until SetLinkParameters clears it.
    return name.empty() || found == mLinkParametersByName.end() ? nullptr : &found->second;
}

void Panel::SendEventToParent(const Event* e) {
    if (mParentPanel) {
        // Goes up one level. The base OnEvent does nothing, so an event travels further only if an
        // override sends it on.
        mParentPanel->OnEvent(this, e);
    } else {
        RequireCanvas().OnEventFromPanel(this, e);
    }
}

// The animator.

Engine::Animator* Panel::Animator() const {
    return mAnimator;
}

Engine::Animator* Panel::RunningAnimator() const {
    // An animator that is not running counts as none, so no parameters are set on it.
    return mAnimator && mAnimator->IsRunning() ? Animator() : nullptr;
}

bool Panel::CheckIfAnimating(const std::string& stateName) const {
    // An empty state name turns the wait for that state off.
    return !stateName.empty() && Toolkit::IsAnimatorPlaying(RunningAnimator(), stateName);
}

void Panel::RefreshVisuals() {
    if (mAnimator) RefreshAnimator();
}

void Panel::RefreshDefaultAnimator() {
    Engine::Animator* animator = RunningAnimator();
    if (!animator) return;
    // The resting statuses borrow from their neighbours: OpeningReady and WaitingBeforeClosing
    // show as active, WaitingBeforeOpening and ClosingReady as inactive.
    animator->SetBool("IsInactive", IsInactiveForAnimation());
    animator->SetBool("IsOpening", IsOpeningForAnimation());
    animator->SetBool("IsClosing", IsClosingForAnimation());
    animator->SetBool("IsActive", IsActiveForAnimation());
}

// Texts.

std::string Panel::ToString() const {
    return fmt::format("Panel:{}, status:{}, anim:{}, hy:{}", SafeName(), Engine::EnumName(mStatus), AnimationText(),
                       HierarchyPath());
}

std::string Panel::AnimationText() const {
    Engine::Animator* animator = RunningAnimator();
    if (!animator) return "disabled";

    const Engine::AnimatorState state = animator->CurrentState();
    const bool isKnown = state.Name == AnimStateOfOpening || state.Name == AnimStateOfInactive ||
                         state.Name == AnimStateOfActive || state.Name == AnimStateOfClosing;
    // A state without length shows 0 rather than dividing by zero.
    const float progress = state.Length > 0 ? state.NormalizedTime / state.Length : 0;
    return fmt::format("{}{}|L:{}|T:{}", isKnown ? state.Name : "AnimatorState",
                       Toolkit::IsAnimatorPlaying(animator, "") ? "" : "|STOP", Engine::Log::BoolText(state.IsLooping),
                       Engine::Device::Current().Culture().Format(progress));
}

void Panel::WriteLog(std::string_view text) const {
    const Engine::Device& device = Engine::Device::Current();
    std::string seconds = device.Culture().FormatFixed(device.RealTime(), 3);
    // Drops the zero before the point: "0.512" becomes ".512", and "12.300" stays.
    if (seconds.starts_with('0')) seconds.erase(0, 1);
    Engine::Log::Info(fmt::format("LOG:{}: Panel:{}: {}", seconds, ToString(), text));
}

}  // namespace Corvand::Panel
