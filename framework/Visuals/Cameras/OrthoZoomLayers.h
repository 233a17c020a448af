#pragma once

#include <vector>

#include "framework/Visuals/Cameras/PureCameraComponent.h"

namespace Corvand::Visuals {

/// A picture of the scene for one range of view heights.
struct OrthoZoomLayer {
    Engine::Handle<Engine::SceneObject> LayerObject;
    Engine::Vec3 LayerOriginalPosition;  ///< In the world; taken at loading.
    float VisibleHeight = 0;             ///< The view height from which it shows.
    float FadingOnViewHeight = 1;        ///< How much higher the view is when it has faded in.
    bool IsFullCovering = true;          ///< Once it has faded in, the layers before it are hidden.

    static void Describe(Engine::Fields<OrthoZoomLayer>& fields);
};

/// Fades from layer to layer as the orthographic camera zooms out, like the levels of a map.
class OrthoZoomLayers : public PureCameraComponent {
public:
    std::vector<OrthoZoomLayer> Layers;  ///< From the closest look to the widest.
    float InvisibleOffset = 1000;        ///< Hidden layers are moved this far along x; with 0 they are deactivated.

    void LoadLayers();
    void RefreshLayers();

    static void Describe(Engine::Fields<OrthoZoomLayers>& fields);

protected:
    void OnCameraIsLoaded() override;
    void OnCameraIsLateUpdating() override;

private:
    void SetVisible(const OrthoZoomLayer& layer, bool isVisible) const;
};

}  // namespace Corvand::Visuals
