#pragma once

#include <array>
#include <string>

#include "crushing_game/Game/TavGameHandler.h"
#include "framework/Panel/LayerPanel.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Corvand::Visuals {
class LettraSprite;
}

namespace Tav {

class TavGame;

/// Hosts the shared game while its page is open, and turns what the game reports into events. It also shows the tap
/// hint and the end of the level. Whatever is not set is left out.
class TavLevelGameLayer : public Corvand::Panel::LayerPanel, public TavGameHandler {
public:
    using TextHandle = Engine::Handle<Corvand::Visuals::LettraSprite>;

    Engine::Handle<TavGame> Game;
    Engine::Handle<Engine::RectTransform> ContainerT;  ///< The area meant for the level.
    Engine::Vec3 ContainingOffset;
    TextHandle TapText;
    Engine::Handle<Engine::Animator> TapCursorAnimator;  ///< Its object is put on the block, and told "IsTapping".
    std::string TapCursorAnimator_IsTapping;
    TextHandle TargetText;
    // An animator beside one of these texts plays "Perfect" when it appears, and one beside a score plays "Score".
    TextHandle ReadyText;
    TextHandle ReadyScore;
    TextHandle ReadyPerfectText;
    TextHandle FailedText;
    TextHandle FailedScore;
    Engine::Handle<Engine::Button> ReplaySmallButton;
    Engine::Handle<Engine::Button> ReplayBigButton;
    Engine::Handle<Engine::Button> NextButton;

    static void Describe(Engine::Fields<TavLevelGameLayer>& fields);

    void LoadIt();
    /// Hides the hint and the end of the level.
    void ClearIt();
    void ShowTapScreen(float tapTextOffset);
    void FinishTapScreen();
    void ShowReady(int score, bool isPerfect);
    void ShowFailed(int score);
    void FinishReady() { ClearIt(); }
    void FinishFailed() { ClearIt(); }
    void RefreshGameContainer();

    void OnReplayButtonClicked();
    void OnNextButtonClicked();

    void OnRefreshingGameContainer() override { RefreshGameContainer(); }
    void OnTargetIsRefreshing(int allTargetCount, int validTargetCount, int readyTargetCount) override;
    void OnScoreIsRefreshing(int score) override;
    void OnCrusherBallsIsRefreshing(int counter) override;
    void OnCrushDestroyed() override;

protected:
    void ProcessOpeningStatus(bool isFirst, float time) override;
    void ProcessRemovingStatus(bool isFirst, float time) override;
    void OnAfterUpdate() override;

private:
    std::array<Corvand::Visuals::LettraSprite*, 7> Texts() const;
    /// False when there is no block to point at.
    bool PlaceCursor();
};

}  // namespace Tav
