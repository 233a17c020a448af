/*
 * Shows the score and the stock of balls, redrawing only when a value differs from the one last
 * shown, and sends the button clicks up as events. It holds no game rules: the values are handed
 * to it.
 */
#include "crushing_game/UI/LevelPage/TavLevelFrameLayer.h"

#include "crushing_game/UI/TavUIEvents.h"
#include "engine/Animation/Animator.h"
#include "engine/Widgets/CanvasImage.h"
#include "framework/Visuals/Sprites/LettraSprite.h"

namespace Tav {

void TavLevelFrameLayer::Describe(Engine::Fields<TavLevelFrameLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("xCheatClickLimit", &TavLevelFrameLayer::xCheatClickLimit);
    fields.Add("Score", &TavLevelFrameLayer::Score);
    fields.Add("CrusherBallImages", &TavLevelFrameLayer::CrusherBallImages);
    fields.Add("LastCrusherBallCounter", &TavLevelFrameLayer::LastCrusherBallCounter);
    fields.AddOperation("OnMenuButtonClicked", &TavLevelFrameLayer::OnMenuButtonClicked);
    fields.AddOperation("OnReplayButtonClicked", &TavLevelFrameLayer::OnReplayButtonClicked);
    fields.AddOperation("xOnCheatClicked", &TavLevelFrameLayer::xOnCheatClicked);
}

void TavLevelFrameLayer::SetScore(int score) {
    if (!Score || score == mShownScore) return;
    // The first score has nothing to compare with, so it is shown without animation. Going from 0
    // to 120 plays it, and falling back to 0 for a replay does not.
    const bool hasRisen = score > mShownScore.value_or(score);
    mShownScore = score;
    Score->SetText(std::to_string(score));

    auto* animator = Score->GetObject().GetComponent<Engine::Animator>();
    if (animator && hasRisen) animator->Play("Score");
}

void TavLevelFrameLayer::SetCrusherBalls(int counter) {
    if (counter == LastCrusherBallCounter) return;
    LastCrusherBallCounter = counter;
    // With a count of 2 and three images, the first two are shown and the third hidden; a count
    // above the number of images shows them all.
    for (int i = 0; i < std::ssize(CrusherBallImages); ++i) {
        if (CrusherBallImages[i]) CrusherBallImages[i]->GetObject().SetActive(i < counter);
    }
}

void TavLevelFrameLayer::OnMenuButtonClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventMenuSelected);
}

void TavLevelFrameLayer::OnReplayButtonClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventReplaySelected);
}

void TavLevelFrameLayer::xOnCheatClicked() {
    // With a limit of 6, five clicks only count and the sixth sends the event and starts over. No
    // time limit applies, so clicks far apart still add up.
    if (xCheatClickLimit <= 0 || ++mCheatClickCounter < xCheatClickLimit) return;
    mCheatClickCounter = 0;
    SendEventToParent(&TavUIEvents::Shared().cEventNextSelected);
}

}  // namespace Tav
