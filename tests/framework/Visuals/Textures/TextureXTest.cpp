/*
 * Checks the bitmap operations behind textures: copying, decoding, scaling, dividing, colour
 * statistics, alpha maps and the pool of power-of-two buffers. Expected pixels are written out in
 * full, row 0 first, so the numbers also fix the rounding and which pixel a padded cell repeats.
 * Functions that take a target bitmap are given one with the wrong size or alpha flag on purpose,
 * to show what they replace. The pool tests run on a scene fixture, because one of them loads
 * quality settings, and the last test draws to the screen.
 */
#include "engine/Rendering/SpriteRenderer.h"
#include "framework/Visuals/Textures/TextureScale.h"
#include "framework/Visuals/Textures/TextureX.h"
#include "framework/Visuals/Textures/TextureXPOTPixels.h"
#include "framework/Visuals/Textures/TextureXScaling.h"
#include "framework/Visuals/Textures/TextureXStatistics.h"
#include "tests/framework/Visuals/CameraSceneTest.h"
#include "tests/framework/Visuals/Textures/Pixels.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing::Pixels;
using namespace TextureX;
using Engine::Rect;
using testing::ElementsAre;

// Far larger than a texture and beyond the range of int, so the callee must cut it to the texture
// before converting its edges.
constexpr Rect Everything{-1e30f, -1e30f, 2e30f, 2e30f};

std::shared_ptr<Engine::Texture> TextureOf(int width, const std::vector<Color32>& pixels) {
    // The height follows from the count, which must therefore be a multiple of the width.
    return ToTexture({pixels, width, static_cast<int>(pixels.size()) / width, true}, false);
}

TEST(TextureXBitmap, CopiesWhatLiesInsideTheSourceAndIsEmptyForUnusableSizes) {
    const TextureXBitmap source = FromReds(3, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Reds(TextureXBitmap(source.Pixels, 3, 2, {1, 0, 2, 2}, true).Pixels), (Values{2, 3, 5, 6}));
    // Columns -1 to 1 are cut to 0 and 1, and only row 1 is left, which gives 4 and 5. Adding the
    // height to y would overflow an int.
    EXPECT_EQ(Reds(TextureXBitmap(source.Pixels, 3, 2, {-1, 1, 3, INT_MAX}, true).Pixels), (Values{4, 5}));

    // The sizes -2 and -2 have a positive product and INT_MAX squared overflows, so each side
    // needs a check of its own. The last case claims nine pixels where there are six. The alpha
    // flag survives all of them.
    for (const TextureXBitmap& empty :
         {TextureXBitmap(0, 4, true), TextureXBitmap(-2, -2, true), TextureXBitmap(INT_MAX, INT_MAX, true),
          TextureXBitmap(source.Pixels, 3, 2, {1, 1, -1, 1}, true),
          TextureXBitmap(source.Pixels, 3, 3, {0, 0, 1, 1}, true)}) {
        EXPECT_EQ(SizeOf(empty), (Values{0, 0}));
        EXPECT_TRUE(empty.Pixels.empty() && empty.HasAlpha);
    }
}

TEST(TextureX, DecodesIntoTheBufferBottomRowFirstAndFallsBackForPng) {
    Engine::Image image{2, 2, {Red, Red, Blue, Blue}, false};
    for (const auto& bytes : {EncodeJpg(image, 100), EncodePng(image)}) {
        for (const bool useDecoder : {false, true}) {
            TextureXBitmap bitmap(5, 5, true);
            const Color32* buffer = bitmap.Pixels.data();
            bitmap = DecodeJPG(std::move(bitmap), bytes, useDecoder);
            ASSERT_EQ(SizeOf(bitmap), (Values{2, 2}));
            // Twenty-five pixels are room enough for four, so the moved-in buffer must be filled
            // in place and not allocated anew.
            EXPECT_EQ(bitmap.Pixels.data(), buffer);
            EXPECT_TRUE(bitmap.HasAlpha);
            // JPEG loses a little colour even at quality 100, hence the tolerance of 6.
            EXPECT_THAT(bitmap.At(1, 0), Testing::IsColor(255, 0, 0, 6));
            EXPECT_THAT(bitmap.At(0, 1), Testing::IsColor(0, 0, 255, 6));
            // Twenty bytes are too few for either format, and the failure shows as an empty
            // bitmap. The bitmap is passed as a copy here.
            EXPECT_TRUE(DecodeJPG(bitmap, std::span(bytes).first(20), useDecoder).IsEmpty());
        }
    }
    EXPECT_EQ(CreateWorkTexture2D(0, 2, true), nullptr);
}

