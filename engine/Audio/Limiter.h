#pragma once

#include <array>

namespace Engine {

/// Keeps a signal within its ceiling without distorting it. It holds one block back, so it sees a peak coming and
/// has turned the gain down, smoothly, by the time that the peak comes out.
class Limiter {
public:
    static constexpr float Ceiling = 0.85f;
    using Block = std::array<float, 128>;  ///< About 3 ms.

    /// Takes the next block and gives back the one before it, limited.
    Block Process(const Block& next);

private:
    Block mHeld{};
    float mGain = 1;  ///< At the start of the held block; low enough for all of that block.
};

}  // namespace Engine
