#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Common/LoadableComponent.h"
#include "framework/Panel/PanelLink.h"

namespace Engine {
class Animator;
}

namespace Corvand::Panel {

class PagePanel;
class PanelCanvas;

/// Base of every piece of user interface. A panel loads, opens, closes and is removed through twelve statuses, takes
/// its sub-panels along, and waits for them and for its animator. Requests run at once, nested in their caller; one
/// that does not fit the status is ignored. docs/panels.md tells the whole story.
class Panel : public Common::LoadableComponent {
public:
    enum class Statuses {
        Inactive,
        Loading,
        LoadingReady,
        WaitingBeforeOpening,
        Opening,
        OpeningReady,
        Active,
        WaitingBeforeClosing,
        Closing,
        ClosingReady,
        Removing,
        Destroying,
    };
    using enum Statuses;
    friend constexpr auto NamesOf(Statuses) {
        return std::array{"Inactive", "Loading",      "LoadingReady", "WaitingBeforeOpening",
                          "Opening",  "OpeningReady", "Active",       "WaitingBeforeClosing",
                          "Closing",  "ClosingReady", "Removing",     "Destroying"};
    }

    /// Base of what panels send to their parents.
    struct Event {
        virtual ~Event() = default;
    };
    /// The event as a T, or null when it is of another class.
    template <std::derived_from<Event> T>
    static const T* EventAs(const Event* e) {
        return dynamic_cast<const T*>(e);
    }
    /// Sent when a panel's Closing ends.
    struct EventClosed : Event {};
    static const EventClosed cEventClosed;

    /// Never changed once it is handed out, so it can be walked while sub-panels come and go.
    using PanelList = std::shared_ptr<const std::vector<Engine::Handle<Panel>>>;

    bool xLog = false;  ///< Logs every status that is entered.
    bool xLogAll = false;
    bool xLogStatus = false;
    bool xLogStatusChange = false;
    int OrderIndex = -1;                  ///< Place among sibling panels; negative ones come first.
    std::vector<PanelLink> DefinedLinks;  ///< Registered at load, and not to be resized afterwards.
    bool IsRemovingAfterInactivated = false;
    bool IsDestroyingAfterRemoved = false;  ///< The canvas sets it on the copies that it makes.
    std::string AnimStateOfInactive = "Inactive";
    std::string AnimStateOfOpening = "Opening";
    std::string AnimStateOfActive = "Active";
    std::string AnimStateOfClosing = "Closing";

    static void Describe(Engine::Fields<Panel>& fields);

    virtual std::string ToString() const;
    const std::string& SafeName() const;
    Engine::Animator* Animator() const;
    /// Null until a canvas has taken the panel in; RequireCanvas throws instead.
    Corvand::Panel::PanelCanvas* PanelCanvas() const;
    Corvand::Panel::PanelCanvas& RequireCanvas() const;
    void OnPanelIsLoadingFromPanelCanvas(Corvand::Panel::PanelCanvas& canvas);

    // Status.

    Statuses Status() const { return mStatus; }
    bool IsInactive() const { return mStatus == Inactive || IsRemoving(); }
    virtual bool IsInvisible() const { return IsInactive(); }
    virtual bool IsVisible() const { return IsWithin(Opening, ClosingReady); }
    bool IsLoading() const { return IsWithin(Loading, LoadingReady); }
    bool IsWaitingBeforeOpening() const { return mStatus == WaitingBeforeOpening; }
    bool IsOpening() const { return IsWithin(WaitingBeforeOpening, OpeningReady); }
    /// On the way to OpeningReady, and not there yet.
    bool IsOpeningReady() const { return IsWithin(WaitingBeforeOpening, Opening); }
    bool IsActive() const { return mStatus == Active; }
    bool IsWaitingBeforeClosing() const { return mStatus == WaitingBeforeClosing; }
    bool IsClosing() const { return IsWithin(WaitingBeforeClosing, ClosingReady); }
    bool IsClosingReady() const { return mStatus == ClosingReady; }
    bool IsRemoving() const { return IsWithin(Removing, Destroying); }

    /// Exactly one of these four holds. They feed the animator's IsInactive, IsOpening, IsActive and IsClosing.
    virtual bool IsInactiveForAnimation() const { return !IsWithin(Opening, Closing); }
    virtual bool IsOpeningForAnimation() const { return mStatus == Opening; }
    virtual bool IsActiveForAnimation() const { return IsWithin(OpeningReady, WaitingBeforeClosing); }
    virtual bool IsClosingForAnimation() const { return mStatus == Closing; }

    // Requests. A waiting panel stops before Opening or Closing until its parent gets there.

    virtual void LoadPanel() { ChangeInactiveToLoading(false, false); }
    virtual void OpenPanel(bool isWaiting) { ChangeInactiveToLoading(true, isWaiting); }
    virtual void ClosePanel(bool isWaiting);
    virtual void InactivePanel();
    virtual void RemovePanel() { ChangeAllToRemoving(); }

    /// Runs the handler of `newStatus`, and then that of every status that the handlers move to. A status reached by a
    /// nested call is entered again by each outer one, so first-entry work must bear being repeated.
    virtual void ProcessStatus(Statuses newStatus, float time);
    void ProcessStatus(float time) { ProcessStatus(mStatus, time); }
    void ProcessFromParentPanel(float time) { ProcessStatus(time); }
    void ProcessSubPanels(float time);
    /// Inactive, without a handler.
    void LoadStatus() { mStatus = Inactive; }

    // Single steps; each does nothing unless the panel is in the status that it names first.

