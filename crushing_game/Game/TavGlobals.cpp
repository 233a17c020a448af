/*
 * Gives the shared globals and preferences their game-specific types, and keeps the fullscreen
 * preference in step with the device. The getters rely on LoadPrefs having installed the Tav
 * types.
 */
#include "crushing_game/Game/TavGlobals.h"

#include "engine/Device/Device.h"

namespace Tav {

namespace {

template <class Derived, class Base>
Derived* Narrow(Base* object) {
    // Null stays null, but an object of another type throws std::bad_cast, because the cast is to
    // a reference.
    return object ? &dynamic_cast<Derived&>(*object) : nullptr;
}

}  // namespace

TavGlobals* TavGlobals::Singleton() {
    return Narrow<TavGlobals>(Globals::Singleton());
}

TavGlobalsPrefs* TavGlobals::GlobalsPrefs() const {
    return Narrow<TavGlobalsPrefs>(Globals::GlobalsPrefs());
}

TavUserPrefs* TavGlobals::UserPrefs() const {
    return Narrow<TavUserPrefs>(Globals::UserPrefs());
}

TavUserPrefs* TavGlobals::LastUserPrefs() {
    return Narrow<TavUserPrefs>(Globals::LastUserPrefs());
}

TavUserPrefs* TavGlobals::GetUserPrefs(std::string_view user) {
    return Narrow<TavUserPrefs>(Globals::GetUserPrefs(user));
}

void TavGlobals::LoadPrefs() {
    Globals::LoadPrefs();
    // Set after the base class has loaded, so that the Tav objects are the ones that remain.
    SetGlobalsPrefs(std::make_unique<TavGlobalsPrefs>());
    SetUserPrefs(std::make_unique<TavUserPrefs>());
}

void TavGlobals::OnComponentIsLoaded() {
    Globals::OnComponentIsLoaded();
    mIsGameJustStarted = true;
    // At the first start the screen stays as it is: a window on a desktop, whatever the preference's default.
    ApplyFullscreen(LastUserPrefs()->GetBool("IsFullscreen", Engine::Device::Current().IsFullScreen()));
}

void TavGlobals::ApplyFullscreen(bool isFullscreen) {
    Engine::Device& device = Engine::Device::Current();
    if (isFullscreen != device.IsFullScreen()) device.SetFullScreen(isFullscreen);
    // Stores what the device reports rather than what was asked for, so a refused switch is not
    // remembered as done.
    LastUserPrefs()->SetIsFullscreen(device.IsFullScreen());
}

}  // namespace Tav
