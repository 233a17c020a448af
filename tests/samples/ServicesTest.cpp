/*
 * Loads the "Services" scene on a small screen, lets it run, then checks its texts and the logged
 * lines, and finally that the drawn picture is not blank.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/Widgets/CanvasText.h"
#include "framework/Components.h"
#include "samples/Behaviours/HubReport.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/SceneTest.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class ServicesSampleTest : public SceneTest {
protected:
    ServicesSampleTest() {
        Device().SetScreenSize({270, 480});
        Corvand::RegisterComponents(Scene().Components());
        Scene().Components().Add<Samples::HubReport>();
        Scene().Load("Services");
        RunFor(1);
    }

    Drawing Screen;
};

TEST_F(ServicesSampleTest, ItsPictureShowsTheHubsStateAndTheLog) {
    EXPECT_THAT(ComponentAt<Engine::CanvasText>("Canvas/State").Text(), HasSubstr("User: user"));
    EXPECT_THAT(ComponentAt<Engine::CanvasText>("Canvas/Lines").Text(), HasSubstr("[SDKService] user id:user"));
    EXPECT_THAT(Lines, testing::Contains(testing::StartsWith("[SDKService] user id:user")));

    const Engine::Image picture = Screen.Draw();
    const Engine::Color32 corner = picture.At(0, 0);
    // The top-level check needs no reference picture: a pixel counts as drawn when one of R, G or
    // B is more than 64 away from the corner pixel, which stands for the background. With 129600
    // pixels (270x480), more than 2592 must differ.
    const auto drawn = std::ranges::count_if(picture.Pixels, [&](const Engine::Color32& pixel) {
        return std::max({std::abs(pixel.R - corner.R), std::abs(pixel.G - corner.G), std::abs(pixel.B - corner.B)}) >
               64;
    });
    EXPECT_GT(drawn, std::ssize(picture.Pixels) / 50);
}

}  // namespace
}  // namespace Testing
