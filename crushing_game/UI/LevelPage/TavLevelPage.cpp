/*
 * Runs a level as a chain of actions. Panel statuses start it: loading clears the flags, opening
 * builds the level, the end of opening begins it, and each active step then runs the current
 * action, which picks its successor with MoveTo. OnEvent stores what the layers report in mLatest
 * and the request flags, and the actions read them later, so a press has no effect until an action
 * looks at it. Actions drop old flags on entry where an earlier press must not count. The game's
 * controls are on only from the first step of Play until an action turns them off.
 */
#include "crushing_game/UI/LevelPage/TavLevelPage.h"

#include <fmt/format.h>

#include "crushing_game/Game/TavGame.h"
#include "crushing_game/Game/TavGlobals.h"
#include "crushing_game/UI/LevelPage/TavLevelFrameLayer.h"
#include "crushing_game/UI/LevelPage/TavLevelGameLayer.h"
#include "crushing_game/UI/LevelPage/TavLevelLayer.h"
#include "crushing_game/UI/TavUIEvents.h"
#include "engine/Audio/AudioSource.h"
#include "framework/Common/SDKService.h"
#include "framework/Services/AdvertiserManager.h"

namespace Tav {

namespace {

// Together these keep a replay covered for at least 0.7 seconds, besides the time the fader takes
// to open and close.
constexpr float CoveredSecondsBeforeReload = 0.5f;
constexpr float CoveredSecondsAfterReload = 0.2f;
constexpr double LogIndicesPerLoop = 100;

TavGlobals& Application() {
    return *TavGlobals::Singleton();
}

}  // namespace

void TavLevelPage::Describe(Engine::Fields<TavLevelPage>& fields) {
    fields.Inherit<PagePanel>();
    fields.Add("BGLayer", &TavLevelPage::BGLayer);
    fields.Add("LevelLayer", &TavLevelPage::LevelLayer);
    fields.Add("NextLevel", &TavLevelPage::NextLevel);
    fields.Add("IsNextALoop", &TavLevelPage::IsNextALoop);
    fields.Add("AdvertPage", &TavLevelPage::AdvertPage);
    fields.Add("TapTextOffset", &TavLevelPage::TapTextOffset);
    fields.Add("Level", &TavLevelPage::Level);
    fields.Add("LevelIndex", &TavLevelPage::LevelIndex);
}

void TavLevelPage::RegisterLinks() {
    PagePanel::RegisterLinks();
    RegisterLink(&BGLayer);
    RegisterLink(&LevelLayer);
    RegisterLink(&NextLevel);
    RegisterLink(&AdvertPage);
}

TavLevelLayer* TavLevelPage::LevelLayerLinked() const {
    return LevelLayer.GetLinkedPanel<TavLevelLayer>();
}

TavLevelLayer& TavLevelPage::Layers() const {
    return dynamic_cast<TavLevelLayer&>(LevelLayer.LinkedPanel());
}

TavLevelFrameLayer* TavLevelPage::FrameLayer() const {
    const TavLevelLayer* layers = LevelLayerLinked();
    return layers ? layers->FrameLayer.GetLinkedPanel<TavLevelFrameLayer>() : nullptr;
}

TavLevelGameLayer* TavLevelPage::GameLayer() const {
    const TavLevelLayer* layers = LevelLayerLinked();
    return layers ? layers->GameLayer.GetLinkedPanel<TavLevelGameLayer>() : nullptr;
}

TavGame& TavLevelPage::Game() const {
    const TavLevelGameLayer* layer = GameLayer();
    if (!layer) throw Engine::Error("No game layer is added/loaded! " + ToString());
    if (!layer->Game) throw Engine::Error("No game is defined in game layer! " + layer->ToString());
    return *layer->Game;
}

int TavLevelPage::LogLevelIndex() const {
    // The numbers stay distinct while levels run from 1 to 100; a level 105 in pass 2 would give
    // 305, the same as level 5 in pass 3.
    return Engine::TruncateToInt(LevelIndex + Prefs().NextLoop() * LogIndicesPerLoop);
}

// The panel's statuses drive the actions.

void TavLevelPage::LoadAction() {
    ActionMachine::LoadAction();
    mIsMenuSelected = mIsReplaySelected = mIsNextSelected = mIsMenuAnswered = false;
    // Only the ball count outlives this reset.
    mLatest = {.CrusherBallsCounter = mLatest.CrusherBallsCounter};
    // Read once per loading, so a replay after the first crush does not wait for a first tap
    // again, while one before it does.
    mIsFirstTap = Application().IsGameJustStarted();
}

void TavLevelPage::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) LoadAction();
    PagePanel::ProcessLoadingStatus(isFirst, time);
}

