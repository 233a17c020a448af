#pragma once

#include <deque>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/CanvasText.h"
#include "framework/Common/SDKService.h"

namespace Samples {

/// Writes out what the service hub knows, and the newest lines of the log, where the hub's work shows. The lines
/// still go on to wherever the log went before.
class HubReport : public Engine::Component {
public:
    Engine::Handle<Corvand::Common::SDKService> Hub;
    Engine::Handle<Engine::CanvasText> State;
    Engine::Handle<Engine::CanvasText> Lines;
    int LineCount = 12;

    static void Describe(Engine::Fields<HubReport>& fields) {
        fields.Add("Hub", &HubReport::Hub);
        fields.Add("State", &HubReport::State);
        fields.Add("Lines", &HubReport::Lines);
        fields.Add("LineCount", &HubReport::LineCount);
    }

protected:
    void OnEnable() override {
        mRedirection.emplace([this](Engine::Log::Level level, std::string_view line) {
            Keep(line);
            mRedirection->PassOn(level, line);
        });
    }

    void OnDisable() override { mRedirection.reset(); }

    void OnFrame(float) override {
        Show(*State, StateText(*Hub));
        Show(*Lines, fmt::format("{}", fmt::join(mLines, "\n")));
    }

private:
    void Keep(std::string_view line) {
        mLines.emplace_back(line);
        while (std::ssize(mLines) > std::max(LineCount, 0)) mLines.pop_front();
    }

    static std::string StateText(const Corvand::Common::SDKService& hub) {
        const auto yesNo = [](bool value) { return value ? "yes" : "no"; };
        return fmt::format(
            "User: {}\nAnalytics started: {}, set up: {}\nAdverts started: {}, set up: {}\n"
            "Interstitial loaded: {}, ready outside play: {}\nPlay time towards the automatic one: {:.0f} s",
            hub.UserID().empty() ? "none" : hub.UserID(), yesNo(hub.GAIsStarted()), yesNo(hub.GAIsInited()),
            yesNo(hub.VexaAdsIsStarted()), yesNo(hub.VexaAdsIsInited()), yesNo(hub.VexaAdsIsInterstitialLoaded()),
            yesNo(hub.IsInterstitialReady(false)), std::max(hub.InterstitialAdTimer(), 0.0f));
    }

    /// Leaves an unchanged text alone, so that its layout is not made again.
    static void Show(Engine::CanvasText& text, const std::string& content) {
        if (text.Text() != content) text.SetText(content);
    }

    std::deque<std::string> mLines;
    std::optional<Engine::Log::Redirection> mRedirection;
};

}  // namespace Samples
