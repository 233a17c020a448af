/*
 * Imitates an advertising SDK with a queue of steps, mDue. Initialize, Load and Show settle their
 * result at the moment of the call and queue the listener's answer, which BeginFrame delivers in
 * order. Initialize and Load also queue their change of state ahead of the answer, so a listener
 * finds it already made; Show sets mShow at once.
 */
#include "engine/Sdk/LocalAdvertising.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Log.h"

namespace Engine {

void LocalAdvertising::Initialize(const std::string& gameId, bool /*isTestMode*/, Listener listener) {
    // A silent request does not set mIsInitializing, so a later one can still be answered if the
    // outcome is changed.
    if (mIsInitializing || InitializeOutcome == Outcome::StaySilent) return;
    std::optional<AdError> error;
    if (gameId.empty()) error = AdError::InvalidArgument;
    // The later test wins: an empty id on an unsupported platform gives Internal, not
    // InvalidArgument.
    if (!IsPlatformSupported || InitializeOutcome == Outcome::Fail) error = AdError::Internal;

    mIsInitializing = true;
    mDue.push_back([this, error] {
        mIsInitializing = false;
        mIsInitialized = !error;
    });
    Answer(std::move(listener), [error](AdvertisingListener& to) {
        error ? to.OnInitializationFailed(*error, "Advertising could not start") : to.OnInitializationComplete();
    });
}

void LocalAdvertising::Load(const std::string& unit, Listener listener) {
    if (LoadOutcome == Outcome::StaySilent) return;
    const auto error = LoadError(unit);
    // The unit counts as loaded only from the next BeginFrame, so a Show right after the Load is
    // answered with NotLoaded.
    if (!error) mDue.push_back([this, unit] { mLoadedUnits.insert(unit); });
    Answer(std::move(listener), [unit, error](AdvertisingListener& to) {
        error ? to.OnAdLoadFailed(unit, *error, "No advertisement was loaded") : to.OnAdLoaded(unit);
    });
}

void LocalAdvertising::Show(const std::string& unit, Listener listener) {
    if (ShowOutcome == Outcome::StaySilent) return;
    const auto error = ShowError(unit);
    // Comes after ShowError, which looks in this set. A failed attempt uses up the loaded
    // advertisement too.
    mLoadedUnits.erase(unit);
    // Copies the listener, because the next statement moves it away.
    if (!error) mShow = Showing{unit, listener};
    Answer(std::move(listener), [unit, error](AdvertisingListener& to) {
        error ? to.OnAdShowFailed(unit, *error, "No advertisement was shown") : to.OnAdShowStarted(unit);
    });
}

void LocalAdvertising::Click() {
    if (mShow) Answer(mShow->Audience, [unit = mShow->Unit](AdvertisingListener& to) { to.OnAdClicked(unit); });
}

void LocalAdvertising::Close(AdCompletion completion) {
    if (!mShow) return;
    Answer(mShow->Audience,
           [unit = mShow->Unit, completion](AdvertisingListener& to) { to.OnAdShowComplete(unit, completion); });
    mShow.reset();
}

void LocalAdvertising::BeginFrame(float seconds) {
    // Time runs on before the queue is emptied, so a completion is delivered in the same call.
    // With a Duration of 5 and frames of 2 seconds, the third frame reaches 6 and closes the
    // advertisement.
    if (mShow) {
        mShow->Seconds += seconds;
        if (mShow->Seconds >= Duration) Close(AdCompletion::Completed);
    }
    // What a listener asks for from inside an answer is answered a frame later.
    for (const auto& step : std::exchange(mDue, {})) {
        // The steps have already left mDue, so an exception that escaped here would lose those
        // still to run.
        try {
            step();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("An advertising listener failed: {}", error.what()));
        }
    }
}

void LocalAdvertising::Answer(Listener listener, std::function<void(AdvertisingListener&)> answer) {
    mDue.push_back([listener = std::move(listener), answer = std::move(answer)] {
        if (const auto to = listener.lock()) answer(*to);
    });
}

std::optional<AdError> LocalAdvertising::LoadError(const std::string& unit) const {
    if (!mIsInitialized) return AdError::NotInitialized;
    if (unit.empty()) return AdError::InvalidArgument;
    if (LoadOutcome == Outcome::Fail) return AdError::NoFill;
    return std::nullopt;
}

// The order of the tests picks the error: asking for a unit that is not loaded while another is
// showing gives AlreadyShowing.
std::optional<AdError> LocalAdvertising::ShowError(const std::string& unit) const {
    if (!mIsInitialized) return AdError::NotInitialized;
    if (mShow) return AdError::AlreadyShowing;
    if (!mLoadedUnits.contains(unit)) return AdError::NotLoaded;
    if (ShowOutcome == Outcome::Fail) return AdError::Internal;
    return std::nullopt;
}

}  // namespace Engine
