#pragma once

#include <cstdint>

namespace Engine {

class Mixer;

/// Plays a mixer on the system's sound device for as long as it lives. Without a device it warns and stays silent.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

private:
    bool mHasDriver = false;
    std::uint32_t mDevice = 0;
};

}  // namespace Engine
