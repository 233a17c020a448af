#pragma once

#include "framework/Panel/Panel.h"

namespace Corvand::Panel {

/// A top-level screen, and a direct child of the canvas's object. One page opens at a time: it has the active page
/// close, and waits for that. Its object is active exactly while it is visible. Events end here.
class PagePanel : public Panel {
public:
    PanelLink TransitionLayer;  ///< For a layer that covers the change of pages.

    static void Describe(Engine::Fields<PagePanel>& fields);

    std::string ToString() const override;
    PagePanel* Page() override { return this; }
    /// Dropped while another page is opening. A page always waits for the one that closes.
    void OpenPanel(bool isWaiting) override;
    void UpdateFromPanelCanvas();

protected:
    void RegisterLinks() override;
    void ProcessWaitingBeforeOpeningStatus(bool isFirst, float time) override;
    void ProcessClosingReadyStatus(bool isFirst, float time) override;
    void RefreshVisuals() override;

private:
    template <class Visit>
    void ForEachOtherPage(const Visit& visit);
    bool IsAnotherPageWithin(Statuses first, Statuses last);
};

}  // namespace Corvand::Panel
