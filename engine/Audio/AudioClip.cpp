#include "engine/Audio/AudioClip.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/Core/Error.h"
#include "engine/Scene/AssetStore.h"

namespace Engine {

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

    auto clip = std::make_shared<AudioClip>();
    if (byteCount == 0) return clip;
    require(SDL_AudioStreamPut(converter.get(), bytes, static_cast<int>(byteCount)) == 0);
    require(SDL_AudioStreamFlush(converter.get()) == 0);
    const int converted = SDL_AudioStreamAvailable(converter.get());
    clip->Samples.resize(converted / sizeof(float));
    require(converted == 0 || SDL_AudioStreamGet(converter.get(), clip->Samples.data(), converted) == converted);
    return clip;
}

}  // namespace Engine
