#include "framework/Common/UserPrefs.h"

#include "framework/Common/Globals.h"

namespace Corvand::Common {

std::string UserPrefs::PrefsPrefix() const {
    return ApplicationPrefix() + "-" + (mUserName.empty() ? "$Default$" : mUserName);
}

void UserPrefs::SetConsent(std::string_view key, bool isGiven) {
    SetBool(key, isGiven);
    Globals* globals = Globals::Singleton();
    if (!globals) return;

    // Refreshing points this object at the last user; the caller's next write must still go to its own.
    std::string userName = mUserName;
    globals->OnRefreshingConsents();
    mUserName = std::move(userName);
}

}  // namespace Corvand::Common
