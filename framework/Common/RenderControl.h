#pragma once

#include "engine/Rendering/View.h"
#include "engine/Scene/Fields.h"

namespace Corvand::Common {

/// Sets the frame rate, for speed or to save the battery, and stops and starts the main camera's drawing. A second base
/// of the application singleton and of the framework camera, each of which keeps its own settings and state.
///
/// The frame-rate operations do nothing while Globals::xNoFrameRates is set, and those for battery saving nothing
/// unless BatterySavingIsEnabled.
class RenderControl {
public:
    bool BatterySavingIsEnabled = true;
    float BatterySavingTargetingTime = 1;  ///< Seconds in which the rate falls to the saving rate; negative: at once.
    float BatterySavingFrameRate = 10;
    float BatterySavingSuspendTime = 1;  ///< Seconds at the full rate after a suspension that gives no time.
    float MaxPerformanceFrameRate = 60;

    /// Remembers the frame rate and the main camera's clear mode and mask, which the other operations go back to.
    void LoadRenderControl();
    /// The per-frame step.
    void UpdateRenderControl();

    void StartRender();
    /// The main camera clears nothing and draws nothing.
    void StopRender();
    /// Draws one picture now and stops.
    void RenderOnce();

    void StartBatterySaving();
    /// Back to the full rate for at least `time` seconds.
    void SuspendBatterySaving(float time = 0);
    void StopBatterySaving();
    void PauseBatterySaving();
    void UnpauseBatterySaving();

    /// MaxPerformanceFrameRate, without vertical synchronisation.
    void StartMaxPerformance();
    void StopMaxPerformance();

protected:
    /// What Globals::xNoFrameRates switches off.
    enum class DebugScope { FrameRates, Everything };

    explicit RenderControl(DebugScope scope = DebugScope::FrameRates) : mDebugScope(scope) {}
    ~RenderControl() = default;

    /// For the Describe of a component that derives from this.
    template <class T>
    static void DescribeSettings(Engine::Fields<T>& fields) {
        fields.Add("BatterySavingIsEnabled", &RenderControl::BatterySavingIsEnabled);
        fields.Add("BatterySavingTargetingTime", &RenderControl::BatterySavingTargetingTime);
        fields.Add("BatterySavingFrameRate", &RenderControl::BatterySavingFrameRate);
        fields.Add("BatterySavingSuspendTime", &RenderControl::BatterySavingSuspendTime);
        fields.Add("MaxPerformanceFrameRate", &RenderControl::MaxPerformanceFrameRate);
    }

private:
    bool IsSwitchedOff() const;
    bool CanSaveBattery() const;
    void SetBatterySavingFrameRate(float rate);
    void RestoreFrameRate() const;
    void ShowOnMainCamera(Engine::ClearMode clear, Engine::LayerMask mask) const;

    DebugScope mDebugScope;
    Engine::ClearMode mStoredClearFlags{};
    Engine::LayerMask mStoredCullingMask = Engine::LayerMask::All();
    int mStoredVSyncCount = 0;
    float mStoredTargetFrameRate = 0;
    float mBatterySavingCurrentFrameRate = 0;
    float mBatterySavingSuspendedTime = 0;
    bool mBatterySavingIsOn = false;
    bool mBatterySavingIsPaused = false;
    bool mMaxPerformanceIsOn = false;
};

}  // namespace Corvand::Common
