#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/Limiter.h"

namespace Engine {

/// Sums playing clips into one signal that never clips. The sound device calls Render from its own thread.
class Mixer {
public:
    /// One playing of a clip. 0 is none; a voice that has ended is ignored.
    using VoiceId = std::uint64_t;

    /// When every voice is busy, the one nearest to its end gives way. Volumes are from 0 to 1.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume);
    /// Glides to the volume within a few milliseconds, because a jump would click.
    void SetVolume(VoiceId id, float volume);
    /// Fades the voice out in the same way.
    void Stop(VoiceId id);

    /// Fills `output` with the next samples of the mix.
    void Render(std::span<float> output);

private:
    struct Voice {
        VoiceId Id = 0;
        std::shared_ptr<const AudioClip> Clip;  ///< Kept after the end, so that the device's thread frees nothing.
        std::size_t Position = 0;
        std::size_t End = 0;
        float Gain = 0;
        float TargetGain = 0;

        std::size_t Remaining() const { return End - Position; }
        void AddTo(Limiter::Block& block);
    };

    Voice* Find(VoiceId id);
    void MixNextBlock();

    std::mutex mMutex;
    std::array<Voice, 48> mVoices;
    VoiceId mLastId = 0;
    Limiter mLimiter;
    Limiter::Block mBlock{};
    std::size_t mUsedOfBlock = mBlock.size();
};

}  // namespace Engine
