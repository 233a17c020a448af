#pragma once

#include <memory>

#include "engine/Audio/Mixer.h"
#include "engine/Audio/Speaker.h"
#include "engine/Scene/SceneSystem.h"

namespace Engine {

/// Where the scene's sound goes. Nothing is mixed until the player opens the speaker or a test renders the mixer.
class AudioSystem final : public SceneSystem {
public:
    void OpenSpeaker() { mSpeaker = std::make_unique<Speaker>(mMixer); }
    Mixer& GetMixer() { return mMixer; }

private:
    Mixer mMixer;
    std::unique_ptr<Speaker> mSpeaker;
};

}  // namespace Engine