void TavLevelPage::ProcessOpeningStatus(bool isFirst, float time) {
    if (isFirst) ProcessAction(Actions::LoadLevel, 0);
    PagePanel::ProcessOpeningStatus(isFirst, time);
}

void TavLevelPage::ProcessOpeningReadyStatus(bool isFirst, float time) {
    if (isFirst) ProcessAction(Actions::BeginLevel, 0);
    PagePanel::ProcessOpeningReadyStatus(isFirst, time);
}

void TavLevelPage::ProcessActiveStatus(bool isFirst, float time) {
    // Runs whatever the action is, because the menu can also lie over a result, where the current
    // action is Failed or Ready and not Menu.
    CloseMenuWhenAnswered();
    ProcessAction(time);
    PagePanel::ProcessActiveStatus(isFirst, time);
}

void TavLevelPage::ProcessClosingReadyStatus(bool isFirst, float time) {
    if (isFirst) ProcessAction(Actions::Inactive, 0);
    PagePanel::ProcessClosingReadyStatus(isFirst, time);
}

void TavLevelPage::OnEvent(Panel* sender, const Event* e) {
    if (const auto* targets = EventAs<TavUIEvents::EventTargetIsRefreshing>(e)) {
        mLatest.TargetCount = targets->AllTargetCount;
        mLatest.ValidTargetCount = targets->ValidTargetCount;
        mLatest.ReadyTargetCount = targets->ReadyTargetCount;
        // Once set, it stays set when a later report has no targets, until mLatest itself is
        // replaced.
        mLatest.HasHadTargets |= targets->AllTargetCount > 0;
    } else if (const auto* score = EventAs<TavUIEvents::EventScoreIsRefreshing>(e)) {
        mLatest.Score = score->Score;
    } else if (const auto* balls = EventAs<TavUIEvents::EventCrusherBallsIsRefreshing>(e)) {
        mLatest.CrusherBallsCounter = balls->Counter;
    } else if (EventAs<TavUIEvents::EventCrushDestroyed>(e)) {
        mIsFirstTap = false;
    } else if (EventAs<TavUIEvents::EventMenuSelected>(e)) {
        mIsMenuSelected = true;
    } else if (EventAs<TavUIEvents::EventReplaySelected>(e)) {
        mIsReplaySelected = true;
    } else if (EventAs<TavUIEvents::EventNextSelected>(e)) {
        mIsNextSelected = true;
    } else if (EventAs<TavUIEvents::EventOKSelected>(e) || EventAs<TavUIEvents::EventCancelSelected>(e)) {
        mIsMenuAnswered = true;
    }
    PagePanel::OnEvent(sender, e);
}

