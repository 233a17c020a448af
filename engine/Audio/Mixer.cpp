#include "engine/Audio/Mixer.h"

#include <algorithm>

#include "engine/Core/Maths.h"

namespace Engine {

namespace {

/// How long a glide from full volume to silence takes: 15 ms.
constexpr std::size_t GlideSamples = SampleRate * 15 / 1000;
constexpr float GlidePerSample = 1.0f / GlideSamples;

}  // namespace

Mixer::VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, float volume) {
    const std::scoped_lock lock(mMutex);
    Voice& slot = NearestToEnd(mVoices);
    GiveWay(slot);
    const std::size_t length = clip->Samples.size();
    slot = {.Id = ++mLastId, .Clip = std::move(clip), .End = length, .Gain = volume, .TargetGain = volume};
    return mLastId;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    const std::scoped_lock lock(mMutex);
    if (Voice* voice = Find(id)) voice->TargetGain = volume;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(mMutex);
    if (Voice* voice = Find(id)) voice->FadeOut();
}

void Mixer::Render(std::span<float> output) {
    const std::scoped_lock lock(mMutex);
    for (float& sample : output) {
        if (mUsedOfBlock == mBlock.size()) MixNextBlock();
        sample = mBlock[mUsedOfBlock++];
    }
}

Mixer::Voice& Mixer::NearestToEnd(std::span<Voice> voices) {
    return *std::ranges::min_element(voices, {}, &Voice::Remaining);
}

/// Moves a voice that is still heard to the fading ones. Should they all be busy too, the one nearest to the end of its
/// fade is cut.
void Mixer::GiveWay(Voice& voice) {
    voice.FadeOut();
    if (voice.Remaining() > 0) NearestToEnd(mFadingVoices) = std::move(voice);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(mVoices, id, &Voice::Id);
    return found == mVoices.end() ? nullptr : &*found;
}

void Mixer::MixNextBlock() {
    Limiter::Block sum{};
    for (Voice& voice : mVoices) voice.AddTo(sum);
    for (Voice& voice : mFadingVoices) voice.AddTo(sum);
    mBlock = mLimiter.Process(sum);
    mUsedOfBlock = 0;
}

void Mixer::Voice::FadeOut() {
    TargetGain = 0;
    // What nobody has heard yet needs no fade, so ten restarts in one frame sound like one.
    End = Position == 0 ? 0 : std::min(End, Position + GlideSamples);
}

void Mixer::Voice::AddTo(Limiter::Block& block) {
    for (float& sample : std::span(block).first(std::min(block.size(), Remaining()))) {
        Gain += Clamp(TargetGain - Gain, -GlidePerSample, GlidePerSample);
        sample += Gain * Clip->Samples[Position++];
    }
}

}  // namespace Engine
