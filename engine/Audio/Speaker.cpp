#include "engine/Audio/Speaker.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/Audio/Mixer.h"
#include "engine/Core/Log.h"

namespace Engine {

namespace {

/// 12 ms: short enough for a knock to belong to its picture.
constexpr Uint16 BufferSamples = 512;

void FillBuffer(void* mixer, Uint8* bytes, int byteCount) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
}

}  // namespace

Speaker::Speaker(Mixer& mixer) : mHasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = BufferSamples,
                               .callback = FillBuffer,
                               .userdata = &mixer};
    // Asked for a device when it has none, ALSA fills the terminal with complaints.
    if (mHasDriver && SDL_GetNumAudioDevices(SDL_FALSE) == 0) {
        SDL_SetError("the system lists none");
    } else if (mHasDriver) {
        mDevice = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    }
    if (mDevice == 0) {
        Log::Warning(fmt::format("No sound device, so there will be no sound: {}", SDL_GetError()));
        return;
    }
    SDL_PauseAudioDevice(mDevice, SDL_FALSE);
}

Speaker::~Speaker() {
    if (mDevice != 0) SDL_CloseAudioDevice(mDevice);
    if (mHasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine
