#pragma once

#include "engine/Scene/Component.h"
#include "framework/Visuals/Tools/FrameClock.h"

namespace Engine {
class TextMesh;
}

namespace Corvand::Visuals {

/// Shows the frame rate in the text on its object: red below 10 frames a second, yellow below 30, else green.
class PureFPS : public Engine::Component {
public:
    float updateInterval = 0.5f;  ///< Seconds.

    static void Describe(Engine::Fields<PureFPS>& fields);

protected:
    void OnEnable() override { mClock.Reset(); }
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;

private:
    Engine::Handle<Engine::TextMesh> mUIText;
    Common::FrameClock mClock;
    float mRateSum = 0;
    int mFrames = 0;
    float mTimeLeft = 0;
};

}  // namespace Corvand::Visuals
