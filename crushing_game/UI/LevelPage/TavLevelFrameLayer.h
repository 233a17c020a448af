#pragma once

#include <optional>
#include <vector>

#include "framework/Panel/LayerPanel.h"

namespace Engine {
class CanvasImage;
}

namespace Corvand::Visuals {
class LettraSprite;
}

namespace Tav {

/// The bar over a level: the score, the stock of balls and the buttons.
class TavLevelFrameLayer : public Corvand::Panel::LayerPanel {
public:
    int xCheatClickLimit = 6;  ///< Clicks on the hidden button that skip the level; 0 or less: never.
    Engine::Handle<Corvand::Visuals::LettraSprite> Score;  ///< An animator beside it plays "Score" when it rises.
    std::vector<Engine::Handle<Engine::CanvasImage>> CrusherBallImages;  ///< One for each ball of the stock.
    int LastCrusherBallCounter = -1;

    static void Describe(Engine::Fields<TavLevelFrameLayer>& fields);

    int xCheatClickCounter() const { return mCheatClickCounter; }
    void SetScore(int score);
    void SetCrusherBalls(int counter);

    void OnMenuButtonClicked();
    void OnReplayButtonClicked();
    void xOnCheatClicked();

private:
    int mCheatClickCounter = 0;
    std::optional<int> mShownScore;
};

}  // namespace Tav
