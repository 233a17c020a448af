#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Slider;
}

namespace Tav {

/// Shows the local advertising SDK's interstitial, which any tap closes. While it shows, the engine's input keeps all
/// presses from the widgets and the game.
class LocalAdvertCard : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> Card;  ///< Active exactly while an advertisement shows.
    Engine::Handle<Engine::Slider> Progress;   ///< Runs from 0 to 1, when the advertisement ends by itself.

    static void Describe(Engine::Fields<LocalAdvertCard>& fields);

protected:
    void OnFrame(float seconds) override;
};

}  // namespace Tav
