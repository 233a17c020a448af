#pragma once

#include <fmt/format.h>

#include "framework/Components.h"
#include "framework/Panel/LayerPanel.h"
#include "framework/Panel/PanelCanvas.h"
#include "tests/Support/SceneTest.h"

namespace Corvand::Panel {

/// What the traced panels of a scene have done, as "Name:What" words.
struct Trace {
    std::string Words;
};

/// Notes every status that it enters, repeated entries too, and every event that it gets.
template <class Base>
class Traced : public Base {
public:
    void OnEvent(Panel* sender, const Panel::Event* e) override {
        Note((e == &Panel::cEventClosed ? "closed-" : "event-") + sender->GetObject().Name());
    }

protected:
    void ProcessDefaultStatus(bool isFirst, float time) override {
        if (isFirst) Note(Engine::EnumName(this->Status()));
        Base::ProcessDefaultStatus(isFirst, time);
    }

    void Note(std::string_view what) {
        std::string& words = this->GetScene().template Shared<Trace>().Words;
        words += fmt::format("{}{}:{}", words.empty() ? "" : " ", this->GetObject().Name(), what);
    }
};

class TracedLayer : public Traced<LayerPanel> {};

class TracedPage : public Traced<PagePanel> {
protected:
    // A page handles these two without the default processing.
    void ProcessWaitingBeforeOpeningStatus(bool isFirst, float time) override {
        if (isFirst) Note("WaitingBeforeOpening");
        PagePanel::ProcessWaitingBeforeOpeningStatus(isFirst, time);
    }
    void ProcessClosingReadyStatus(bool isFirst, float time) override {
        if (isFirst) Note("ClosingReady");
        PagePanel::ProcessClosingReadyStatus(isFirst, time);
    }
};

class PanelFixture : public Testing::SceneTest {
protected:
    /// Opens and closes in 0.25 s, which is four frames.
    static constexpr const char* Animated = "Animator: { States: Quarter }";

    PanelFixture() {
        FrameSeconds = 0.0625f;
        RegisterComponents(Scene().Components());
        Scene().Components().Add<TracedPage, TracedLayer>();
        Scene().Assets().AddFile("Animations/Quarter.yaml", R"(
            Inactive: { Loop: true, When: { IsOpening: Opening } }
            Opening: { Loop: true, Length: 0.25, Then: Active }
            Active: { Loop: true, When: { IsClosing: Closing } }
            Closing: { Loop: true, Length: 0.25, Then: Inactive })");
    }

    /// `pages` and `layers` are the items of YAML lists, and `settings` are the canvas's.
    PanelCanvas& Load(const std::string& pages, const std::string& layers = "", const std::string& settings = "") {
        LoadText(
            fmt::format("children: [{{ name: UI, Canvas: ~, PanelCanvas: {{ DefaultLayerPanels: Store, {} }},"
                        " children: [{{ name: Store, children: [{}] }}, {}] }}]",
                        settings, layers, pages));
        Canvas().LoadComponent();
        return Canvas();
    }

    PanelCanvas& Canvas() { return ComponentAt<PanelCanvas>("UI"); }
    PagePanel& Page(std::string_view name) { return Canvas().GetPageByName(name); }
    std::string TakeTrace() { return std::exchange(Scene().Shared<Trace>().Words, {}); }
};

inline auto ThrowsText(const std::string& text) {
    return testing::ThrowsMessage<Engine::Error>(testing::HasSubstr(text));
}

}  // namespace Corvand::Panel
