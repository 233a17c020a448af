#pragma once

#include <cstdint>
#include <memory>

#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Plays one clip, equally loud wherever its object is. It stops when it is disabled or its object is deactivated.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> Clip;

    /// From 0 to 1.
    float Volume() const { return mVolume; }
    void SetVolume(float volume);

    /// Starts from the beginning, fading out what it was playing. Nothing happens without a clip or unless it runs.
    void Play();
    void Stop();
    /// Goes by game time, so a run is the same with and without a sound device.
    bool IsPlaying() const;

    static void Describe(Fields<AudioSource>& fields);

protected:
    void OnDisable() override { Stop(); }

private:
    float mVolume = 1;
    std::uint64_t mVoice = 0;
    double mEndTime = 0;
};

}  // namespace Engine
