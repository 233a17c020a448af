#pragma once

#include <string>

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/PagePanel.h"

namespace Tav {

class TavGame;
class TavLevel;
class TavLevelFrameLayer;
class TavLevelGameLayer;
class TavLevelLayer;

enum class TavLevelPageActions {
    Inactive,
    LoadLevel,
    DeleteLevel,
    BeginLevel,
    BeginLevelAnimation,
    FirstTap,
    FirstTapHappened,
    Play,
    ReplayBegin,
    ReplayFadingOut,
    ReplayReloadLevel,
    ReplayFadingIn,
    ReplayEnd,
    MenuBegin,
    Menu,
    MenuClosed,
    FailedBegin,
    Failed,
    FailedReplay,
    ReadyBegin,
    Ready,
    ReadyReplay,
    ReadyNext,
    NextLevelBegin,
    NextLevelLoadIt,
};

/// The page of one level. It takes the shared game from loading through the hint, play, the menu, replays and the end
/// of the level to the next page, reports all that to the services, and stores the player's place. Events only set
/// flags and counts, on which the actions act at their next step.
class TavLevelPage : public Corvand::Panel::PagePanel, public Corvand::Panel::ActionMachine<TavLevelPageActions> {
public:
    Corvand::Panel::PanelLink BGLayer;
    Corvand::Panel::PanelLink LevelLayer;
    Corvand::Panel::PanelLink NextLevel;
    bool IsNextALoop = false;              ///< Going on from here begins a new pass through the levels.
    Corvand::Panel::PanelLink AdvertPage;  ///< Opened in place of a replay when the facade has an advert ready.
    float TapTextOffset = 110;             ///< The hint text's anchored height.
    Engine::Handle<TavLevel> Level;        ///< When not set: the game's level LevelIndex, or else this object's own.
    int LevelIndex = -1;                   ///< Counts from 1.

    static void Describe(Engine::Fields<TavLevelPage>& fields);

    // Null while the layers are not built.
    TavLevelLayer* LevelLayerLinked() const;
    TavLevelFrameLayer* FrameLayer() const;
    TavLevelGameLayer* GameLayer() const;
    /// Throws when there is no game layer, or that has no game.
    TavGame& Game() const;
    /// The level's number in analytics events: 305 is level 5 in the third pass.
    int LogLevelIndex() const;

    void LoadAction() override;
    void OnEvent(Panel* sender, const Event* e) override;

protected:
    void RegisterLinks() override;
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessOpeningStatus(bool isFirst, float time) override;
    void ProcessOpeningReadyStatus(bool isFirst, float time) override;
    void ProcessActiveStatus(bool isFirst, float time) override;
    void ProcessClosingReadyStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;

private:
    /// What the game has last reported.
    struct Report {
        int TargetCount = 0;
        int ValidTargetCount = 0;
        int ReadyTargetCount = 0;
        int Score = 0;
        int CrusherBallsCounter = 0;
        bool HasHadTargets = false;  ///< Tells a level that lost its last target from one that has reported none yet.
    };

    void LoadLevel();
    TavLevel& FindLevel();
    void BeginLevel();
    void AwaitBeginAnimation(bool isFirst);
    void AwaitFirstTap(bool isFirst);
    void Play(bool isFirst);
    void JudgeLevel();
    void Interrupt(Actions next);

    void BeginReplay();
    void CoverForReplay(bool isFirst);
    void ReloadLevel(bool isFirst);
    void UncoverAfterReplay(bool isFirst);

    void OpenMenu();
    void CloseMenuWhenAnswered();

    void BeginFailed();
    void BeginReady();
    void AwaitChoice(bool isFirst);
    void GoToNextLevel(bool isFirst);

    /// Throws when it is not built.
    TavLevelLayer& Layers() const;
    void RefreshFrame(int ballCount);

    bool mIsFirstTap = false;  ///< The first crush of this level is still awaited, with the hint showing.
    std::string mLevelNameStarted;
    Report mLatest;
    bool mIsMenuSelected = false;
    bool mIsReplaySelected = false;
    bool mIsNextSelected = false;
    bool mIsMenuAnswered = false;
};

}  // namespace Tav
