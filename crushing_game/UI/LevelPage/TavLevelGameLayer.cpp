/*
 * Sits between the game and the level page. While it opens it becomes the game's handler, and the
 * game's reports are then passed up as shared events. It also shows the tap hint and the result
 * screens, each of which first clears everything, so that two never overlap. On removal it gives
 * the game up, but only if it is still the handler.
 */
#include "crushing_game/UI/LevelPage/TavLevelGameLayer.h"

#include "crushing_game/Game/TavCrushItem.h"
#include "crushing_game/Game/TavGame.h"
#include "crushing_game/UI/TavUIEvents.h"
#include "engine/Animation/Animator.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/RectTransform.h"
#include "framework/Panel/PanelCanvas.h"
#include "framework/Visuals/Sprites/LettraSprite.h"

namespace Tav {

namespace {

using Corvand::Visuals::LettraSprite;

// The animator's flag also tells OnAfterUpdate whether the cursor is in use.
constexpr std::string_view IsTapping = "IsTapping";

// Accepts null, so the callers can pass widgets that the scene leaves unset.
void SetShown(const Engine::Component* component, bool isShown) {
    if (component) component->GetObject().SetActive(isShown);
}

// The object is activated before its state is played; a text without an animator simply appears.
void ShowAnimated(const LettraSprite* text, std::string_view stateName) {
    if (!text) return;
    SetShown(text, true);
    if (auto* animator = text->GetObject().GetComponent<Engine::Animator>()) animator->Play(stateName);
}

void ShowResult(const LettraSprite* headline, LettraSprite* scoreText, int score) {
    ShowAnimated(headline, "Perfect");
    ShowAnimated(scoreText, "Score");
    if (scoreText) scoreText->SetText(std::to_string(score));
}

}  // namespace

void TavLevelGameLayer::Describe(Engine::Fields<TavLevelGameLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("Game", &TavLevelGameLayer::Game);
    fields.Add("ContainerT", &TavLevelGameLayer::ContainerT);
    fields.Add("ContainingOffset", &TavLevelGameLayer::ContainingOffset);
    fields.Add("TapText", &TavLevelGameLayer::TapText);
    fields.Add("TapCursorAnimator", &TavLevelGameLayer::TapCursorAnimator);
    fields.Add("TapCursorAnimator_IsTapping", &TavLevelGameLayer::TapCursorAnimator_IsTapping);
    fields.Add("TargetText", &TavLevelGameLayer::TargetText);
    fields.Add("ReadyText", &TavLevelGameLayer::ReadyText);
    fields.Add("ReadyScore", &TavLevelGameLayer::ReadyScore);
    fields.Add("ReadyPerfectText", &TavLevelGameLayer::ReadyPerfectText);
    fields.Add("FailedText", &TavLevelGameLayer::FailedText);
    fields.Add("FailedScore", &TavLevelGameLayer::FailedScore);
    fields.Add("ReplaySmallButton", &TavLevelGameLayer::ReplaySmallButton);
    fields.Add("ReplayBigButton", &TavLevelGameLayer::ReplayBigButton);
    fields.Add("NextButton", &TavLevelGameLayer::NextButton);
    fields.AddOperation("OnReplayButtonClicked", &TavLevelGameLayer::OnReplayButtonClicked);
    fields.AddOperation("OnNextButtonClicked", &TavLevelGameLayer::OnNextButtonClicked);
}

// The texts and buttons are hidden first, and the game's components are loaded before the layer
// becomes its handler.
void TavLevelGameLayer::ProcessOpeningStatus(bool isFirst, float time) {
    if (isFirst) {
        LoadIt();
        if (Game) {
            Game->LoadAllComponents();
            Game->SetHandler(this);
        }
    }
    LayerPanel::ProcessOpeningStatus(isFirst, time);
}

void TavLevelGameLayer::ProcessRemovingStatus(bool isFirst, float time) {
    // When one level follows another, the next page's layer has taken the game over by now.
    if (isFirst && Game && Game->Handler() == this) {
        Game->SetHandler(nullptr);
        Game->DeleteLevel();
    }
    LayerPanel::ProcessRemovingStatus(isFirst, time);
}

void TavLevelGameLayer::OnAfterUpdate() {
    // The frame is refitted on each update of the layer's opening or closing animation, so that
    // the level keeps up with it.
    if (IsOpeningForAnimation() || IsClosingForAnimation()) RefreshGameContainer();
    // The camera can move, and the window be resized, while the hint shows.
    if (TapCursorAnimator && TapCursorAnimator->GetBool(IsTapping)) PlaceCursor();
}

void TavLevelGameLayer::RefreshGameContainer() {
    if (Game) Game->FitLevelIntoFrame();
}

// The one list that both loading and hiding go through; a text left out of it would stay on screen
// when the layer is cleared. Entries may be null.
std::array<LettraSprite*, 7> TavLevelGameLayer::Texts() const {
    return {TapText, TargetText, ReadyText, ReadyPerfectText, ReadyScore, FailedText, FailedScore};
}

void TavLevelGameLayer::LoadIt() {
    // Loading activates a text's object, so it has to come before the hiding.
    for (LettraSprite* text : Texts()) {
        if (text) text->LoadComponent();
    }
    ClearIt();
}

void TavLevelGameLayer::ClearIt() {
    // The tapping flag is dropped before the cursor is hidden, so the flag never outlives the hint
    // and OnAfterUpdate stops placing the cursor.
    FinishTapScreen();
    SetShown(TapCursorAnimator, false);
    for (const LettraSprite* text : Texts()) SetShown(text, false);
    for (const Engine::Button* button : {ReplaySmallButton, ReplayBigButton, NextButton}) SetShown(button, false);
}

void TavLevelGameLayer::ShowTapScreen(float tapTextOffset) {
    ClearIt();
    if (Engine::RectTransform* rect = TapText ? TapText->InterfaceRect() : nullptr) {
        // Only y is replaced, not added to: with an offset of -120, a text anchored at (15, 40)
        // moves to (15, -120).
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, tapTextOffset});
    }
    SetShown(TapText, true);
    // The cursor is placed before it is shown, so it does not appear at its old spot. Without a
    // block to point at it stays hidden, and the text alone gives the hint.
    if (TapCursorAnimator && PlaceCursor()) {
        SetShown(TapCursorAnimator, true);
        TapCursorAnimator->SetBool(IsTapping, true);
    }
}

