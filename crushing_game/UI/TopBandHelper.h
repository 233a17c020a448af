#pragma once

#include "engine/Scene/Component.h"

namespace Tav {

/// Keeps its object's rectangle on the safe part of the band at the top of the screen in which the game ignores taps.
/// Its parent should fill the screen.
class TopBandHelper : public Engine::Component {
public:
    float MinHeight = 0;  ///< In canvas units. Below a deep notch the rectangle leaves the band rather than be lower.

    static void Describe(Engine::Fields<TopBandHelper>& fields);

protected:
    void OnEnable() override { Refresh(); }
    void OnFrame(float) override { Refresh(); }

private:
    void Refresh();
};

}  // namespace Tav
