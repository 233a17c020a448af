/*
 * Remembers the frame rate, the vertical-sync count and the main camera's settings, then moves
 * away from them and back on request. LoadRenderControl has to run first, while the camera still
 * draws normally, because the ways back use what it stored. Battery saving starts at the stored
 * rate and UpdateRenderControl lowers it frame by frame, while a suspension lifts it again for a
 * time. Battery saving and maximum performance share the device's one target rate, so starting one
 * takes over from the other.
 */
#include "framework/Common/RenderControl.h"

#include <algorithm>

#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Globals.h"

namespace Corvand::Common {

using Engine::Camera;
using Engine::Device;

namespace {

constexpr float DisplayRefreshRate = 60;
/// Keeps the rate falling when the stored one is unknown or very low.
constexpr float LeastRateToFallFrom = 15;

bool HasNoFrameRates() {
    const Globals* globals = Globals::Singleton();
    return globals && globals->xNoFrameRates;
}

void SetFrameRate(float rate) {
    Device::Current().SetTargetFrameRate(Engine::TruncateToInt(rate));
}

}  // namespace

bool RenderControl::IsSwitchedOff() const {
    return mDebugScope == DebugScope::Everything && HasNoFrameRates();
}

bool RenderControl::CanSaveBattery() const {
    return BatterySavingIsEnabled && !HasNoFrameRates();
}

void RenderControl::LoadRenderControl() {
    if (IsSwitchedOff()) return;
    mStoredVSyncCount = Device::Current().VSyncCount();
    // With a count of 0 the device's own target counts; 1 and 2 become rates of a 60 Hz display,
    // 60 / 1 = 60 and 60 / 2 = 30.
    if (mStoredVSyncCount == 0) {
        mStoredTargetFrameRate = static_cast<float>(Device::Current().TargetFrameRate());
    } else if (mStoredVSyncCount == 1 || mStoredVSyncCount == 2) {
        mStoredTargetFrameRate = DisplayRefreshRate / static_cast<float>(mStoredVSyncCount);
    }
    if (const Camera* camera = Camera::Main()) {
        mStoredClearFlags = camera->Clear;
        mStoredCullingMask = camera->CullingMask;
    }
    mBatterySavingIsOn = false;
    mBatterySavingCurrentFrameRate = 0;
    mBatterySavingSuspendedTime = 0;
    mMaxPerformanceIsOn = false;
}

void RenderControl::UpdateRenderControl() {
    const bool isIdle = !mBatterySavingIsOn && mBatterySavingSuspendedTime <= 0;
    if (isIdle || mBatterySavingIsPaused || !CanSaveBattery()) return;
    const float seconds = Engine::Scene::Current().Time().FrameSeconds;

    // The frame that uses up the suspension does not return: it sets the current rate again and
    // goes straight on to the fall.
    if (mBatterySavingSuspendedTime > 0) {
        mBatterySavingSuspendedTime = std::max(mBatterySavingSuspendedTime - seconds, 0.0f);
        if (mBatterySavingSuspendedTime > 0) return;
        if (mBatterySavingIsOn) SetFrameRate(mBatterySavingCurrentFrameRate);
    }
    if (!mBatterySavingIsOn || mBatterySavingCurrentFrameRate <= BatterySavingFrameRate) return;

    // With a stored rate of 60, a targeting time of 1 and a frame of 0.02 s, the fall is 0.02 * 60
    // / 1 = 1.2, so 60 becomes 58.8. A time of 0 or less gives an infinite fall, which the max
    // below turns into the saving rate at once.
    const float fall =
        BatterySavingTargetingTime > 0
            ? seconds * std::max(mStoredTargetFrameRate, LeastRateToFallFrom) / BatterySavingTargetingTime
            : Engine::Infinity;
    SetBatterySavingFrameRate(std::max(BatterySavingFrameRate, mBatterySavingCurrentFrameRate - fall));
}

void RenderControl::StartRender() {
    ShowOnMainCamera(mStoredClearFlags, mStoredCullingMask);
}

void RenderControl::StopRender() {
    ShowOnMainCamera(Engine::ClearMode::Nothing, {});
}

// Leaves the camera stopped, even if it was drawing before.
void RenderControl::RenderOnce() {
    if (IsSwitchedOff()) return;
    StartRender();
    if (Camera* camera = Camera::Main()) camera->Render();
    StopRender();
}

void RenderControl::ShowOnMainCamera(Engine::ClearMode clear, Engine::LayerMask mask) const {
    Camera* camera = Camera::Main();
    if (!camera || IsSwitchedOff()) return;
    camera->Clear = clear;
    camera->CullingMask = mask;
}

void RenderControl::StartBatterySaving() {
    if (!CanSaveBattery() || mBatterySavingIsOn) return;
    mMaxPerformanceIsOn = false;
    mBatterySavingIsPaused = false;
    mBatterySavingIsOn = true;
    SetBatterySavingFrameRate(mStoredTargetFrameRate);
    Device::Current().SetVSyncCount(0);
    SuspendBatterySaving();
}

void RenderControl::SuspendBatterySaving(float time) {
    if (!CanSaveBattery()) return;
    // The longer time wins: with 3 s left, a call for 1 s keeps the 3.
    mBatterySavingSuspendedTime = std::max(mBatterySavingSuspendedTime, time > 0 ? time : BatterySavingSuspendTime);
    if (mBatterySavingIsOn && mBatterySavingCurrentFrameRate < mStoredTargetFrameRate) {
        SetBatterySavingFrameRate(mStoredTargetFrameRate);
    }
}

void RenderControl::StopBatterySaving() {
    if (!CanSaveBattery() || !mBatterySavingIsOn) return;
    mBatterySavingIsOn = false;
    mBatterySavingIsPaused = false;
    RestoreFrameRate();
}

void RenderControl::PauseBatterySaving() {
    if (!CanSaveBattery() || mBatterySavingIsPaused) return;
    // UpdateRenderControl returns early while this is set, so the suspension below does not run
    // down until the pause ends.
    mBatterySavingIsPaused = true;
    SuspendBatterySaving();
}

void RenderControl::UnpauseBatterySaving() {
    if (CanSaveBattery()) mBatterySavingIsPaused = false;
}

void RenderControl::StartMaxPerformance() {
    if (HasNoFrameRates()) return;
    // Has to come before the settings below, because it restores the stored rate and count and
    // would undo them.
    StopBatterySaving();
    mMaxPerformanceIsOn = true;
    SetFrameRate(MaxPerformanceFrameRate);
    Device::Current().SetVSyncCount(0);
}

void RenderControl::StopMaxPerformance() {
    if (HasNoFrameRates() || !mMaxPerformanceIsOn) return;
    mMaxPerformanceIsOn = false;
    RestoreFrameRate();
}

// Keeps the fraction that the device is not given: 58.8 is passed on as 58, but the next step
// starts from 58.8, so small falls add up.
void RenderControl::SetBatterySavingFrameRate(float rate) {
    mBatterySavingCurrentFrameRate = rate;
    SetFrameRate(rate);
}

void RenderControl::RestoreFrameRate() const {
    SetFrameRate(mStoredTargetFrameRate);
    Device::Current().SetVSyncCount(mStoredVSyncCount);
}

}  // namespace Corvand::Common
