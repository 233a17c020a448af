#pragma once

#include "engine/Scene/Component.h"

namespace Tav {

/// Fills the box of the cell above it with rows of spikes on a plate, as the mesh of its own object.
class SpikeBed : public Engine::Component {
public:
    float Spacing = 0.5f;  ///< From one spike to the next.
    float PlateHeight = 0.36f;

    static void Describe(Engine::Fields<SpikeBed>& fields);

protected:
    void OnBake() override;
};

}  // namespace Tav
