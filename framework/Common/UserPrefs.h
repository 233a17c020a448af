#pragma once

#include <utility>

#include "framework/Common/AbstractPrefs.h"

namespace Corvand::Common {

/// The preferences of one user. There is one object for all of them: Globals points it at whoever was asked for last.
class UserPrefs : public AbstractPrefs {
public:
    std::string PrefsPrefix() const override;

    /// Empty for the default user.
    const std::string& UserName() const { return mUserName; }
    void SetUserName(std::string userName) { mUserName = std::move(userName); }

    std::string OriginalName() const { return GetString("OriginalName"); }
    void SetOriginalName(std::string_view name) { SetString("OriginalName", name); }
    float MusicVolume() const { return GetFloat("MusicVolume", 1); }
    void SetMusicVolume(float volume) { SetFloat("MusicVolume", volume); }
    float SoundVolume() const { return GetFloat("SoundVolume", 1); }
    void SetSoundVolume(float volume) { SetFloat("SoundVolume", volume); }
    bool IsFullscreen() const { return GetBool("IsFullscreen", true); }
    void SetIsFullscreen(bool isFullscreen) { SetBool("IsFullscreen", isFullscreen); }
    bool IsTutorials() const { return GetBool("IsTutorials", true); }
    void SetIsTutorials(bool isTutorials) { SetBool("IsTutorials", isTutorials); }

    // Setting a consent also runs Globals::OnRefreshingConsents().
    bool IsConsentForAdvert() const { return GetBool("IsConsentForAdvert"); }
    void SetIsConsentForAdvert(bool isGiven) { SetConsent("IsConsentForAdvert", isGiven); }
    bool IsConsentForAnalytics() const { return GetBool("IsConsentForAnalytics"); }
    void SetIsConsentForAnalytics(bool isGiven) { SetConsent("IsConsentForAnalytics", isGiven); }
    bool IsConsentForAge() const { return GetBool("IsConsentForAge"); }
    void SetIsConsentForAge(bool isGiven) { SetConsent("IsConsentForAge", isGiven); }

private:
    void SetConsent(std::string_view key, bool isGiven);

    std::string mUserName;
};

}  // namespace Corvand::Common
