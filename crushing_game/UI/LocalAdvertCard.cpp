/*
 * Each frame passes a tap on to the advertising, then copies its state to the card and the
 * progress bar.
 */
#include "crushing_game/UI/LocalAdvertCard.h"

#include "engine/Device/Device.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/Slider.h"

namespace Tav {

void LocalAdvertCard::Describe(Engine::Fields<LocalAdvertCard>& fields) {
    fields.Add("Card", &LocalAdvertCard::Card);
    fields.Add("Progress", &LocalAdvertCard::Progress);
}

void LocalAdvertCard::OnFrame(float) {
    Engine::Device& device = Engine::Device::Current();
    Engine::LocalAdvertising& advertising = device.Advertising();
    if (device.Input().AdvertisementButton().WentUp) advertising.Close();

    // This comes after the tap, so that it reads the state that Close leaves. Card has to be set,
    // while Progress may be left out.
    Card->SetActive(advertising.IsShowing());
    if (Progress) Progress->SetValue(Engine::Clamp01(advertising.SecondsShown() / advertising.Duration));
}

}  // namespace Tav
