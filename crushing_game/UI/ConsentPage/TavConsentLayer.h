#pragma once

#include <string>

#include "framework/Panel/LayerPanel.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Tav {

/// The three consent switches and the Play button, which needs the age to be confirmed. Whatever is not set is skipped.
class TavConsentLayer : public Corvand::Panel::LayerPanel {
public:
    Engine::Handle<Engine::Toggle> SwitchForAdvertToggle;
    Engine::Handle<Engine::Toggle> SwitchForAnalyticsToggle;
    Engine::Handle<Engine::Toggle> SwitchForAgeToggle;
    Engine::Handle<Engine::Button> InfoForAdvert;
    Engine::Handle<Engine::Button> InfoForAnalytics;
    Engine::Handle<Engine::Button> InfoForAge;
    Engine::Handle<Engine::Button> InfoButton;
    Engine::Handle<Engine::Button> PlayButton;

    static void Describe(Engine::Fields<TavConsentLayer>& fields);

    void LoadButtons() { RefreshButtons(); }
    void RefreshButtons();

    void OnSwitchForAdvertIsChanged();
    void OnSwitchForAnalyticsIsChanged();
    void OnSwitchForAgeIsChanged();
    void OnPrivacyPolicyIsClicked();
    void OnServicesInfoIsClicked();
    void OnConsentInfoIsClicked();
    /// Asks for the information layer of that name, which explains one switch.
    void OnSwitchInfoIsClicked(const std::string& layer);
    void OnPlayIsClicked();
    void OnLinkIsClicked(const std::string& link);

protected:
    void ProcessLoadingStatus(bool isFirst, float time) override;
};

}  // namespace Tav
