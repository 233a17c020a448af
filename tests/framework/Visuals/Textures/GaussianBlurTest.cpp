/*
 * Small hand-made bitmaps are blurred and the results compared with values that can be worked out
 * on paper. BuildBlurKernel turns a type, radius and step count into weighted offsets, and
 * CreateBlurBitmap applies such a blur to a rectangle of the source, adding padding, scaling and
 * colour overlays. The plane functions blur flat arrays of floats and are tested on their own. The
 * last test covers BlurSprite, which finds a source sprite and hands a copy of its settings to a
 * generator.
 */
#include <numeric>

#include "framework/Visuals/Textures/BlurKernel.h"
#include "framework/Visuals/Textures/BlurSprite.h"
#include "framework/Visuals/Textures/GaussianBlur.h"
#include "tests/framework/Visuals/CameraSceneTest.h"
#include "tests/framework/Visuals/Textures/Pixels.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing::Pixels;
using enum GaussianBlur::BlurTypes;
using Engine::Rect;
using testing::ElementsAre;

// Fixture that enlarges the output by the blur and turns the hue overlay off, since going through
// HSB would alter the exact colours expected.
class GaussianBlurTest : public testing::Test {
protected:
    GaussianBlurTest() {
        Blur.IsBluredTextureEnlargedByBlurSize = true;
        Blur.BlurOverlayHSB.a = 0;
    }

    // The huge default rectangle is clipped to the source, so it means the whole picture. The
    // return value must agree with whether any pixels came back.
    TextureXBitmap Bake(const TextureXBitmap& source, const Rect& rect = {0, 0, 1e9f, 1e9f}, int steps = 0) {
        TextureXBitmap result;
        const bool isMade = Blur.CreateBlurBitmap(result.Pixels, result.Width, result.Height, steps, source.Pixels,
                                                  source.Width, source.Height, rect);
        EXPECT_EQ(isMade, !result.IsEmpty());
        return result;
    }

    GaussianBlur Blur;
};

// Samples run row by row from the centre and wrap round, so the centre is first and its left
// neighbour last. The Distance weights fit 1024 * (1 - d / 10.5), cut to whole numbers: d = 7
// gives 341 and the diagonal 9.9 gives 58.
TEST(BlurKernel, IsASparseGridThatStartsAtItsCentre) {
    const auto samples = [](GaussianBlur::BlurTypes type, float size, int steps) {
        std::vector<Values> list;
        for (const BlurSample& sample : BuildBlurKernel(type, BlurRadius(size), steps)) {
            list.push_back({sample.Offset.x, sample.Offset.y, sample.Weight});
        }
        return list;
    };
    EXPECT_EQ(samples(Distance, 10, 1), (std::vector<Values>{{0, 0, 1024},
                                                             {7, 0, 341},
                                                             {-7, 7, 58},
                                                             {0, 7, 341},
                                                             {7, 7, 58},
                                                             {-7, -7, 58},
                                                             {0, -7, 341},
                                                             {7, -7, 58},
                                                             {-7, 0, 341}}));
    EXPECT_EQ(samples(Gaussian, 10, 1)[1], (Values{7, 0, 235}));
    EXPECT_EQ(samples(Distance, 0, 1).size(), 1u);
    // More steps than the grid has room for add no samples: it stays 3 by 3. With 0 steps every
    // offset from -11 to 11 is taken, 23 each way.
    EXPECT_EQ(samples(Average, 0, 50).size(), 9u);
    EXPECT_EQ(samples(Average, 10, 0).size(), 23u * 23);
    EXPECT_TRUE(samples(Average, -5, 0).empty());
}

