#pragma once

#include "engine/Rendering/Camera.h"

namespace Tav {

/// Gives the game the same view, sideways, in every window. The rules lose a target that rests beside the main
/// camera's view, so that camera (on this object) sees a column of fixed shape and draws nothing, while a second one
/// draws the same perspective over the whole window. A window narrower than the column sees further up and down.
class ViewFrame : public Engine::Component {
public:
    Engine::Handle<Engine::Camera> Picture;
    float Aspect = 9.0f / 16;  ///< The column's width by its height.
    float FieldOfView = 34;    ///< The column's, vertical, in degrees.

    static void Describe(Engine::Fields<ViewFrame>& fields);

protected:
    void OnEnable() override { Fit(); }
    void OnFrame(float) override { Fit(); }

private:
    void Fit();
};

}  // namespace Tav
