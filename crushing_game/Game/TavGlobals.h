#pragma once

#include "crushing_game/Game/TavGlobalsPrefs.h"
#include "crushing_game/Game/TavUserPrefs.h"
#include "framework/Common/Globals.h"

namespace Tav {

/// The game's singleton. Its getters throw std::bad_cast for an object that is not of the game's class.
class TavGlobals : public Corvand::Common::Globals {
public:
    static TavGlobals* Singleton();

    /// True from the start until the first level is won; levels show the tap hint meanwhile.
    bool IsGameJustStarted() const { return mIsGameJustStarted; }
    void SetIsGameJustStarted(bool isJustStarted) { mIsGameJustStarted = isJustStarted; }

    /// Asks the screen for that mode, and makes the mode that it then has the last user's preference.
    void ApplyFullscreen(bool isFullscreen);

    TavGlobalsPrefs* GlobalsPrefs() const;
    TavUserPrefs* UserPrefs() const;
    TavUserPrefs* LastUserPrefs() override;
    TavUserPrefs* GetUserPrefs(std::string_view user) override;
    void LoadPrefs() override;

protected:
    void OnComponentIsLoaded() override;

private:
    bool mIsGameJustStarted = false;
};

/// The last user's preferences, which are the ones that the pages read and write.
inline TavUserPrefs& Prefs() {
    return *TavGlobals::Singleton()->LastUserPrefs();
}

}  // namespace Tav
