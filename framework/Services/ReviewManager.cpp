/*
 * Handles the two directions of a rating prompt. Requests from the game go through LogRequest,
 * which writes them to the log only while reviewing is on and the first frame has been reached.
 * The dialog's callbacks go the other way: they log without those two conditions and then tell the
 * listener, OnDisplayAlert on opening and ReportClosed with a result on closing. Both directions
 * write through Print, which Globals can silence.
 */
#include "framework/Services/ReviewManager.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Common/Globals.h"

namespace Corvand::Services {
namespace {

using Engine::Log::BoolText;

// Can be called while there is no Globals: a null singleton means silence, as does xIsConsole
// being off.
void Print(std::string_view text) {
    const Common::Globals* globals = Common::Globals::Singleton();
    if (globals && globals->xIsConsole) Engine::Log::Info(fmt::format("ReviewManager: {}", text));
}

}  // namespace

void ReviewManager::Describe(Engine::Fields<ReviewManager>& fields) {
    fields.Add("IsReviewing", &ReviewManager::IsReviewing);
    fields.Add("xIOSNative_CurrentDays", &ReviewManager::xIOSNative_CurrentDays);
    fields.Add("TitleText", &ReviewManager::TitleText);
    fields.Add("MessageText", &ReviewManager::MessageText);
    fields.Add("RateButtonText", &ReviewManager::RateButtonText);
    fields.Add("RateLaterButtonText", &ReviewManager::RateLaterButtonText);
    fields.Add("CancelButtonText", &ReviewManager::CancelButtonText);
    fields.Add("minSessionCount", &ReviewManager::minSessionCount);
    fields.Add("minCustomEventsCount", &ReviewManager::minCustomEventsCount);
    fields.Add("delayAfterInstallInHours", &ReviewManager::delayAfterInstallInHours);
    fields.Add("delayAfterLaunchInHours", &ReviewManager::delayAfterLaunchInHours);
    fields.Add("postponeCooldownInHours", &ReviewManager::postponeCooldownInHours);
    fields.Add("requireInternetConnection", &ReviewManager::requireInternetConnection);
    fields.Add("appStoreAppId", &ReviewManager::appStoreAppId);
    fields.Add("playMarketAppBundleId", &ReviewManager::playMarketAppBundleId);
    fields.Add("useIOSReview", &ReviewManager::useIOSReview);
    fields.Add("clearOnStart", &ReviewManager::clearOnStart);
    fields.Add("customUIWindow", &ReviewManager::customUIWindow);
    fields.Add("logDebugMessages", &ReviewManager::logDebugMessages);
    fields.Add("IOSNative_FirstAfterDays", &ReviewManager::IOSNative_FirstAfterDays);
    fields.Add("IOSNative_SecondAfterDays", &ReviewManager::IOSNative_SecondAfterDays);
    fields.Add("IOSNative_RepeatAfterDays", &ReviewManager::IOSNative_RepeatAfterDays);
}

void ReviewManager::UserDidSignificantEvent(bool canPromptForRating) {
    LogRequest("UserDidSignificantEvent", BoolText(canPromptForRating));
}

void ReviewManager::ShowRating(bool isForced) {
    LogRequest("ShowRating", BoolText(isForced));
}

void ReviewManager::GoRating(bool isForced) {
    LogRequest("GoRating", BoolText(isForced));
}

void ReviewManager::ShowTimedRatingByIOSNativeRating() {
    // Reports nothing for a day count of 0 or less. The blank that opens the detail follows
    // LogRequest's colon, which gives "ReviewManager: ShowTimedRatingByIOSNativeRating: It is
    // supported."
    if (xIOSNative_CurrentDays > 0) LogRequest("ShowTimedRatingByIOSNativeRating", " It is supported.");
}

void ReviewManager::OnDisplayAlert() {
    Print("OnDisplayAlert");
    if (Listener) Listener->OnReviewIsDisplaying();
}

void ReviewManager::OnDeclineToRate() {
    ReportClosed("OnDeclineToRate", Results::DeclineToRate);
}

void ReviewManager::OnRate() {
    ReportClosed("OnRate", Results::Rated);
}

void ReviewManager::OnRemindLater() {
    ReportClosed("OnRemindLater", Results::RemindLater);
}

void ReviewManager::LogRequest(std::string_view request, std::string_view detail) const {
    // OnFirstFrame sets isLoaded, so a request made before that frame leaves no trace; it is not
    // kept for later.
    if (IsReviewing && isLoaded) Print(fmt::format("{}:{}", request, detail));
}

// The common ending of the three answers, which differ only in name and result. Without a listener
// the answer is just logged.
void ReviewManager::ReportClosed(std::string_view entry, Results result) {
    Print(entry);
    if (Listener) Listener->OnReviewIsClosed(result);
}

}  // namespace Corvand::Services