// A case that calls its method without isFirst does its work and moves on, so it runs once per
// entry. The others may be stepped many times and keep their setup behind isFirst.
void TavLevelPage::OnAction(Actions action, bool isFirst) {
    switch (action) {
        case Actions::LoadLevel:
            if (isFirst) LoadLevel();
            return;
        case Actions::DeleteLevel:
            if (!isFirst) return;
            Game().SetIsControlEnabled(false);
            return Game().DeleteLevel();
        case Actions::BeginLevel: return BeginLevel();
        case Actions::BeginLevelAnimation: return AwaitBeginAnimation(isFirst);
        case Actions::FirstTap: return AwaitFirstTap(isFirst);
        case Actions::FirstTapHappened:
            mIsFirstTap = false;
            if (TavLevelGameLayer* layer = GameLayer()) layer->FinishTapScreen();
            return MoveTo(Actions::Play);
        case Actions::Play: return Play(isFirst);

        case Actions::ReplayBegin: return BeginReplay();
        case Actions::ReplayFadingIn: return CoverForReplay(isFirst);
        case Actions::ReplayReloadLevel: return ReloadLevel(isFirst);
        case Actions::ReplayFadingOut: return UncoverAfterReplay(isFirst);
        case Actions::ReplayEnd: return MoveTo(Actions::BeginLevel);

        case Actions::MenuBegin: OpenMenu(); return MoveTo(Actions::Menu);
        case Actions::Menu:
            if (Layers().MenuPanel.IsInactive()) MoveTo(Actions::MenuClosed);
            return;
        // Returning through Play repeats its first step, which turns the controls back on after
        // OpenMenu turned them off, and goes back to the hint if the first crush is still awaited.
        case Actions::MenuClosed: Layers().MenuPanel.ClosePanel(false); return MoveTo(Actions::Play);

        case Actions::FailedBegin: return BeginFailed();
        case Actions::Failed: return AwaitChoice(isFirst);
        case Actions::ReadyBegin: return BeginReady();
        case Actions::Ready:
            // Only a completed level ends the just-started state; after a failure, the next page
            // to load still waits for a first tap.
            if (isFirst) Application().SetIsGameJustStarted(false);
            return AwaitChoice(isFirst);
        case Actions::NextLevelBegin: Game().SetIsControlEnabled(false); return MoveTo(Actions::NextLevelLoadIt);
        case Actions::NextLevelLoadIt: return GoToNextLevel(isFirst);

        case Actions::Inactive:
        case Actions::FailedReplay:
        case Actions::ReadyReplay:
        case Actions::ReadyNext: return;
    }
}

// From loading to play.

void TavLevelPage::LoadLevel() {
    // Cleared before the game loads anything, so that whatever it reports during the load lands in
    // the new record and is not wiped.
    mLatest = {};
    TavGame& game = Game();
    game.LoadComponent();
    TavLevel& level = FindLevel();
    level.LoadComponent();

    game.SetIsControlEnabled(false);
    game.LoadLevel(&level);
    game.SetCameraToBeginAnimation();
    game.PlayBeginAnimation();
    RefreshFrame(mLatest.CrusherBallsCounter);
    // Asked for this early so that an advert may be ready by the time BeginReplay looks for one.
    if (Application().Advertiser) Application().Advertiser->PrepareAd();
}

// The result is kept in Level, so later loads of this page skip the search.
TavLevel& TavLevelPage::FindLevel() {
    if (!Level) Level = Game().GetLevel(LevelIndex);
    if (!Level) Level = LoadComponent<TavLevel>();
    if (!Level) throw Engine::Error("No level defined:" + std::to_string(LevelIndex));
    return *Level;
}

// Replays come through here too, so each attempt is reported as a start of its own.
void TavLevelPage::BeginLevel() {
    const std::string& name = GetObject().Name();
    Prefs().SetNextLevelName(name);
    Application().SavePrefs();

    const int loop = Prefs().NextLoop();
    // For an object named "Forest" this gives "v3-Forest" in the first pass and "v3-2-Forest" in
    // the second. The name is kept so that the exit or finish report carries the same one as the
    // start.
    mLevelNameStarted = loop > 1 ? fmt::format("v3-{}-{}", loop, name) : "v3-" + name;
    Application().PemoLevelStarted(mLevelNameStarted);
    if (Game().Service) Game().Service->LogLevelStart(LogLevelIndex());
    MoveTo(Actions::BeginLevelAnimation);
}

void TavLevelPage::AwaitBeginAnimation(bool isFirst) {
    // LoadLevel has already played it once, but a replay only resets the camera, so this call is
    // what plays it there.
    if (isFirst) Game().PlayBeginAnimation();
    if (Game().IsPlayingBeginAnimation()) return;
    Game().FinishBeginAnimation();
    MoveTo(Actions::Play);
}

// Entered from Play with the controls already on, since the awaited tap is a real crush: its event
// clears mIsFirstTap. The wait also happens with tutorials off or no game layer, just without the
// hint. The level is not judged until Play resumes.
void TavLevelPage::AwaitFirstTap(bool isFirst) {
    if (isFirst) {
        mIsMenuSelected = mIsReplaySelected = false;
        TavLevelGameLayer* layer = GameLayer();
        if (layer && Prefs().IsTutorials()) layer->ShowTapScreen(TapTextOffset);
    }
    if (!mIsFirstTap) return MoveTo(Actions::FirstTapHappened);
    if (mIsNextSelected) return Interrupt(Actions::NextLevelBegin);
    if (mIsMenuSelected) return MoveTo(Actions::MenuBegin);
    if (mIsReplaySelected) return Interrupt(Actions::ReplayBegin);
    RefreshFrame(mLatest.CrusherBallsCounter);
}