    void ChangeInactiveToLoading(bool isOpening, bool isWaitingBeforeOpening);
    void ChangeLoadingReadyToInactive();
    void ChangeLoadingReadyToOpening(bool isWaiting);
    void ChangeWaitingBeforeOpeningToOpening() { Change(WaitingBeforeOpening, Opening); }
    void ChangeOpeningReadyToActive() { Change(OpeningReady, Active); }
    void ChangeActiveToClosing(bool isWaiting) { Change(Active, isWaiting ? WaitingBeforeClosing : Closing); }
    void ChangeWaitingBeforeClosingToClosing() { Change(WaitingBeforeClosing, Closing); }
    void ChangeClosingReadyToInactive();
    /// The sub-panels first, depth first.
    void ChangeAllToInactive();
    void ChangeAllToRemoving();
    void ChangeAllToDestroying();

    // The tree.

    Panel* ParentPanel() const { return mParentPanel.Get(); }
    /// `panel` is this one or a sub-panel of it at any depth.
    bool Contains(const Panel& panel) const;
    virtual PagePanel* Page();
    template <class T>
    T* GetPage() {
        return dynamic_cast<T*>(Page());
    }
    /// In the order of adding.
    PanelList SubPanels() const { return mSubPanels; }
    /// False for null, for a panel that contains this one, and while this one is being removed. A name that is taken
    /// changes nothing.
    bool AddSubPanel(Panel* panel);
    bool RemoveSubPanel(Panel* panel);
    /// Also makes them inactive.
    void RemoveSubPanels();
    /// The sub-panel of that name, or else the page, or else null; GetPanelByName throws instead.
    Panel* FindPanelByName(std::string_view name) const;
    bool IsPanelByName(std::string_view name) const { return FindPanelByName(name) != nullptr; }
    Panel& GetPanelByName(std::string_view name) const;

    bool CheckIfAnySubPanelIsLoading() const;
    bool CheckIfAnySubPanelIsOpening() const { return IsAnyDescendantWithin(WaitingBeforeOpening, Opening); }
    bool CheckIfAnySubPanelIsClosing() const { return IsAnyDescendantWithin(Closing, Closing); }
    bool CheckIfParentPanelIsOpeningAndNotReady() const { return IsAnyAncestorWithin(WaitingBeforeOpening, Opening); }
    bool CheckIfParentPanelIsClosingAndNotReady() const { return IsAnyAncestorWithin(WaitingBeforeClosing, Closing); }
    bool CheckIfParentPanelIsWaitingBeforeOpening() const;
    bool CheckIfParentPanelIsWaitingBeforeClosing() const;
    bool CheckIfAnimating(const std::string& stateName) const;

    // Links and events.

    /// The link must be part of this panel, which keeps its address.
    void RegisterLink(PanelLink* link);
    void SetLinkParameters(const PanelLink* link);
    PanelLinkParameter* GetLinkParameter(std::string_view name);
    /// Leaves `value` as it is when the parameter is missing or does not read as a T.
    template <class T>
    void LoadParameter(std::string_view name, T& value) {
        if (PanelLinkParameter* parameter = GetLinkParameter(name)) parameter->Load(value);
    }

    /// Returns when every receiver has had the event.
    void SendEventToParent(const Event* e);
    virtual void OnEvent(Panel* /*sender*/, const Event* /*e*/) {}

protected:
    Panel() = default;

    void OnComponentIsLoaded() override;

    /// An override calls the base and then registers its own link fields.
    virtual void RegisterLinks();
    virtual void RefreshLinkParameters() {}
    virtual void RefreshVisuals();
    virtual void RefreshAnimator() { RefreshDefaultAnimator(); }
    void RefreshDefaultAnimator();

    // The handlers: `isFirst` on entering the status, `time` in seconds. An override calls the base after its own work.

    virtual void ProcessCreatedAndInactive() {}
    virtual void ProcessInactiveStatus() { ProcessDefaultStatus(true, 0); }
    virtual void ProcessLoadingStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessLoadingReadyStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessWaitingBeforeOpeningStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessOpeningStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessOpeningReadyStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessActiveStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessWaitingBeforeClosingStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessClosingStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessClosingReadyStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessRemovingStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessDestroyingStatus(bool isFirst, float time) { ProcessDefaultStatus(isFirst, time); }
    virtual void ProcessDefaultStatus(bool isFirst, float time);

private:
    bool IsWithin(Statuses first, Statuses last) const { return mStatus >= first && mStatus <= last; }
    bool IsAnyDescendantWithin(Statuses first, Statuses last) const;
    bool IsAnyAncestorWithin(Statuses first, Statuses last) const;
    template <class Visit>
    void ForEachSubPanel(const Visit& visit) const;

    void Change(Statuses from, Statuses to);
    void BecomeInactive();
    void CallHandler(Statuses status, bool isFirst, float time);
    void EnterStatus(Statuses status);
    void ContinueStatus(Statuses status, bool isFirst, float time);
    void OpenSubPanels();

    Engine::Animator* RunningAnimator() const;
    std::string AnimationText() const;
    void WriteLog(std::string_view text) const;

    mutable std::string mSafeName;
    Engine::Handle<Corvand::Panel::PanelCanvas> mPanelCanvas;
    Engine::Handle<Engine::Animator> mAnimator;
    Statuses mStatus = Inactive;
    Statuses mStatusAfterLoading = LoadingReady;
    Engine::Handle<Panel> mParentPanel;
    PanelList mSubPanels = std::make_shared<PanelList::element_type>();
    std::vector<PanelLink*> mRegisteredLinks;
    std::map<std::string, PanelLinkParameter, std::less<>> mLinkParametersByName;
};

/// The form in which panel names are compared: "@" and the name trimmed, in lower case. An empty name, and one that
/// begins with "@", stay as they are. PanelCanvas::GetSafeName keeps its results.
std::string MakeSafeName(std::string_view name);

}  // namespace Corvand::Panel