TEST_F(GaussianBlurTest, EveryTypeSpreadsADotEvenlyAroundTheCentreOfAPaddedTexture) {
    Blur.BlurSize = 2;
    Blur.IsBluredTexturePow2 = true;
    for (const auto type : {Average, Distance, Gaussian, CubicGaussian1, CubicGaussian3}) {
        SCOPED_TRACE(static_cast<int>(type));
        Blur.BlurType = type;
        // The padding is 3 on each side, so 3 by 1 grows to 9 by 7, and then to powers of two, 16
        // by 8. The centre lies at column 7, row 3, which gives the mirror 14 - x, 6 - y.
        const TextureXBitmap result = Bake(Filled(3, 1, Red), {0, 0, 3, 1}, 3);
        ASSERT_EQ(SizeOf(result), (Values{16, 8}));
        // The output is 9 x 7, from column 3 and row 0.
        PixelRect{0, 0, 15, 7}.ForEachPixel(
            [&](int x, int y) { EXPECT_EQ(result.At(x, y), result.At(14 - x, 6 - y)); });
        EXPECT_EQ(result.At(2, 3), Clear);
        EXPECT_GT(result.At(7, 4).A, 0);
        const Values alphas = Alphas(result.Pixels);
        // Blurring spreads alpha but keeps its sum, three opaque pixels' worth. The margin allows
        // for rounding in each pixel.
        EXPECT_NEAR(std::accumulate(alphas.begin(), alphas.end(), 0), 3 * 255, 45);
        EXPECT_EQ(Alphas(Bake(Filled(3, 1, Clear)).Pixels), Values(16 * 8, 0));
    }
}

// Nine equal samples surround the middle pixel. Alpha is (255 + 51) / 9 = 34, red is 255 * 255 /
// 306 = 212 and blue is 255 * 51 / 306 = 42. The fully clear green adds nothing. When the source
// alpha is kept, the middle has its own 51.
TEST_F(GaussianBlurTest, ColoursAreWeightedByAlphaWhichIsAveragedOrKept) {
    Blur.BlurType = Average;
    const TextureXBitmap source({Red, {0, 0, 255, 51}, {0, 255, 0, 0}}, 3, 1, true);
    EXPECT_EQ(Bake(source).At(2, 1), (Color32{212, 0, 42, 34}));
    Blur.IsBlurKeepingSourceAlpha = true;
    EXPECT_EQ(Bake(source).At(2, 1), (Color32{212, 0, 42, 51}));
    EXPECT_EQ(Bake(source).At(4, 1), Clear);
}

