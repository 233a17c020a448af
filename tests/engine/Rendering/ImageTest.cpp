/*
 * Checks that pictures survive the trip through PNG and JPG, that SVG text is drawn upright at the
 * size asked for, that damaged data is refused, and that textures take pixel blocks and average
 * them into smaller levels. Pixel rows run from the bottom up, so index 0 is the bottom left
 * corner. TwoBands feeds the encoding tests, while TopHalfSvg is drawn once directly and once
 * through the scene's assets.
 */
#include "engine/Rendering/Image.h"
#include "engine/Rendering/Texture.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

using Testing::IsColor;

/// Red at the bottom, half-transparent blue at the top.
Image TwoBands() {
    Image image{16, 32, std::vector<Color32>(16 * 16, {255, 0, 0, 255})};
    image.Pixels.resize(16 * 32, {0, 0, 255, 128});
    return image;
}

// SVG measures y downwards, so a rectangle over the first 5 of 10 units is the top half; the rest
// stays transparent.
constexpr std::string_view TopHalfSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="5" fill="#0f0"/></svg>)";

TEST(Image, PngKeepsEveryPixelAndWhetherItHasAlpha) {
    const Image decoded = DecodeImage(EncodePng(TwoBands())).value();
    EXPECT_EQ(decoded.Width, 16);
    EXPECT_EQ(decoded.Pixels, TwoBands().Pixels);
    EXPECT_TRUE(decoded.HasAlpha);
    EXPECT_FALSE(DecodeImage(EncodePng({1, 1, {{1, 2, 3, 255}}, false})).value().HasAlpha);
}

TEST(Image, JpgDecodesBottomUpIntoTheCallersBuffer) {
    const std::vector<std::uint8_t> jpg = EncodeJpg(TwoBands());
    std::vector<Color32> buffer(1000);
    const Color32* memory = buffer.data();

    EXPECT_EQ(DecodeJpgInto(jpg, buffer), Vec2i(16, 32));
    EXPECT_EQ(buffer.data(), memory);
    EXPECT_EQ(buffer.size(), 1000u);
    EXPECT_THAT(buffer[0], IsColor(255, 0, 0));
    EXPECT_THAT(buffer[16 * 32 - 1], IsColor(0, 0, 255));
    // JPG stores no alpha, so the 128 of the blue band comes back as 255.
    EXPECT_EQ(buffer[16 * 32 - 1].A, 255);

    EXPECT_EQ(DecodeImage(jpg).value().Pixels.size(), 16u * 32);
    EXPECT_FALSE(DecodeJpgInto(EncodePng(TwoBands()), buffer));
}

TEST(Image, SvgIsUprightAndFitsTheSizeAskedFor) {
    const Image image = DecodeSvg(TopHalfSvg, {40, 40}).value();
    // A 20 x 10 drawing fits into 40 x 40 at twice its size, which gives 40 x 20. Rows 10 to 19
    // are then green and rows 0 to 9 empty.
    EXPECT_EQ(Vec2i(image.Width, image.Height), Vec2i(40, 20));
    EXPECT_EQ(image.At(20, 15), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(image.At(20, 4).A, 0);
}

TEST(Image, DamagedDataIsRefused) {
    for (const std::vector<std::uint8_t>& whole : {EncodePng(TwoBands()), EncodeJpg(TwoBands())}) {
        for (const std::size_t length : {std::size_t{0}, std::size_t{10}, whole.size() / 2, whole.size() - 20}) {
            EXPECT_FALSE(DecodeImage(std::span(whole).first(length))) << length << " of " << whole.size();
        }
    }
    EXPECT_FALSE(DecodeSvg("no drawing"));
    EXPECT_THROW(EncodePng({4, 4, {}}), Error);
    EXPECT_THROW(SavePng(TwoBands(), "/no/such/folder/picture.png"), Error);
}

TEST(Texture, WritesBlocksWithinItsBoundsOnly) {
    Texture texture(4, 2, {.HasAlpha = false});
    const std::vector<Color32> pixels(4, {200, 100, 40, 7});
    texture.SetPixels(2, 1, 2, 1, pixels);

    EXPECT_EQ(texture.ToImage().At(2, 1), (Color32{200, 100, 40, 255}));
    EXPECT_EQ(texture.ToImage().At(1, 1), (Color32{0, 0, 0, 255}));
    // Level 1 is 2 x 1. Its right pixel averages two written and two black pixels, so 200, 100, 40
    // becomes 100, 50, 20.
    EXPECT_THAT(texture.ToImage(1).Pixels, testing::ElementsAre(IsColor(0, 0, 0), IsColor(100, 50, 20)));
    EXPECT_EQ(texture.ToImage(99).Pixels.size(), 1u);

    EXPECT_THROW(texture.SetPixels(3, 0, 2, 1, pixels), Error);
    EXPECT_THROW(texture.SetPixels(-1, 0, 1, 1, pixels), Error);
    // Here x + width exceeds the range of int, so a bounds check that simply added them would
    // overflow.
    EXPECT_THROW(texture.SetPixels(1, 1, std::numeric_limits<int>::max(), 1, pixels), Error);
    EXPECT_THROW(texture.SetPixels(pixels), Error);
    EXPECT_THROW(Texture(0, 5), Error);
}

using TextureAsset = Testing::SceneTest;

// Filtering blends neighbouring colours even where alpha is 0, so black in the empty half would
// show as a dark rim.
TEST_F(TextureAsset, InvisiblePixelsTakeTheNearestColourSoThatEdgesDoNotDarken) {
    Scene().Assets().AddFile("Half.svg", std::string(TopHalfSvg));
    EXPECT_EQ(Scene().Assets().Get<Texture>("Half.svg")->ToImage().At(0, 0), (Color32{0, 255, 0, 0}));
}

}  // namespace
}  // namespace Engine
