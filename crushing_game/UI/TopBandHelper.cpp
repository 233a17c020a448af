/*
 * Recomputes the anchors from the safe area on enabling and in each frame, so a changed screen is
 * followed without an event.
 */
#include "crushing_game/UI/TopBandHelper.h"

#include "crushing_game/Game/TavGame.h"
#include "engine/Widgets/RectTransform.h"
#include "framework/Visuals/Tools/SafeRectHelper.h"

namespace Tav {

void TopBandHelper::Describe(Engine::Fields<TopBandHelper>& fields) {
    fields.Add("MinHeight", &TopBandHelper::MinHeight);
}

void TopBandHelper::Refresh() {
    const Engine::Rect safe = Corvand::Common::SafeRectHelper::GetSafeAreaRatio();
    // At least 1, because a parent without a height would otherwise cause a division by zero
    // below.
    const float screenHeight = std::max(Engine::RectTransform::RectOf(GetObject().Parent()).Height, 1.0f);
    const float top = safe.Y + safe.Height;

    auto& rect = GetObject().GetOrAddComponent<Engine::RectTransform>();
    // With MinHeight 100 on a parent 2000 high, the lower edge is at least 0.05 below the top.
    rect.SetAnchorMin({safe.X, std::min(TavGame::HighestTap, top - MinHeight / screenHeight)});
    rect.SetAnchorMax({safe.X + safe.Width, top});
}

}  // namespace Tav
