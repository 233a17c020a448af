/*
 * Plays a clip by starting a voice in the scene's mixer and keeping its id, through which later
 * volume changes and stops reach it. The end time is reckoned from the scene's clock when play
 * starts, so IsPlaying never asks the mixer.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Scene/Scene.h"

namespace Engine {

namespace {

Mixer& MixerOf(const Component& component) {
    return component.GetScene().System<AudioSystem>().GetMixer();
}

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("Clip", &AudioSource::Clip);
    fields.Add("Volume", &AudioSource::Volume, &AudioSource::SetVolume);
    fields.AddOperation("Play", &AudioSource::Play);
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    // The id may outlive its voice; the mixer ignores ids it no longer finds.
    if (mVoice != 0) MixerOf(*this).SetVolume(mVoice, mVolume);
}

void AudioSource::Play() {
    if (!Clip || !IsRunning()) return;
    Stop();
    mVoice = MixerOf(*this).Start(Clip, mVolume);
    mEndTime = GetScene().Time().Elapsed + Clip->Duration();
}

void AudioSource::Stop() {
    // Clears the id as it is handed over, so a second Stop does nothing.
    if (mVoice != 0) MixerOf(*this).Stop(std::exchange(mVoice, 0));
}

bool AudioSource::IsPlaying() const {
    return mVoice != 0 && GetScene().Time().Elapsed < mEndTime;
}

}  // namespace Engine