// The output stays 4 by 4, so the picture is halved to leave a clear border of one pixel. Every
// second pixel of every second row remains: 1, 3, 9 and 11.
TEST_F(GaussianBlurTest, WithoutEnlargingTheSourceShrinks) {
    Blur.IsBluredTextureEnlargedByBlurSize = false;
    const TextureXBitmap result = Bake(FromReds(4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(Reds(result.Pixels), (Values{0, 0, 0, 0, 0, 1, 3, 0, 0, 9, 11, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Blur.GeneratedBlurScale(), Engine::Vec2(0.5f));
}

TEST_F(GaussianBlurTest, ScalingTakesTheRectanglesOwnPixels) {
    Blur.BluredTextureScale = 0.5f;
    // The rectangle starts at pixel 2, and half of its width of 3 is rounded up to 2, so 10 and 30
    // are taken. With a border of one pixel this makes 4 by 3, and the 1 and 40 outside must not
    // leak in.
    const TextureXBitmap result = Bake(FromReds(6, {1, 1, 10, 20, 30, 40}), {2.5f, 0, 3, 1});
    ASSERT_EQ(SizeOf(result), (Values{4, 3}));
    EXPECT_EQ(Reds(result.Pixels), (Values{0, 0, 0, 0, 0, 10, 30, 0, 0, 0, 0, 0}));
}

TEST_F(GaussianBlurTest, OverlaysAndHueAveraging) {
    const TextureXBitmap dot = Filled(1, 1, {255, 0, 0, 200});
    // A full overlay replaces the colour but keeps the alpha of 200, and leaves the clear padding
    // alone. At a quarter, red is 255 * 0.75 = 191 and blue 255 * 0.25 = 64.
    Blur.BlurOverlayColor = {0.5f, 1, 0, 1};
    EXPECT_EQ(Bake(dot).At(1, 1), (Color32{128, 255, 0, 200}));
    EXPECT_EQ(Bake(dot).At(0, 1), Clear);
    Blur.BlurOverlayColor = {0, 0, 1, 0.25f};
    EXPECT_EQ(Bake(dot).At(1, 1), (Color32{191, 0, 64, 200}));
    Blur.BlurOverlayColor.A = 0;
    // Half a turn of hue takes red to cyan, here at half brightness.
    Blur.BlurOverlayHSB = {0.5f, 0.5f, 0.25f, 1};
    EXPECT_EQ(Bake(dot).At(1, 1), (Color32{0, 127, 127, 200}));

    // Yellow and magenta meet at red, not at cyan, whichever comes first.
    Blur.BlurOverlayHSB.a = 0;
    Blur.BlurType = Average;
    Blur.IsBlurOnHSBColor = true;
    const TextureXBitmap result = Bake({{{255, 255, 0, 255}, {255, 0, 255, 255}}, 2, 1, true});
    for (const int x : {1, 2}) EXPECT_THAT(result.At(x, 1), Testing::IsColor(255, 0, 0, 7));
}

TEST_F(GaussianBlurTest, TheNeutralHueOverlayLeavesTheColoursAsTheyAre) {
    // At size 0 the kernel is the centre alone, so the bake is a copy but for the overlays.
    Blur.BlurOverlayHSB = GaussianBlur().BlurOverlayHSB;
    const TextureXBitmap source({{90, 60, 30, 255}, {255, 255, 255, 255}, {1, 2, 3, 128}, {200, 10, 120, 255}}, 4, 1,
                                true);
    const TextureXBitmap result = Bake(source);
    for (int x = 0; x < source.Width; ++x) EXPECT_EQ(result.At(x + 1, 1), source.At(x, 0)) << x;

    // Any other overlay goes through HSB and back, which truncates.
    Blur.BlurOverlayHSB.h = 1;
    EXPECT_EQ(Bake(source).At(1, 1), (Color32{89, 60, 29, 255}));
}

TEST_F(GaussianBlurTest, UnusableInputGivesNothing) {
    TextureXBitmap source = Filled(2, 2, Red);
    // In turn a rectangle beside the source, one with negative sides and one of NaN.
    for (const Rect& rect : {Rect{5, 0, 2, 2}, Rect{2, 2, -2, -2}, Rect{NaN, NaN, NaN, NaN}}) {
        EXPECT_TRUE(Bake(source, rect).IsEmpty());
    }
    for (const float size : {NaN, 1e9f, -1e9f}) {
        Blur.BlurSize = size;
        EXPECT_TRUE(Bake(source).IsEmpty());
    }
    // A moderate negative size is no failure: its kernel is empty and the result is a single clear
    // pixel.
    Blur.BlurSize = -5;
    EXPECT_THAT(Bake(source).Pixels, ElementsAre(Clear));
    // Width times height is now 6, but there are only 4 pixels.
    source.Height = 3;
    EXPECT_TRUE(Bake(source).IsEmpty());
}

TEST(GaussianBlurPlanes, BoxesRepeatTheEdges) {
    // Box widths must be odd to have a centre. For a sigma of 5 the ideal is sqrt(12 * 25 / 3 +
    // 1), about 10.05, so the three passes mix 9 and 11.
    EXPECT_EQ(GaussianBlur::boxesForGauss(1, 3), (Values{1, 1, 3}));
    EXPECT_EQ(GaussianBlur::boxesForGauss(5, 3), (Values{9, 9, 11}));

    // Two rows of three. With the edge repeated, the first value is (3 + 3 + 0) / 3 = 2 and the
    // third (0 + 6 + 6) / 3 = 4.
    std::vector<float> source{3, 0, 6, 0, 0, 9}, target(6);
    GaussianBlur::boxBlurH_3(source, target, 3, 2, 1);
    EXPECT_THAT(target, ElementsAre(2, 3, 4, 0, 3, 6));
    GaussianBlur::boxBlurT_3(source, target, 3, 2, 1);
    // Told 3 by 3 for arrays of six, this call changes nothing, so the target still holds the
    // vertical blur: (3 + 3 + 0) / 3 = 2 and (6 + 6 + 9) / 3 = 7.
    GaussianBlur::gaussBlur_3(source, target, 3, 3, 1);
    EXPECT_THAT(target, ElementsAre(2, 0, 7, 1, 0, 8));
}

// The expected value is summed directly over a 7 by 7 square with sigma 0.9, so 2 * 0.81 in the
// exponent. Coordinates are clamped to repeat the edges, and dividing by the sum of weights keeps
// the brightness.
TEST(GaussianBlurPlanes, TwoPassesEqualTheBellOverASquare) {
    const std::vector<float> source{1, 0, 0.5f, 0, 0.25f, 1};
    std::vector<float> target(6);
    GaussianBlur::gaussBlur_1(source, target, 3, 2, 0.9f);
    PixelRect{0, 0, 3, 2}.ForEachPixel([&](int x, int y) {
        double sum = 0, weights = 0;
        PixelRect{-3, -3, 7, 7}.ForEachPixel([&](int dx, int dy) {
            const double weight = std::exp(-(dx * dx + dy * dy) / (2 * 0.81));
            sum += weight * source[std::clamp(y + dy, 0, 1) * 3 + std::clamp(x + dx, 0, 2)];
            weights += weight;
        });
        EXPECT_NEAR(target[y * 3 + x], sum / weights, 1e-6);
    });
}

using BlurSpriteTest = Testing::CameraSceneTest;

// Without a BlurSource the parent's sprite is used; otherwise the path decides, and the source may
// itself be a BlurSprite.
TEST_F(BlurSpriteTest, FindsItsSourceAndCopiesAllSettingsButTwo) {
    Start(R"(  - from: Visuals/Badge
    name: Badge
    children:
      - name: Shadow
        BlurSprite: { BlurHelper: { BlurSize: 3, BlurOverlayHSB: [0.25, 0, 0, 1], IsBlurOnHSBColor: true } }
      - { name: Other, BlurSprite: { BlurSource: ../Shadow } })");
    auto& shadow = ComponentAt<BlurSprite>("Badge/Shadow");
    EXPECT_EQ(shadow.LoadSource(), &ComponentAt<AnySprite>("Badge"));
    EXPECT_EQ(ComponentAt<BlurSprite>("Badge/Other").LoadSource(), &shadow);

    GaussianBlur& copy = shadow.UseGeneratorHelper();
    EXPECT_EQ(copy.BlurOverlayHSB.h, 0.25f);
    EXPECT_FALSE(copy.IsBlurOnHSBColor);
    // The comparison tolerates a difference of 1e-6 but not of 1e-4. It also passes over
    // IsBlurOnHSBColor, which the copy does not take from the sprite.
    copy.BlurOverlayColor.A += 1e-6f;
    EXPECT_TRUE(copy.IsSameAs(shadow.BlurHelper));
    copy.BlurOverlayColor.A += 1e-4f;
    EXPECT_FALSE(copy.IsSameAs(shadow.BlurHelper));

    std::shared_ptr<Engine::Texture> texture;
    EXPECT_FALSE(copy.CreateBlurTexturePNG(texture, nullptr, {}, true, false));
    EXPECT_EQ(Lines.back(), "GENERAGE BLUR:There is no source texture on sprite:Corvand.Visuals.GaussianBlur");
}

}  // namespace
}  // namespace Corvand::Visuals
