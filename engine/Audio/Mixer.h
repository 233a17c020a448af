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

    /// When every voice is busy, the one nearest to its end gives way: it fades out as a stopped one does, and is heard
    /// beside the new one until it has faded. Volumes are from 0 to 1.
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
        void FadeOut();
        void AddTo(Limiter::Block& block);
    };

    static Voice& NearestToEnd(std::span<Voice> voices);
    void GiveWay(Voice& voice);
    Voice* Find(VoiceId id);
    void MixNextBlock();

    std::mutex mMutex;
    std::array<Voice, 48> mVoices;
    /// Voices that gave way to new ones, until they have faded out. Calls with their ids are ignored, as for ended
    /// ones. As many as there are voices, so that every voice can give way at once.
    std::array<Voice, 48> mFadingVoices;
    VoiceId mLastId = 0;
    Limiter mLimiter;
    Limiter::Block mBlock{};
    std::size_t mUsedOfBlock = mBlock.size();
};

}  // namespace Engine
