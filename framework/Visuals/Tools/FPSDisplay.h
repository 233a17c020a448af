#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "framework/Visuals/Tools/FrameClock.h"

namespace Engine {
class TextMesh;
}

namespace Corvand::Common {

/// Shows frame times and memory figures, for testing on devices. While F12 is held it also logs every texture.
class FPSDisplay : public Engine::Component {
public:
    bool IsOn = true;  ///< Whether the text's object is active at the start.
    Engine::Handle<Engine::TextMesh> Text;
    float RefreshTime = 1;   ///< Seconds.
    bool IsFPSOnly = false;  ///< Leaves out the extremes and the memory.

    /// Starts a new period.
    void ResetMinMax() { mPeriod = {}; }

    static void Describe(Engine::Fields<FPSDisplay>& fields);

protected:
    void OnEnable() override { mClock.Reset(); }
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;

private:
    struct Period {
        float Seconds = 0;
        int Frames = 0;
        float RateSum = 0;
        float MinRate = Engine::Infinity;
        float MaxRate = 0;
    };

    /// In MiB.
    struct Gauge {
        int Now = 0;
        int Max = 0;

        void Set(std::int64_t bytes);
    };

    void MeasureTextures();
    std::string Figures() const;

    FrameClock mClock;
    Period mPeriod;
    Gauge mAllocated;
    Gauge mReserved;
    Gauge mGraphics;  ///< An estimate: the textures and the screen's buffers.
    Gauge mTextures;
};

}  // namespace Corvand::Common