// Puts the cursor over the first crushable block, converting the block's world position to the
// canvas's and flattening z to 0. Returns false when there is no game or no block left.
// TapCursorAnimator must be set, which both callers check.
bool TavLevelGameLayer::PlaceCursor() {
    const TavCrushItem* block = Game ? Game->ItemGetFirstCrush() : nullptr;
    if (!block) return false;
    const Engine::Vec3 point = RequireCanvas().TransformNonUIToUI(block->GetTransform().Position());
    TapCursorAnimator->GetTransform().SetPosition({point.x, point.y, 0});
    return true;
}

// Hides the text but only clears the cursor's flag, leaving its object active for the animator to
// react; ClearIt is what hides it.
void TavLevelGameLayer::FinishTapScreen() {
    SetShown(TapText, false);
    if (TapCursorAnimator) TapCursorAnimator->SetBool(IsTapping, false);
}

void TavLevelGameLayer::ShowReady(int score, bool isPerfect) {
    ClearIt();
    // A perfect result falls back to the ordinary headline when the scene has no perfect one.
    ShowResult(isPerfect && ReadyPerfectText ? ReadyPerfectText : ReadyText, ReadyScore, score);
    SetShown(NextButton, true);
    SetShown(ReplaySmallButton, true);
}

// Unlike ShowReady, this offers no Next button, so a failed level leaves only the replay here.
void TavLevelGameLayer::ShowFailed(int score) {
    ClearIt();
    ShowResult(FailedText, FailedScore, score);
    SetShown(ReplayBigButton, true);
}

void TavLevelGameLayer::OnReplayButtonClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventReplaySelected);
}

void TavLevelGameLayer::OnNextButtonClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventNextSelected);
}

// Fills the shared event and sends it up. The next report overwrites these numbers, so a receiver
// that wants to keep them must copy them; the same goes for the score and the ball count below.
void TavLevelGameLayer::OnTargetIsRefreshing(int allTargetCount, int validTargetCount, int readyTargetCount) {
    auto& e = TavUIEvents::Shared().cEventTargetIsRefreshing;
    e.AllTargetCount = allTargetCount;
    e.ValidTargetCount = validTargetCount;
    e.ReadyTargetCount = readyTargetCount;
    SendEventToParent(&e);
}

void TavLevelGameLayer::OnScoreIsRefreshing(int score) {
    auto& e = TavUIEvents::Shared().cEventScoreIsRefreshing;
    e.Score = score;
    SendEventToParent(&e);
}

void TavLevelGameLayer::OnCrusherBallsIsRefreshing(int counter) {
    auto& e = TavUIEvents::Shared().cEventCrusherBallsIsRefreshing;
    e.Counter = counter;
    SendEventToParent(&e);
}

// Carries no data, so the shared event is sent as it is.
void TavLevelGameLayer::OnCrushDestroyed() {
    SendEventToParent(&TavUIEvents::Shared().cEventCrushDestroyed);
}

}  // namespace Tav