TEST(TextureX, ColorLerpTruncatesTowardsItsStartAndLimitsChannels) {
    constexpr Color32 White{255, 255, 255, 255};
    // Halfway is 127.5. Coming from 0 it is cut to 127, and coming from 255 it stops at 128, so a
    // blend never runs ahead towards its end colour. With 0 as the last argument, 500 counts as
    // half.
    EXPECT_EQ(ColorLerp(Clear, White, 500, 0), (Color32{127, 127, 127, 127}));
    EXPECT_EQ(ColorLerp(White, Clear, 1, 2), (Color32{128, 128, 128, 128}));
    EXPECT_EQ(ColorLerp(Red, Green, INT_MAX, 1), Green);
}

TEST(TextureXScaling, PowerOfTwoSizes) {
    const struct {
        // Scaling down aims at half of the enlarged size and keeps the proportions by the smaller
        // ratio: for 1000 x 300 that is 512 / 1000, and 300 * 0.512 is cut to 153. No side falls
        // below 1. Sizes without a usable power of two, such as 0 or INT_MAX, come back as they
        // were.
        Values Size, Enlarged, ScaledDown;
    } cases[] = {
        {{1000, 300}, {1024, 512}, {512, 153}},
        {{300, 1000}, {512, 1024}, {153, 512}},
        {{500, 256}, {512, 256}, {250, 128}},
        {{100, 100}, {128, 128}, {63, 64}},
        {{1, 3}, {1, 4}, {1, 1}},
        {{512, 256}, {512, 256}, {512, 256}},
        {{0, 10}, {0, 10}, {0, 10}},
        {{INT_MAX, 3}, {INT_MAX, 3}, {INT_MAX, 3}},
    };
    for (const auto& [size, enlarged, scaledDown] : cases) {
        Values result(2);
        // The return value tells whether the size had to change, which is the same answer for both
        // functions.
        EXPECT_EQ(GetSizeOfEnlargedToPOT(result[0], result[1], size[0], size[1]), enlarged != size);
        EXPECT_EQ(result, enlarged);
        EXPECT_EQ(GetSizeOfScaleDownToPOT(result[0], result[1], size[0], size[1]), enlarged != size);
        EXPECT_EQ(result, scaledDown);
    }
}