void TavLevelPage::Play(bool isFirst) {
    if (isFirst) {
        if (TavLevelGameLayer* layer = GameLayer()) layer->ClearIt();
        mIsMenuSelected = mIsReplaySelected = mIsNextSelected = false;
        Game().SetIsControlEnabled(true);
        if (mIsFirstTap) return MoveTo(Actions::FirstTap);
    }
    if (mIsMenuSelected) return MoveTo(Actions::MenuBegin);
    if (mIsReplaySelected) return Interrupt(Actions::ReplayBegin);
    if (mIsNextSelected) return Interrupt(Actions::NextLevelBegin);
    RefreshFrame(mLatest.CrusherBallsCounter);
    JudgeLevel();
}

// Targets that are no longer valid do not block success: with 5 in all, 3 valid and 3 ready, the
// level is won, and with 2 ready play goes on. When none is valid, 0 ready equals 0 valid, and the
// test for at least one ready target keeps that from counting as a win.
void TavLevelPage::JudgeLevel() {
    if (!mLatest.HasHadTargets) return;
    if (mLatest.ReadyTargetCount >= 1 && mLatest.ReadyTargetCount == mLatest.ValidTargetCount) {
        MoveTo(Actions::ReadyBegin);
    } else if (mLatest.ValidTargetCount <= 0) {
        MoveTo(Actions::FailedBegin);
    }
}

// For attempts left before they have a result. AwaitChoice uses MoveTo instead, because
// BeginFailed or BeginReady has by then reported the end, and an exit would be counted on top of
// it.
void TavLevelPage::Interrupt(Actions next) {
    if (Game().Service) Game().Service->LogLevelInterrupted(LogLevelIndex());
    Application().PemoLevelExit(mLevelNameStarted, mLatest.Score);
    MoveTo(next);
}

void TavLevelPage::RefreshFrame(int ballCount) {
    TavLevelFrameLayer* frame = FrameLayer();
    if (!frame) return;
    frame->SetScore(mLatest.Score);
    frame->SetCrusherBalls(ballCount);
}

// Replay.

void TavLevelPage::BeginReplay() {
    Game().SetIsControlEnabled(false);
    const auto& advertiser = Application().Advertiser;
    if (!AdvertPage.IsDefined() || !advertiser || !advertiser->IsReadyToAdvert())
        return MoveTo(Actions::ReplayFadingIn);
    AdvertPage.OpenPanel(false);
    // The advert page takes over, so this page's actions stop here and do not continue the replay.
    MoveTo(Actions::Inactive);
}

void TavLevelPage::CoverForReplay(bool isFirst) {
    Corvand::Panel::PanelLink& fader = Layers().InterFaderLayer;
    if (isFirst) fader.OpenPanel(false);
    // Holds the timer at its start while the fader opens, so that the wait counts from full cover:
    // with 0.3 seconds of opening, the reload comes after about 0.8.
    if (fader.IsOpening()) RestartActionTimer();
    if (ActionTimer() > CoveredSecondsBeforeReload) MoveTo(Actions::ReplayReloadLevel);
}

void TavLevelPage::ReloadLevel(bool isFirst) {
    if (isFirst) {
        // Done under the closed fader, so the player does not see the level jump back. mLatest is
        // not cleared here, so the new attempt's numbers have to come from the game's reports.
        Game().ResetLevel();
        Game().SetCameraToBeginAnimation();
    }
    if (ActionTimer() > CoveredSecondsAfterReload) MoveTo(Actions::ReplayFadingOut);
}

void TavLevelPage::UncoverAfterReplay(bool isFirst) {
    Corvand::Panel::PanelLink& fader = Layers().InterFaderLayer;
    if (isFirst) {
        RefreshFrame(mLatest.CrusherBallsCounter);  // Or the last attempt's score would show until play begins.
        fader.ClosePanel(false);
    }
    if (!fader.IsClosing()) MoveTo(Actions::ReplayEnd);
}

