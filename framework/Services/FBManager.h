/*
 * Gives game code a social network to call, with fixed answers behind it. The login queries return
 * false and the score is 0. No member function writes the loaded flags or the friend containers,
 * so the friend lists are empty and GetFriend() returns null. FBListener declares how a result is
 * reported, together with a friend's identifier, but no request here calls it.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/InterfaceHandle.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Texture;
}

namespace Corvand::Services {

// Declared ahead because the two types need each other: the manager holds a handle to the
// listener, and the listener's method takes the manager's Results.
class FBListener;

struct FBManagerFriend {
    std::string id;
    std::string name;
    std::string picUrl;
    // Shared, so a picture stays alive as long as some copy of the friend holds it.
    std::shared_ptr<Engine::Texture> picTexture;
    bool isFriend = false;
    int rank = -1;  ///< -1 is unranked.
    std::string scoreText;
};

/// The singleton's facade to a social network. Its SDK is not in this build: requests do nothing, and the answers are
/// those for a user who is not logged in.
class FBManager : public Engine::Component {
public:
    enum class Results {
        LoginIsProcessing,
        LoginReady,
        LoginFailed,
        LogoutIsDone,
        FriendsCleared,
        FriendsLoadingIsStarted,
        FriendsListIsReady,
        FriendsLeaderboardIsReady,
        FriendPictureIsLoaded,
        NewScoreIsProcessing,
        NewScoreIsNotToBePublished,
        NewScoreIsFailed,
        NewScoreIsPublished,
        GettingScoreIsProcessing,
        GettingScoreIsFailed,
        GettingScoreIsReady,
        FBIsRefreshed,
    };
    using LoadPictureCallback = std::function<void(const std::string& friendId, std::shared_ptr<Engine::Texture>)>;

    static constexpr std::string_view Tag = "FBManager";
    // Request paths of the network's graph interface.
    static constexpr std::string_view loadInvitableFriendsString = "me/invitable_friends?limit=150";
    static constexpr std::string_view getScoreAPIString = "app/scores?fields=score";

    Engine::InterfaceHandle<FBListener> Listener;
    std::string InviteDialogTitle;
    std::string InviteDialogMsg;
    std::string InviteAppLinkURL;
    std::string InvitePicURL;
    bool xLogging = true;
    float xTimeLag = 0;
    std::vector<std::string> readPermission{"public_profile", "user_friends"};
    std::vector<std::string> publishPermission{"publish_actions"};

    static void Describe(Engine::Fields<FBManager>& fields);

    // Does not depend on a login: callers that need a user have to ask IsLoggedIn() as well.
    static bool IsFBSupported() { return true; }

    bool IsLoggedIn() const { return false; }
    bool IsLoggedInToPublishNewScore() const { return false; }
    bool IsLoggedInWithPublishPermissions() const { return false; }
    void InitAndLogin() {}
    void LogoutFB() {}

    bool IsFriendsListLoaded() const { return mIsFriendsListLoaded; }
    bool IsFriendsLeaderboardLoaded() const { return mIsFriendsLeaderboardLoaded; }
    /// In the order of loading.
    std::vector<FBManagerFriend> Friends() const { return mFriends; }
    // Refers to the manager's own list, where Friends() hands out a copy that the caller may keep
    // or change.
    const std::vector<FBManagerFriend>& FriendsRanked() const { return friendsByRank; }
    /// Null for an unknown identifier.
    const FBManagerFriend* GetFriend(std::string_view id) const;
    void LoadFriends() {}
    void ClearFriends() {}
    void SendInviteRequestTo(std::span<const FBManagerFriend> /*friends*/) {}
    void ShowInvite() {}

    int Score() const { return 0; }
    void SetScore(int /*score*/) {}
    void NewScore(int /*score*/) {}
    void RetrieveScore() {}
    void ClearScores() {}
    void xClearPublishedScore() {}

private:
    bool mIsFriendsListLoaded = false;
    bool mIsFriendsLeaderboardLoaded = false;
    std::vector<FBManagerFriend> mFriends;
    // Holds the friends by value, so a change to an entry of mFriends does not reach the copy here
    // or the one in friendsByRank.
    std::map<std::string, FBManagerFriend, std::less<>> friendsById;
    std::vector<FBManagerFriend> friendsByRank;
};

class FBListener {
public:
    virtual void OnFBEvent(FBManager::Results result, const std::string& friendId) = 0;

protected:
    // Protected and not virtual, so a listener cannot be deleted through this interface; whoever
    // owns the concrete object destroys it.
    ~FBListener() = default;
};

}  // namespace Corvand::Services
