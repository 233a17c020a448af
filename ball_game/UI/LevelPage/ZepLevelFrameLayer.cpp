/*
 * Shows how many stars are collected, on a slider and as text, and turns button clicks into events
 * for the parent panel. It keeps no count itself: SetCollectible must be called again whenever the
 * numbers change. Slider and text are each optional.
 */
#include "ball_game/UI/LevelPage/ZepLevelFrameLayer.h"

#include <fmt/format.h>

#include "ball_game/UI/UIEvents.h"
#include "engine/Widgets/Slider.h"
#include "framework/Visuals/Sprites/LettraSprite.h"

namespace Zep {
namespace {

// 2 of 5 gives "Stars: 2/ 5", and 5 of 5 gives "All stars! (5)", as would a counter above 5. A
// total of zero or less is caught first, or 0 of 0 would read as all stars.
std::string StarsText(int counter, int allNumber) {
    if (allNumber <= 0) return "No stars";
    if (counter < allNumber) return fmt::format("Stars: {}/ {}", counter, allNumber);
    return fmt::format("All stars! ({})", allNumber);
}

}  // namespace

void ZepLevelFrameLayer::Describe(Engine::Fields<ZepLevelFrameLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("CollectibleSlider", &ZepLevelFrameLayer::CollectibleSlider);
    fields.Add("CollectibleCounter", &ZepLevelFrameLayer::CollectibleCounter);
    fields.AddOperation("OnMenuButtonClicked", &ZepLevelFrameLayer::OnMenuButtonClicked);
    fields.AddOperation("OnRefreshButtonClicked", &ZepLevelFrameLayer::OnRefreshButtonClicked);
}

void ZepLevelFrameLayer::SetCollectible(int counter, int allNumber) {
    if (CollectibleSlider) {
        // The maximum goes in before the value, so that the value meets the new range and not the
        // former one.
        CollectibleSlider->MaxValue = static_cast<float>(allNumber);
        CollectibleSlider->IsWholeNumbers = true;
        CollectibleSlider->SetValue(allNumber > 0 ? static_cast<float>(counter) : 0);
    }
    if (CollectibleCounter) CollectibleCounter->SetText(StarsText(counter, allNumber));
}

void ZepLevelFrameLayer::OnMenuButtonClicked() {
    SendEventToParent(&UIEvents::Shared().cEventMenuSelected);
}

void ZepLevelFrameLayer::OnRefreshButtonClicked() {
    SendEventToParent(&UIEvents::Shared().cEventResetSelected);
}

}  // namespace Zep
