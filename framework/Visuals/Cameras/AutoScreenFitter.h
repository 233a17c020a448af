#pragma once

#include "engine/Core/Geometry.h"
#include "framework/Common/LoadableComponent.h"

namespace Corvand::Visuals {

class OrthoCamera;

/// Keeps its object over the orthographic camera's view, or over a part of it.
class AutoScreenFitter : public Common::LoadableComponent {
public:
    Engine::Vec2 UnitSize{1};             ///< The object's size at scale 1.
    Engine::Vec3 Scale{1};                ///< Applied after fitting.
    bool IsConstrainSource = true;        ///< Keeps the object's proportions, so that it may reach beyond the area.
    Engine::Rect ScreenArea{0, 0, 1, 1};  ///< In shares of the view, from its bottom left.

    /// Does nothing when the framework camera is no OrthoCamera.
    void RefreshFitting();

    static void Describe(Engine::Fields<AutoScreenFitter>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnFrame(float seconds) override;

private:
    Engine::Handle<OrthoCamera> mMainCamera;
    int mCameraUpdateIndex = -1;
};

}  // namespace Corvand::Visuals
