#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/Asset.h"

namespace Engine {

class AssetStore;

/// Samples a second, of every clip and of the mix. All sound is mono.
inline constexpr int SampleRate = 44100;

/// A sound held in memory. The clip "Crush" is the file Sounds/Crush.wav.
class AudioClip : public Asset {
public:
    std::vector<float> Samples;  ///< From -1 to 1.

    /// Converts from the file's rate, format and channels. Throws an Error when it is no readable WAV file.
    static std::shared_ptr<AudioClip> FindAsset(AssetStore& assets, const std::string& name);

    /// Seconds.
    float Duration() const { return static_cast<float>(Samples.size()) / SampleRate; }
};

}  // namespace Engine
