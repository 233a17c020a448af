#pragma once

#include <array>

#include "engine/Core/Maths.h"
#include "engine/Scene/Component.h"

namespace Corvand::Panel {

/// Scales its object so that content laid out for DesignSize fits inside its rectangle, or covers it.
class ContentScaler : public Engine::Component {
public:
    enum class ScaleModes { None, FitInDesign, EnvelopeDesign };
    friend constexpr auto NamesOf(ScaleModes) { return std::array{"None", "FitInDesign", "EnvelopeDesign"}; }

    ScaleModes ScaleMode = ScaleModes::None;
    Engine::Vec2 DesignSize;  ///< A side that is not positive gives scale 1.

    static void Describe(Engine::Fields<ContentScaler>& fields);

    void RefreshContentScaling();

protected:
    void OnEnable() override { RefreshContentScaling(); }
    void OnAfterUpdate() override;

private:
    Engine::Vec2 RectSize() const;

    Engine::Vec2 mScaledFor;  ///< The rectangle's size at the last refresh.
};

}  // namespace Corvand::Panel
