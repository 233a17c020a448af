/*
 * Averages the frame rate over an interval, then shows and colours it. The component looks up its
 * text on the first frame and switches itself off if there is none.
 */
#include "framework/Visuals/Tools/PureFPS.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/TextMesh.h"

namespace Corvand::Visuals {
namespace {

Engine::Color ColorOfRate(float rate) {
    if (rate < 10) return {1, 0, 0};
    if (rate < 30) return {1, 0.92156863f, 0.015686275f};
    return {0, 1, 0};
}

}  // namespace

void PureFPS::Describe(Engine::Fields<PureFPS>& fields) {
    fields.Add("updateInterval", &PureFPS::updateInterval);
}

void PureFPS::OnFirstFrame() {
    mUIText = GetObject().GetComponent<Engine::TextMesh>();
    mTimeLeft = updateInterval;
    if (mUIText) return;
    Engine::Log::Info("PureFPS needs a text component!");
    SetEnabled(false);
}

void PureFPS::OnFrame(float seconds) {
    seconds = mClock.Lap(seconds);
    if (seconds <= 0 || !mUIText) return;
    mTimeLeft -= seconds;
    mRateSum += 1 / seconds;
    ++mFrames;
    if (mTimeLeft > 0) return;

    // The mean of single frame rates; the frame just counted keeps the divisor above 0.
    const float rate = mRateSum / static_cast<float>(mFrames);
    mUIText->SetText(Engine::Device::Current().Culture().FormatFixed(rate, 2) + " FPS");
    mUIText->Color = ColorOfRate(rate);
    mRateSum = 0;
    mFrames = 0;
    // Starts from the full interval, so any overshoot is dropped rather than carried over.
    mTimeLeft = updateInterval;
}

}  // namespace Corvand::Visuals
