/*
 * Collects frame times and memory use, and at the end of every refresh period turns them into
 * text. Frames add to the current period until it has lasted long enough; then the textures are
 * measured, the text is written and the period starts afresh. The memory maxima are kept apart
 * from the period and outlive it.
 */
#include "framework/Visuals/Tools/FPSDisplay.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/TextMesh.h"

namespace Corvand::Common {

using Engine::Device;
using Engine::Texture;

namespace {

constexpr std::int64_t KiB = 1024;
constexpr std::int64_t MiB = 1024 * KiB;

/// Colour and depth for every sample, and the finished picture.
std::int64_t ScreenBufferBytes() {
    const int samples = Engine::QualityLevels[Engine::RenderSystem::Current().QualityIndex()].Samples;
    // Limits each side before the product. 1920 x 1080 with 4 samples takes 36 bytes a pixel,
    // about 71 MiB.
    const Engine::Vec2i size = glm::min(Device::Current().ScreenSize(), Engine::MaxImageSide);
    return std::int64_t{size.x} * size.y * (8 * samples + 4);
}

// Walks the live textures once per group, from the largest sizes down. The previous group's lower
// bound is the next one's upper bound, so a texture of 300 KiB appears once, under 100kb. The
// order of the groups must stay descending for this to hold.
void LogTextures() {
    constexpr std::pair<std::int64_t, std::string_view> Groups[] = {{5 * MiB, "5mb or over"},
                                                                    {MiB, "1mb or over"},
                                                                    {100 * KiB, "100kb or over"},
                                                                    {10 * KiB, "10kb or over"},
                                                                    {0, "Smaller (<10kb)"}};

    Engine::Log::Info("________________________________________________");
    Engine::Log::Info("TEXTURES in scene");
    std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    for (const auto& group : Groups) {
        bool hasHeading = false;
        Texture::ForEachLive([&](const Texture& texture) {
            const std::int64_t bytes = texture.ByteCount();
            if (bytes < group.first || bytes >= limit) return;
            // The heading waits for the first match, so an empty group logs nothing.
            if (!std::exchange(hasHeading, true)) Engine::Log::Info(fmt::format("*** {}***", group.second));
            const std::string size = bytes >= MiB ? fmt::format("{}mb", bytes / MiB) : fmt::format("{}kb", bytes / KiB);
            Engine::Log::Info(fmt::format("{}, mem:{}, hide:None", texture.Name(), size));
        });
        limit = group.first;
    }
}

}  // namespace

void FPSDisplay::Gauge::Set(std::int64_t bytes) {
    // Whole MiB, rounded down: 1.9 MiB shows as 1.
    Now = static_cast<int>(bytes / MiB);
    Max = std::max(Max, Now);
}

void FPSDisplay::Describe(Engine::Fields<FPSDisplay>& fields) {
    fields.Add("IsOn", &FPSDisplay::IsOn);
    fields.Add("Text", &FPSDisplay::Text);
    fields.Add("RefreshTime", &FPSDisplay::RefreshTime);
    fields.Add("IsFPSOnly", &FPSDisplay::IsFPSOnly);
}

void FPSDisplay::OnFirstFrame() {
    if (Text) Text->GetObject().SetActive(IsOn);
    ResetMinMax();
}

void FPSDisplay::OnFrame(float seconds) {
    seconds = mClock.Lap(seconds);
    // The rate is a reciprocal, so a frame of no length must not get through.
    if (seconds <= 0) return;
    mPeriod.Seconds += seconds;
    ++mPeriod.Frames;
    // The shown rate is the mean of the frames' rates, not frames over time. Frames of 0.01 and
    // 0.04 seconds give (100 + 25) / 2 = 62.5, where two frames in 0.05 seconds would be 40.
    mPeriod.RateSum += 1 / seconds;
    mPeriod.MinRate = std::min(mPeriod.MinRate, 1 / seconds);
    mPeriod.MaxRate = std::max(mPeriod.MaxRate, 1 / seconds);

    const Engine::MemoryFigures memory = Device::Current().Memory();
    // Read on each counted frame, so that the maxima catch peaks between refreshes. Texture
    // figures are taken at a refresh alone, because they need a walk over all the textures.
    mAllocated.Set(memory.AllocatedBytes);
    mReserved.Set(memory.ReservedBytes);
    if (mPeriod.Seconds < RefreshTime) return;

    MeasureTextures();
    // Looked at when a period ends, so a short press in between logs nothing.
    if (Device::Current().Input().Button(Engine::Key::F12).IsHeld) LogTextures();
    if (Text) Text->SetText(Figures());
    // Must follow Figures, which reads the period and divides by its frame count; the frame just
    // counted keeps that above 0.
    ResetMinMax();
}

void FPSDisplay::MeasureTextures() {
    std::int64_t bytes = 0;
    Texture::ForEachLive([&](const Texture& texture) { bytes += texture.ByteCount(); });
    mTextures.Set(bytes);
    mGraphics.Set(bytes + ScreenBufferBytes());
}

std::string FPSDisplay::Figures() const {
    const Engine::Culture& culture = Device::Current().Culture();
    const auto frames = static_cast<float>(mPeriod.Frames);
    std::string text = fmt::format("{} ms ({} fps", culture.FormatFixed(mPeriod.Seconds * 1000 / frames, 1),
                                   culture.FormatFixed(mPeriod.RateSum / frames, 0));
    if (IsFPSOnly) return text;
    return text + fmt::format(" ({}/{})<br>mem/res/mx:{}/{}/{}mb<br>gfx/mx:{}/{}mb<br>tex:{}mb/{} (max:{}mb)",
                              culture.FormatFixed(mPeriod.MinRate, 0), culture.FormatFixed(mPeriod.MaxRate, 0),
                              mAllocated.Now, mReserved.Now, mAllocated.Max, mGraphics.Now, mGraphics.Max,
                              mTextures.Now, Texture::LiveCount(), mTextures.Max);
}

}  // namespace Corvand::Common