TEST(TextureXScaling, PaddingRepeatsTheLastColumnAndRow) {
    const TextureXBitmap source = FromReds(3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    const TextureXBitmap padded = EnlargeToPOT(TextureXBitmap(true), source);
    // Padding with copies of the edge, not with black, keeps a filter that reads across the edge
    // from mixing in a foreign colour.
    EXPECT_EQ(Reds(padded.Pixels), (Values{1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9, 7, 8, 9, 9}));
    // The alpha flag comes from the source, although the target was made with true.
    EXPECT_FALSE(padded.HasAlpha);

    Values used(2);
    const TextureXBitmap scaled = ScaleDownToPOT(TextureXBitmap(), used[0], used[1], Filled(15, 6, Red));
    // The target is 8 x 4, half of 16 x 8, but only 8 x 3 of it holds the picture, since 6 * 8 /
    // 15 is 3.2. The caller needs the used size to leave out the padded row.
    EXPECT_EQ(used, (Values{8, 3}));
    EXPECT_EQ(scaled.Pixels, Filled(8, 4, Red).Pixels);
}

TEST(TextureXScaling, WeightTable) {
    const auto cell = [](int x, int y, int band) {
        return std::span(ScaleInpixelMap()).subspan(GetInpixelMapOffset(x, y, band, 0), 4);
    };
    for (int band = 0; band < 4; ++band) EXPECT_THAT(cell(0, 0, band), ElementsAre(0, 0, 0, 1000));
    // Four weights in thousandths, one for each neighbour. They are cut off, so they can add up to
    // 999, as in 142 + 857.
    EXPECT_THAT(cell(5, 5, 0), ElementsAre(250, 250, 250, 250));
    EXPECT_THAT(cell(2, 0, 1), ElementsAre(0, 0, 142, 857));
    EXPECT_THAT(cell(0, 2, 3), ElementsAre(0, 58, 0, 941));
    // Indices are limited to the table, which has 10 * 10 cells, 4 bands and 4 weights: 1600
    // entries, the last at 1599.
    EXPECT_EQ(GetInpixelMapOffset(99, 99, 99, 99), 1599);
    EXPECT_EQ(GetInpixelMapOffset(-1, -1, -1, -1), 0);
}

TEST(TextureXScaling, ScalingBlendsNeighboursAndPadsTheTarget) {
    const TextureXBitmap source = FromReds(2, {0, 100, 200, 200});
    const TextureXBitmap scaled = ScalePixels({5, 4, true}, 4, 3, source, 0);
    // The picture fills 4 x 3 cells, and the fifth column and fourth row repeat its edge. Row 1
    // reads the source at 2/3, which the table cuts to 0.6: between 0 and 200 that gives 120.
    EXPECT_EQ(Reds(scaled.Pixels), (Values{0,   50,  100, 100, 100, 120, 140, 160, 160, 160,  //
                                           200, 200, 200, 200, 200, 200, 200, 200, 200, 200}));
    EXPECT_FALSE(scaled.HasAlpha);
    // The last argument selects the band. With 1 it is the sharpest one, where a fifth of the way
    // weighs only 58 thousandths: 100 becomes 5.
    EXPECT_EQ(ScalePixels({10, 1, true}, 10, 1, source, 1).At(1, 0).R, 5);
    // A target with too little room for the requested size returns the source pixels.
    EXPECT_EQ(ScalePixels({3, 3, true}, 4, 3, source, 0).Pixels, source.Pixels);

    const auto texture = ScalePixels(5, 4, 4, 3, ToTexture(source, false).get(), false, 0);
    EXPECT_EQ(texture->Pixels(), scaled.Pixels);
    EXPECT_EQ(ScalePixels(5, 4, 4, 3, nullptr, false, 0), nullptr);
}

TEST(TextureXScaling, TransparentPixelsLendNoColourAndFaintOnesVanish) {
    const TextureXBitmap source({{255, 0, 0, 7}, {0, 200, 0, 0}}, 2, 1, true);
    // The middle pixel mixes alpha 7 and 0 to about 2.8, which is dropped to 0. Its colour stays
    // pure red because the transparent neighbour's green has no weight. A pixel that is read
    // without mixing keeps even an alpha of 7.
    EXPECT_THAT(ScalePixels({3, 1, false}, 3, 1, source, 0).Pixels,
                ElementsAre(Color32{255, 0, 0, 7}, Color32{255, 0, 0, 0}, Color32{0, 200, 0, 0}));
}

TEST(TextureXScaling, DividingWeighsByAlphaAndCarriesColourIntoEmptyCells) {
    Rect place;
    TextureXBitmap source = Filled(4, 4, Red);
    // With a border of one source pixel, each corner cell holds one red pixel of four, 63, and
    // each edge cell two, 127.
    EXPECT_EQ(Alphas(DividePixels(place, source, 2, 1).Pixels), (Values{63, 127, 63, 127, 255, 127, 63, 127, 63}));
    // Three cells of two pixels span six, and the picture covers four of them from the second on:
    // it starts at 1/6 and is 2/3 wide.
    EXPECT_EQ(place, (Rect{1 / 6.0f, 1 / 6.0f, 2 / 3.0f, 2 / 3.0f}));
    source.HasAlpha = false;
    EXPECT_EQ(DividePixels(place, source, 2, 1).Pixels, Filled(3, 3, Red).Pixels);
    EXPECT_FALSE(DividePixels(place, source, 2, 1).HasAlpha);
    // A border of 2 creates cells without a single source pixel. Those must be transparent, so the
    // result needs alpha even though the source has none.
    EXPECT_TRUE(DividePixels(place, source, 2, 2).HasAlpha);

    const auto row = TextureOf(4, {{200, 0, 0, 150}, {0, 0, 200, 50}, {0, 9, 0, 0}, Clear});
    // The negative border counts as 0. Red is 200 * 150 / 200 = 150 and blue 200 * 50 / 200 = 50.
    // The alpha is (150 + 50) / 4 = 50, as the only row fills half a cell. The empty second cell
    // takes its neighbour's colour, so that filtering brings in no dark rim.
    EXPECT_THAT(DividePixels(place, row.get(), true, 2, -3)->Pixels(),
                ElementsAre(Color32{150, 0, 50, 50}, Color32{150, 0, 50, 0}));

    EXPECT_EQ(SizeOf(DividePixels(place, source, INT_MAX, INT_MAX)), (Values{3, 3}));
    // Where dividing is pointless or impossible, the source comes back unchanged and place covers
    // all of it.
    for (const auto& [divider, border] : {std::pair(1, 3), {0, 0}, {2, INT_MAX}}) {
        EXPECT_EQ(DividePixels(place, source, divider, border).Pixels, source.Pixels);
        EXPECT_EQ(place, (Rect{0, 0, 1, 1}));
    }
}

TEST(TextureXStatistics, CountsVisibleSaturatedPixelsByHue) {
    const auto texture = TextureOf(5, {Red, Red, {100, 200, 100, 51}, {0, 0, 255, 0}, {200, 200, 210, 255}});
    // Starts with nines to show that counters are reset, not added to.
    Values counters(4, 9);
    float saturation = 0;
    CountColorsOnTexture(counters, saturation, texture.get(), Everything, 10);
    // The transparent blue is skipped, and the greyish pixel has a saturation of 10 / 210, below
    // the 10 percent asked for. The green has hue 1/3 and falls into the second of four ranges.
    EXPECT_EQ(counters, (Values{2, 1, 0, 0}));
    // The mean is weighted by alpha: two reds give 1 each and the green 0.5 * 0.2, so 2.1 is
    // divided by 1 + 1 + 0.2.
    EXPECT_FLOAT_EQ(saturation, 2.1f / 2.2f);
    CountColorsOnTexture(counters, saturation, texture.get(), {1.9f, 0, 3.2f, 1}, 0);
    // The left edge 1.9 includes the whole of pixel 1, so one red counts. With no minimum the
    // greyish pixel counts too, as blue.
    EXPECT_EQ(counters, (Values{1, 1, 1, 0}));
}

TEST(TextureXStatistics, TheTopHueRangeTakesTheShorterWayAround) {
    const auto rangeOf = [](const std::vector<Color32>& pixels, int resolution, float percent) {
        std::pair<float, float> range;
        float saturation = 0;
        CalculateTopRangeOfHueOnTexture(range.first, range.second, saturation, TextureOf(1, pixels).get(), Everything,
                                        resolution, percent, 0);
        return range;
    };
    constexpr Color32 Yellow{255, 255, 0, 255}, Magenta{255, 0, 255, 255};
    // Green falls into range 2 of 8 and blue into 5, both with the top count of 2. Red has 1, less
    // than 100 percent of the top, and is left out.
    EXPECT_EQ(rangeOf({Green, Green, Blue, Blue, Red}, 8, 100), std::pair(0.25f, 0.625f));
    // Magenta in range 6 and yellow in range 1 are three steps apart across the end of the circle,
    // but five the other way. So the range starts at 0.75 and its end is smaller than its start.
    EXPECT_EQ(rangeOf({Yellow, Yellow, Magenta}, 8, 50), std::pair(0.75f, 0.125f));
    EXPECT_EQ(rangeOf({Red}, 0, 50), std::pair(0.0f, 1.0f));
    EXPECT_EQ(rangeOf({Red}, 8, 300), std::pair(0.0f, 1.0f));
}

TEST(TextureXStatistics, UsedRectangleAndAlphaMap) {
    TextureXBitmap bitmap(70, 4, true);
    bitmap.At(3, 1).A = 255;
    bitmap.At(10, 1).A = 100;
    bitmap.At(69, 2).A = 255;
    const auto texture = ToTexture(bitmap, false);
    EXPECT_EQ(CalculateUsedRectOnTexture(texture.get(), Everything, 0), (Rect{3, 1, 67, 2}));
    // Only the pixel at 10, 1 lies in this part. A margin of 2 makes it 5 x 5 and may reach below
    // the texture.
    EXPECT_EQ(CalculateUsedRectOnTexture(texture.get(), {4, 0, 20, 4}, 2), (Rect{8, -1, 5, 5}));
    EXPECT_EQ(CalculateUsedRectOnTexture(texture.get(), {0, 3, 70, 9}, 2), Rect());

    std::vector<std::uint32_t> map;
    Values size(2);
    CreateAlphaMapOnTexture(texture.get(), {1, 0, 80, 3}, 0.5f, 2, map, size[0], size[1]);
    EXPECT_EQ(size, (Values{40, 2}));
    // Each row takes whole 32-bit words, so 40 cells need two. Pixel 3, 1 is cell (3 - 1) / 2 = 1
    // of row 0. Pixel 69, 2 is cell 34 of row 1, which is bit 2 of its second word. The alpha of
    // 100 is below half.
    EXPECT_THAT(map, ElementsAre(0b10, 0, 0, 0b100));
    for (const auto& [rect, divider] : {std::pair(Everything, 1), {{0, 0, 4, 4}, 0}, {{4, 4, -4, -4}, 1}}) {
        CreateAlphaMapOnTexture(texture.get(), rect, 0.5f, divider, map, size[0], size[1]);
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(size, (Values{0, 0}));
    }
}

using PixelPoolTest = Testing::CameraSceneTest;

TEST_F(PixelPoolTest, ReusesTheBufferThatCameBackLastAndRefusesMisuse) {
    // A size that is already a power of two needs no padded buffer.
    EXPECT_EQ(NewPixels(4, 8), nullptr);
    EXPECT_EQ(NewPixels(INT_MAX, 3), nullptr);
    // 3 x 5 and 4 x 7 both enlarge to 4 x 8, so the two buffers are interchangeable.
    const auto *first = NewPixels(3, 5), *second = NewPixels(4, 7);
    DeletePixels(first);
    DeletePixels(second);
    const auto throwsOn = [](const TextureXPOTPixelsContainer* pixels, const std::string& message) {
        EXPECT_THAT([&] { DeletePixels(pixels); }, testing::ThrowsMessage<Engine::Error>(testing::Eq(message)));
    };
    throwsOn(first, "POT pixels is already deleted or not created here! ID:80004; size:4x8, array:32");
    const TextureXPOTPixelsContainer stranger;
    throwsOn(&stranger, "No POT pixels is allocated here by this size! ID:0; size:0x0, array:0");
    // The buffer returned last is handed out first, and the two refused deletions above have not
    // disturbed that order.
    EXPECT_EQ(NewPixels(3, 6), second);
    EXPECT_EQ(NewPixels(3, 6), first);
}

TEST_F(PixelPoolTest, FillsByNearestSamplingAtThePlatformsQuality) {
    const TextureXBitmap source = FromReds(2, {10, 20, 30, 40});
    // Three columns read the source columns 0, 0 and 1, and the fourth repeats the last. Rows work
    // the same way.
    EXPECT_EQ(Reds(NewPixels(source.Pixels, 3, 3, 2, 2)->Pixels),
              (Values{10, 10, 20, 20, 10, 10, 20, 20, 30, 30, 40, 40, 30, 30, 40, 40}));
    // A negative source size means the same size as the target, so the four pixels are read as 3 x
    // 1 and the fourth is ignored. The next call would need nine.
    EXPECT_EQ(Reds(NewPixels(source.Pixels, 3, 1, -1, -1)->Pixels), (Values{10, 20, 30, 30}));
    EXPECT_EQ(NewPixels(source.Pixels, 3, 3, -1, -1), nullptr);

    LoadText(R"(children:
  - tag: Globals
    Globals: { xUsePlatform: Desktop }
    children: [{ PlatformGlobals: { Qualities: [{ QualityName: Low, QualityOnTexture: Half }] } }])");
    // At half quality the 2 x 2 source shrinks to one pixel, the mean of 10, 20, 30 and 40, and
    // that one fills everything.
    EXPECT_EQ(Reds(NewPixels(ToTexture(source, true).get(), 3, 1)->Pixels), Values(4, 25));
}

TEST(TextureScale, EveryRowIsScaledAndOnePixelSidesAreClamped) {
    const auto column = ToTexture(FromReds(1, {0, 190}), false);
    TextureScale::Bilinear(column.get(), 2, 19);
    ASSERT_EQ(column->Size(), Engine::Vec2i(2, 19));
    // Each step is 1/19 of the way from 0 to 190, so row 18 ends at 180, not at 190. With a single
    // source column, both target columns are the same.
    for (int i = 0; i < 38; ++i) EXPECT_EQ(column->Pixels()[i].R, i / 2 * 10);

    const auto row = ToTexture(FromReds(2, {0, 100}), false);
    TextureScale::Bilinear(row.get(), 4, 1);
    EXPECT_EQ(Reds(row->Pixels()), (Values{0, 25, 50, 75}));
    TextureScale::Point(row.get(), 3, 2);
    // An unusable size leaves the texture as it was.
    TextureScale::Point(row.get(), 0, INT_MAX);
    EXPECT_EQ(Reds(row->Pixels()), (Values{0, 25, 50, 0, 25, 50}));
}

using TextureScaleSceneTest = Testing::CameraSceneTest;

TEST_F(TextureScaleSceneTest, ATextureThatWasDrawnShowsAllOfItsNewPixels) {
    Start();
    Testing::Drawing drawing;
    const auto texture = TextureOf(2, {Red, Blue});
    auto& renderer = Create<Engine::SpriteRenderer>();
    renderer.Sprite = std::make_shared<Engine::Sprite>(texture, Rect{0, 0, 2, 1});
    // The first drawing puts the small texture into use, so the resize has to replace what the
    // renderer already holds.
    drawing.Draw();

    TextureScale::Point(texture.get(), 8, 8);
    // A new sprite is needed because the old one's rectangle covers only 2 x 1 pixels.
    renderer.Sprite = std::make_shared<Engine::Sprite>(texture, Rect{0, 0, 8, 8}, Engine::Vec2(0.5f), 1);
    const Engine::Image screen = drawing.Draw();
    EXPECT_THAT(screen.At(92, 80), Testing::IsColor(255, 0, 0));
    EXPECT_THAT(screen.At(108, 80), Testing::IsColor(0, 0, 255));
}

}  // namespace
}  // namespace Corvand::Visuals
