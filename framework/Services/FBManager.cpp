/*
 * Exposes the social network settings as fields and looks friends up by identifier.
 */
#include "framework/Services/FBManager.h"

#include "engine/Scene/Fields.h"

namespace Corvand::Services {

void FBManager::Describe(Engine::Fields<FBManager>& fields) {
    fields.Add("InviteDialogTitle", &FBManager::InviteDialogTitle);
    fields.Add("InviteDialogMsg", &FBManager::InviteDialogMsg);
    fields.Add("InviteAppLinkURL", &FBManager::InviteAppLinkURL);
    fields.Add("InvitePicURL", &FBManager::InvitePicURL);
    fields.Add("xLogging", &FBManager::xLogging);
    fields.Add("xTimeLag", &FBManager::xTimeLag);
    fields.Add("readPermission", &FBManager::readPermission);
    fields.Add("publishPermission", &FBManager::publishPermission);
}

// The map's std::less<> allows the search with a string_view, without building a string. The
// pointer leads into the map, so it lasts until that entry is erased.
const FBManagerFriend* FBManager::GetFriend(std::string_view id) const {
    const auto entry = friendsById.find(id);
    return entry == friendsById.end() ? nullptr : &entry->second;
}

}  // namespace Corvand::Services