// The menu.

void TavLevelPage::OpenMenu() {
    // An answer left from an earlier menu would otherwise close this one as soon as it has opened.
    mIsMenuSelected = mIsMenuAnswered = false;
    Game().SetIsControlEnabled(false);
    Layers().MenuPanel.OpenPanel(false);
}

void TavLevelPage::CloseMenuWhenAnswered() {
    // A menu that is still opening would ignore the request.
    if (!mIsMenuAnswered || Layers().MenuPanel.IsOpening()) return;
    mIsMenuAnswered = false;
    Layers().MenuPanel.ClosePanel(false);
}

// The end of the level.

void TavLevelPage::BeginFailed() {
    TavGame& game = Game();
    // Comes before mLatest.Score is read, here and in BeginReady, so that a score reported during
    // this call is the one logged and shown.
    game.CloseScore();
    if (game.Service) game.Service->LogLevelFailed(LogLevelIndex());
    Application().PemoLevelFinished(mLevelNameStarted, false, mLatest.Score);

    game.SetIsControlEnabled(false);
    // Needs no null check, as Game() above throws when there is no game layer.
    GameLayer()->ShowFailed(mLatest.Score);
    if (game.SoundLevelFailed) game.SoundLevelFailed->Play();
    RefreshFrame(mLatest.CrusherBallsCounter);
    MoveTo(Actions::Failed);
}

void TavLevelPage::BeginReady() {
    TavGame& game = Game();
    game.CloseScore();
    if (game.Service) game.Service->LogLevelReady(LogLevelIndex(), mLatest.Score);
    Application().PemoLevelFinished(mLevelNameStarted, true, mLatest.Score);

    // Measured against all targets and not just the valid ones: 5 ready of 5 is perfect, while 3
    // ready of 3 valid out of 5 completes the level without being so.
    const bool isPerfect = mLatest.ReadyTargetCount >= mLatest.TargetCount;
    game.SetIsControlEnabled(false);
    GameLayer()->ShowReady(mLatest.Score, isPerfect);
    if (game.SoundLevelComplete) game.SoundLevelComplete->Play();
    if (isPerfect) game.ShowPerfectAnimation();
    RefreshFrame(mLatest.CrusherBallsCounter);
    MoveTo(Actions::Ready);
}

void TavLevelPage::AwaitChoice(bool isFirst) {
    RefreshFrame(mLatest.CrusherBallsCounter);  // The stock still refills, and the bar shows it as it is.
    // Presses get past a menu that is still opening, and it would then stay over the next attempt.
    const Corvand::Panel::PanelLink& menu = Layers().MenuPanel;
    if (isFirst || !(menu.IsInactive() || menu.IsClosing())) mIsReplaySelected = mIsNextSelected = false;
    if (mIsReplaySelected || mIsNextSelected) {
        if (TavLevelGameLayer* layer = GameLayer()) layer->ClearIt();
        // Replay wins if both were pressed.
        MoveTo(mIsReplaySelected ? Actions::ReplayBegin : Actions::NextLevelBegin);
    } else if (mIsMenuSelected) {
        OpenMenu();  // Over the result, which stays.
    }
}

void TavLevelPage::GoToNextLevel(bool isFirst) {
    Corvand::Common::SDKService* service = Game().Service;
    if (isFirst) {
        // The new place is saved before any advert shows, so quitting during the advert still
        // resumes at the next level.
        Prefs().SetNextLevelName(NextLevel.LinkedName);
        // From pass 1 to 2, level 5 changes its logged number from 105 to 205.
        if (IsNextALoop) Prefs().SetNextLoop(Engine::TruncateToInt(Prefs().NextLoop() + 1.0));
        Application().SavePrefs();
        if (service && service->IsInterstitialReady(false)) service->ShowInterstitial();
    }
    // Holds the next page back while the advert is on screen; with no service or no advert ready,
    // it opens in this same step.
    if (service && service->IsShowingInterstitial()) return;
    NextLevel.OpenPanel(false);
    MoveTo(Actions::Inactive);
}

}  // namespace Tav
