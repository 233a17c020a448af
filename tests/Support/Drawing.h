#pragma once

#include <iosfwd>

#include <gmock/gmock.h>

#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/OffscreenContext.h"

namespace Engine {
void PrintTo(const Color32& color, std::ostream* out);
}

namespace Testing {

/// While it lives, the current scene is really drawn at every frame, at the device's screen size. Make it a member of a
/// SceneTest, or a local variable of a test.
class Drawing {
public:
    Drawing();
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    /// Draws the scene as it is now, without stepping it. Save the picture with Engine::SavePng to look at it.
    Engine::Image Draw();
    Engine::Graphics& Graphics() { return mGraphics; }

private:
    Engine::OffscreenContext mContext;
    Engine::Graphics mGraphics;
};

/// Matches a pixel whose red, green and blue each lie within `tolerance` of those given, all from 0 to 255.
testing::Matcher<Engine::Color32> IsColor(int red, int green, int blue, int tolerance = 2);

}  // namespace Testing
