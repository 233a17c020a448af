/*
 * A pass-through panel: its hooks call the base and do nothing more, so it behaves like a plain
 * Panel until an override gains work of its own. RegisterLinks alone adds something, tying
 * ExampleLink to this panel after the base has registered the links it knows.
 */
#pragma once

#include "engine/Scene/Fields.h"
#include "framework/Panel/Panel.h"

namespace Cm {

/// The pattern to copy for a new panel: one link, and the hooks that panels most often need.
class ExamplePanel : public Corvand::Panel::Panel {
public:
    Corvand::Panel::PanelLink ExampleLink;

    static void Describe(Engine::Fields<ExamplePanel>& fields) {
        fields.Inherit<Panel>();
        fields.Add("ExampleLink", &ExamplePanel::ExampleLink);
    }

    void LoadPanel() override { Panel::LoadPanel(); }
    void OpenPanel(bool isWaiting) override { Panel::OpenPanel(isWaiting); }
    void ClosePanel(bool isWaiting) override { Panel::ClosePanel(isWaiting); }
    void OnEvent(Panel* sender, const Event* e) override { Panel::OnEvent(sender, e); }

protected:
    void RegisterLinks() override {
        Panel::RegisterLinks();
        // The panel keeps the link's address, so the link has to be a member that lives as long as
        // the panel.
        RegisterLink(&ExampleLink);
    }

    void ProcessLoadingReadyStatus(bool isFirst, float time) override {
        Panel::ProcessLoadingReadyStatus(isFirst, time);
    }
    void ProcessActiveStatus(bool isFirst, float time) override { Panel::ProcessActiveStatus(isFirst, time); }
    void RefreshLinkParameters() override { Panel::RefreshLinkParameters(); }
};

}  // namespace Cm
