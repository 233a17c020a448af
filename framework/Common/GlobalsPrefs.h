#pragma once

#include "framework/Common/AbstractPrefs.h"

namespace Corvand::Common {

/// The preferences that hold for the whole application.
class GlobalsPrefs : public AbstractPrefs {
public:
    std::string PrefsPrefix() const override { return ApplicationPrefix(); }

    /// Forgets who the users are; their own values stay in the store.
    virtual void Clear() {
        SetLastUser({});
        SetUsers({});
    }

    /// Whose values Globals::LastUserPrefs() serves; empty for the default user.
    std::string LastUser() const { return GetString("LastUser"); }
    void SetLastUser(std::string_view user) { SetString("LastUser", user); }
    std::vector<std::string> Users() const { return GetStrings("Users"); }
    void SetUsers(const std::vector<std::string>& users) { SetStrings("Users", users); }

    bool IsLastUser() const { return !LastUser().empty(); }
    bool IsAnyUser() const { return !Users().empty(); }
};

}  // namespace Corvand::Common
