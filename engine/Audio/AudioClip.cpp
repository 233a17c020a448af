#include "engine/Audio/AudioClip.h"

#include <algorithm>
#include <cstdint>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/Core/Error.h"
#include "engine/Scene/AssetStore.h"

namespace Engine {

namespace {

/// How far ahead the converter looks while it changes the rate: 512 samples at the slower of the two rates.
constexpr std::uint64_t LookAheadSamples = 512;

/// Samples of the mix that a clip of `frames` frames at `rate` lasts: every instant of the mix that lies in the clip.
std::size_t ConvertedLength(std::uint64_t frames, std::uint64_t rate) {
    return (frames * SampleRate + rate - 1) / rate;
}

/// The converter keeps back the look-ahead at the end of what it is given, and a flush gives it back only when the last
/// piece was shorter than that, so the clip is followed by silence that pushes its end out. Twice the look-ahead leaves
/// room for rounding.
std::string WithSilenceAfter(const Uint8* bytes, Uint32 byteCount, const SDL_AudioSpec& format, int frameBytes) {
    // In frames of the file: as many as it has in the look-ahead, and never fewer than 512.
    const std::uint64_t lookAheadFrames = LookAheadSamples * std::max(format.freq, SampleRate) / SampleRate;
    const std::uint64_t silentFrames = 2 * lookAheadFrames;
    std::string padded(reinterpret_cast<const char*>(bytes), byteCount);
    padded.append(silentFrames * frameBytes, static_cast<char>(format.silence));
    return padded;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FindAsset(AssetStore& assets, const std::string& name) {
    const std::string file = "Sounds/" + name + ".wav";
    const std::optional<std::string> contents = assets.FindFile(file);
    if (!contents) return nullptr;

    const auto require = [&](bool isMet) {
        if (!isMet) throw Error(fmt::format("{}: cannot be read as a sound: {}", file, SDL_GetError()));
    };

    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(contents->data(), static_cast<int>(contents->size()));
    require(SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &bytes, &byteCount) != nullptr);
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> bytesOwner(bytes, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, SampleRate),
        SDL_FreeAudioStream);
    require(converter != nullptr);

    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    require(frameBytes > 0);

    auto clip = std::make_shared<AudioClip>();
    if (byteCount == 0) return clip;
    const std::string padded = WithSilenceAfter(bytes, byteCount, format, frameBytes);
    require(SDL_AudioStreamPut(converter.get(), padded.data(), static_cast<int>(padded.size())) == 0);
    require(SDL_AudioStreamFlush(converter.get()) == 0);
    const int converted = SDL_AudioStreamAvailable(converter.get());
    clip->Samples.resize(converted / sizeof(float));
    require(converted == 0 || SDL_AudioStreamGet(converter.get(), clip->Samples.data(), converted) == converted);
    // What came out for the silence is no part of the clip.
    clip->Samples.resize(ConvertedLength(byteCount / frameBytes, format.freq));
    return clip;
}

}  // namespace Engine
