/*
 * JPG colours and a separate alpha asset are joined into one texture, which a manager shares
 * between sprites and counts. The fixture puts small encoded pictures among the scene's assets,
 * and Make or Load ties a sprite to them by name. Loading a sprite goes through the manager's
 * registry, where TexturesUseCounter holds the total of uses and each entry's SpriteCounter its
 * own share. The tests follow these counters through loading, flushing and destroying, since a
 * texture with no users stays in the registry until the manager is flushed.
 */
#include <fmt/format.h>

#include "engine/Rendering/SpriteRenderer.h"
#include "framework/Common/Globals.h"
#include "framework/Visuals/Textures/AlphaChannel.h"
#include "framework/Visuals/Textures/AlphaJPGSprite.h"
#include "tests/framework/Visuals/CameraSceneTest.h"
#include "tests/framework/Visuals/Textures/Pixels.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing::Pixels;
using Bytes = std::vector<std::uint8_t>;
using Engine::Vec2i;
using testing::ElementsAre;

// In the packed stream 0 and 255 are followed by a count of further repeats, and other values
// stand for one pixel. So 255, 3 fills four pixels and 0, 0 fills one. A 0 at the end without its
// count writes nothing, pixels past the stream keep their alpha of 9, and a run of 256 is cut off
// at the eighth pixel.
TEST(AlphaChannel, PackedStreamsStopAtEitherEnd) {
    const std::pair<Bytes, Values> cases[] = {
        {{255, 3, 128, 0, 0}, {255, 255, 255, 255, 128, 0, 9, 9}},
        {{}, Values(8, 9)},
        {{1, 254, 0}, {1, 254, 0, 9, 9, 9, 9, 9}},
        {{0, 0, 0, 1, 5}, {0, 0, 0, 5, 9, 9, 9, 9}},
        {{7, 0, 255, 1, 2, 3}, {7, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [stream, alphas] : cases) {
        std::vector<Color32> pixels(8, {1, 2, 3, 9});
        AlphaChannel::ApplyPacked(stream, pixels);
        EXPECT_EQ(Alphas(pixels), alphas);
    }
}

// Fixture with a 3 by 2 red picture. Its packed alpha unpacks to 10, 0, 0, 40, which leaves the
// last two of the six pixels opaque.
class AlphaJPGTest : public Testing::CameraSceneTest {
protected:
    AlphaJPGTest() {
        AddJpg("Red.jpg", 3, 2, Red);
        AddFile("Red.alpha", {10, 0, 1, 40});
    }

    void AddFile(const std::string& name, const Bytes& bytes) {
        Scene().Assets().AddFile(name, {bytes.begin(), bytes.end()});
    }

    void AddJpg(const std::string& name, int width, int height, Color32 color) {
        AddFile(name, Engine::EncodeJpg({width, height, Filled(width, height, color).Pixels}));
    }

    // Prepares a sprite without loading it, so that a test can still change its source or expect
    // the load to fail. The sprite rectangle is in fractions of the texture, here the whole of it.
    AlphaJPGSprite& Make(const std::string& colors, const std::string& alpha = "", const std::string& staticId = "") {
        auto& sprite = Create<AlphaJPGSprite>("Sprite");
        sprite.Source = {.IsDefined = true, .SpriteRect = {0, 0, 1, 1}};
        sprite.TextureRGBAsset = Scene().Assets().Get<Engine::ByteAsset>(colors);
        if (!alpha.empty()) sprite.TextureAlphaAsset = Scene().Assets().Get<Engine::ByteAsset>(alpha);
        sprite.StaticTextureID = staticId;
        return sprite;
    }

    AlphaJPGSprite& Load(const std::string& colors, const std::string& alpha = "", const std::string& staticId = "") {
        AlphaJPGSprite& sprite = Make(colors, alpha, staticId);
        EXPECT_TRUE(sprite.LoadTexture(false, true));
        return sprite;
    }

    // What the renderer really displays, which after a flush differs from the sprite's own
    // Texture.
    static const Engine::Sprite& Shown(const AlphaJPGSprite& sprite) {
        return *sprite.GetObject().GetComponent<Engine::SpriteRenderer>()->Sprite;
    }

    static AlphaJPGManager& Manager() { return AlphaJPGManager::Current(); }
};

TEST_F(AlphaJPGTest, TheAlphaAssetsNameDecidesItsEncoding) {
    // The mask is 2 by 3 while the picture is 3 by 2. It is laid on pixel for pixel, not
    // stretched: the rows 10, 255 and 30, 0 are used, the third column stays 255 and the mask's
    // last row is dropped.
    const Bytes mask = Engine::EncodePng({2, 3, FromReds(2, {10, 255, 30, 0, 50, 60}).Pixels, false});
    AddFile("Red.alpha.png.bytes", mask);
    AddFile("Red.mask", mask);
    AddFile("Broken.png", {1, 2, 3});
    // The same PNG bytes named Red.mask are ignored, and a PNG that does not decode still lets the
    // load succeed, with full alpha.
    const std::pair<std::string, Values> cases[] = {
        {"Red.alpha", {10, 0, 0, 40, 255, 255}},
        {"Red.alpha.png.bytes", {10, 255, 255, 30, 0, 255}},
        {"Red.mask", Values(6, 255)},
        {"Broken.png", Values(6, 255)},
    };
    for (const auto& [name, alphas] : cases) {
        const AlphaJPGSprite& sprite = Load("Red.jpg", name);
        EXPECT_EQ(Alphas(sprite.Texture->Pixels()), alphas) << name;
        EXPECT_THAT(sprite.Texture->Pixels(), testing::Each(Testing::IsColor(255, 0, 0)));
        // Textures are shared by the colours' name, so without emptying the manager the next case
        // would get this one's alpha.
        Manager().OnBuildBefore();
    }
}

TEST_F(AlphaJPGTest, SpritesShareATextureThatLivesUntilAllAreFlushedAtOnce) {
    // The second and third sprite name no alpha, yet get the first one's texture because their
    // colours are the same.
    AlphaJPGSprite &first = Load("Red.jpg", "Red.alpha"), &second = Load("Red.jpg"), &third = Load("Red.jpg");
    // A weak pointer, so that the test itself does not keep the texture alive.
    const std::weak_ptr texture = first.Texture;
    EXPECT_EQ(first.Texture, second.Texture);
    // Creating again on a loaded sprite succeeds without being counted twice.
    EXPECT_TRUE(first.CreateTexture(true));
    EXPECT_EQ(Manager().TexturesUseCounter, 3);

    EXPECT_TRUE(first.FlushTexture());
    EXPECT_EQ(first.LoadedSize(), Vec2i(-1));
    EXPECT_EQ(Shown(first).Texture()->Name(), "White");
    // Destroying a sprite gives back its use just as flushing does.
    Scene().Destroy(second.GetObject());
    Step();
    ASSERT_EQ(Manager().ManagedTextures.size(), 1u);
    EXPECT_EQ(Manager().ManagedTextures[0].Name, "Red.jpg (loaded)");
    EXPECT_EQ(Manager().ManagedTextures[0].SpriteCounter, 1);
    EXPECT_EQ(Manager().TexturesUseCounter, 1);

    // With its source deleted the sprite cannot load again. The count is now zero, but the texture
    // goes only when the manager flushes.
    third.FlushTextureAndDeleteSource();
    EXPECT_FALSE(third.LoadTexture(false, true));
    EXPECT_FALSE(texture.expired());
    Manager().FlushTexturesFromAllSprites();
    EXPECT_TRUE(texture.expired());
}

// The source claims 30 by 12. A stored 16 by 8 is told as 16 by 6, since 16 * 12 / 30 = 6.4. For 8
// by 8 the same sum gives 3.2, far from the stored 8, and the claimed size is used. An original
// size overrides this, unless one of its sides is 0.
TEST_F(AlphaJPGTest, TheLoadedSizeIsToldFromTheStoredOne) {
    const struct {
        Vec2i Stored, Original, Loaded;
    } cases[] = {
        {{30, 12}, {}, {30, 12}},  {{16, 8}, {}, {16, 6}},       {{8, 8}, {}, {30, 12}},
        {{16, 8}, {5, 4}, {5, 4}}, {{32, 16}, {5, 0}, {30, 12}},
    };
    AlphaJPGSprite* sprite = nullptr;
    for (const auto& [stored, original, loaded] : cases) {
        // Each case needs its own asset name, or it would share an earlier texture.
        const std::string name = fmt::format("{}-{}.jpg", stored.x, original.x);
        AddJpg(name, stored.x, stored.y, Red);
        sprite = &Make(name, "", "Unused");
        sprite->Source.TextureWidth = 30;
        sprite->Source.TextureHeight = 12;
        sprite->TextureOriginalWidth = original.x;
        sprite->TextureOriginalHeight = original.y;
        sprite->LoadTexture(false, true);
        EXPECT_EQ(sprite->LoadedSize(), loaded) << name;
        EXPECT_EQ(sprite->StaticTextureID, "");
    }

    // Still the last case, stored as 32 by 16 and loaded as 30 by 12. The rectangle is scaled by
    // the loaded size, 0.25 * 30 = 7.5 and 0.125 * 12 = 1.5, while the pivot is half the loaded
    // size over the stored one. The name cuts 7.5 to 7 and 22.5 to 22.
    sprite->Source.SpriteRect = {0.25f, 0.5f, 0.75f, 0.125f};
    sprite->LoadTexture(false, true);
    EXPECT_EQ(Shown(*sprite).Rect(), (Engine::Rect{7.5f, 6, 22.5f, 1.5f}));
    EXPECT_EQ(Shown(*sprite).Pivot(), Engine::Vec2(15 / 32.0f, 6 / 16.0f));
    EXPECT_EQ(Shown(*sprite).Name(), "32-5.jpg (loaded) (7x6-22x1.5)");
}

TEST_F(AlphaJPGTest, StaticTexturesAreWrittenOverClippedAndLimited) {
    AddJpg("Blue.jpg", 5, 1, Blue);
    AddJpg("Second.jpg", 1, 1, Green);
    AddJpg("Third.jpg", 1, 1, Green);
    // The first load fixes the page at 3 by 2. The 5 by 1 blue picture is then written over it,
    // clipped to 3 by 1, so pixel 2 turns blue and pixel 3, the start of the next row, stays red.
    const auto texture = Load("Red.jpg", "Red.alpha", "Page").Texture;
    const AlphaJPGSprite& blue = Load("Blue.jpg", "Red.alpha", "Page");
    EXPECT_EQ(blue.Texture, texture);
    EXPECT_EQ(blue.GetTextureName(), "XstaticX-Page");
    EXPECT_EQ(blue.LoadedSize(), Vec2i(3, 1));
    EXPECT_THAT(texture->Pixels()[2], Testing::IsColor(0, 0, 255));
    EXPECT_THAT(texture->Pixels()[3], Testing::IsColor(255, 0, 0));

    EXPECT_TRUE(Manager().IsStaticTexture(Load("Second.jpg", "Red.alpha", "B").Texture.get()));
    // Two static textures exist by now and a third is refused. The load still succeeds with an
    // ordinary texture, and the sprite's ID is cleared.
    const AlphaJPGSprite& third = Load("Third.jpg", "Red.alpha", "C");
    EXPECT_FALSE(Manager().IsStaticTexture(third.Texture.get()));
    EXPECT_EQ(third.StaticTextureID, "");
    EXPECT_THAT(
        Warnings,
        ElementsAre("AlphaJPGManager:GetStaticTexture(): Cant get this static texture and cant be created more! id:C"));

    // Static textures survive the flush, and a request for 9 by 9 returns the existing one at its
    // old size.
    Manager().FlushTexturesFromAllSprites();
    EXPECT_EQ(Manager().GetStaticTexture("Page", 9, 9, true, false, false), texture);
}

TEST_F(AlphaJPGTest, ASpriteThatLoadsAgainWritesItsOwnPictureIntoAStaticTexture) {
    AddJpg("Blue.jpg", 3, 2, Blue);
    AlphaJPGSprite& red = Load("Red.jpg", "Red.alpha", "Page");
    const AlphaJPGSprite& blue = Load("Blue.jpg", "Red.alpha", "Page");
    ASSERT_EQ(red.Texture, blue.Texture);
    EXPECT_EQ(Manager().TexturesUseCounter, 2);

    // The total first, then the count of each entry in registry order. Red and Blue have separate
    // entries although both point to the one static texture.
    const auto counters = [&] {
        Values values{Manager().TexturesUseCounter};
        for (const AlphaJPGManagerTexture& entry : Manager().ManagedTextures) values.push_back(entry.SpriteCounter);
        return values;
    };
    EXPECT_TRUE(red.FlushTexture());
    EXPECT_EQ(counters(), (Values{1, 0, 1}));
    EXPECT_TRUE(red.LoadTexture(false, true));
    EXPECT_THAT(red.Texture->Pixels(), testing::Each(Testing::IsColor(255, 0, 0)));
    EXPECT_EQ(counters(), (Values{2, 1, 1}));

    Load("Blue.jpg", "Red.alpha", "Page");
    // Passing true first makes a loaded sprite write its picture again, over the blue one, and the
    // counts do not move for it.
    EXPECT_TRUE(red.LoadTexture(true, true));
    EXPECT_THAT(red.Texture->Pixels(), testing::Each(Testing::IsColor(255, 0, 0)));
    EXPECT_EQ(counters(), (Values{3, 1, 2}));
}

TEST_F(AlphaJPGTest, ColoursThatDoNotDecodeFailTheLoadAndCountNothing) {
    // Starts like a JPG but cannot be decoded. The failed load leaves an entry in the registry
    // with a count of 0.
    AddFile("Broken.jpg", {0xFF, 0xD8, 0xFF, 1, 2, 3});
    for (const char* alpha : {"", "Red.alpha"}) {
        AlphaJPGSprite& sprite = Make("Broken.jpg", alpha, "Page");
        sprite.Source.TextureWidth = sprite.Source.TextureHeight = INT_MAX;
        Lines.clear();
        EXPECT_FALSE(sprite.LoadTexture(false, false));
        EXPECT_FALSE(sprite.LoadTexture(false, true));
        EXPECT_THAT(
            Lines, ElementsAre("ALPHA JPG:Can't load texture in manager for this sprite:" + Engine::ToString(&sprite)));
        EXPECT_EQ(sprite.Texture, nullptr);
        EXPECT_EQ(Manager().TexturesUseCounter, 0);
        EXPECT_EQ(Manager().ManagedTextures.at(0).SpriteCounter, 0);
    }
}

TEST_F(AlphaJPGTest, TheManagersStartSizesItsBuffersAndLoadsSpritesByPath) {
    // Borrower has no colours of its own and gets its texture through the path Red, from a sprite
    // listed after it. Later has neither a path nor IsTextureAtStart and stays unloaded, hence
    // three uses.
    Build(
        R"(  - { tag: AlphaJPGManager, AlphaJPGManager: { DefinedLoadingPixels: 50, DefinedPotPixels: 7, DefinedBlockPixels: -1 } }
  - { name: Borrower, AlphaJPGSprite: { Source: { IsDefined: true, TexturePath: Red } }, PureSprite: {} }
  - AlphaJPGSprite: { Source: { IsDefined: true, TexturePath: Red }, TextureRGBAsset: Red.jpg, TextureAlphaAsset: Red.alpha }
  - { name: Later, AlphaJPGSprite: { Source: { IsDefined: true }, TextureRGBAsset: Red.jpg } }
  - { AlphaJPGSprite: { Source: { IsDefined: true }, TextureRGBAsset: Red.jpg, IsTextureAtStart: true } })");
    // Set before the first step, because the sprites load during it and the message is expected
    // then. One line appears for three uses, as the shared picture is decoded once.
    Common::Globals::Singleton()->xIsConsole = true;
    Lines.clear();
    Step();
    EXPECT_EQ(ComponentAt<AnySprite>("Borrower").Sprite()->Texture()->Pixels()[0].A, 10);
    EXPECT_EQ(ComponentAt<AlphaJPGSprite>("Later").Texture, nullptr);
    EXPECT_EQ(Manager().TexturesUseCounter, 3);
    EXPECT_EQ(Manager().xGetManagedTexturePixelsReport(), "loading:50, alpha:0, scaled:0, pot:7, block32:3, block:0");
    EXPECT_THAT(Lines, ElementsAre("AlphaJPGSprite:TEXTURE loaded in 0ms:Red.jpg (loaded), texture size:3x2, "
                                   "loaded:3x2, decoded, converted."));
}

// Manager() creates a missing manager, while SeekManager only looks for one. A sprite that is
// destroyed after its manager must not bring a new one to life.
TEST_F(AlphaJPGTest, AManagerIsMadeOnDemandButNotByADyingSprite) {
    AlphaJPGSprite& sprite = Load("Red.jpg");
    Scene().Destroy(Manager().GetObject());
    Step();
    Scene().Destroy(sprite.GetObject());
    Step();
    EXPECT_EQ(AlphaJPGManager::SeekManager(), nullptr);

    // The manager is found by tag, so a tagged object without the component is an error and not a
    // reason to create another.
    Scene().CreateObject("Impostor").SetTag("AlphaJPGManager");
    EXPECT_THAT([] { Manager(); }, testing::ThrowsMessage<Engine::Error>(testing::StartsWith(
                                       "There is no AlphaJPGManager component in its object:Impostor")));
}

TEST_F(AlphaJPGTest, AnEditedRegistryIsIndexedAnew) {
    AddJpg("Blue.jpg", 1, 1, Blue);
    Load("Red.jpg");
    const auto blue = Load("Blue.jpg").Texture;
    // Blue moves from index 1 to 0. The next lookup must notice this, find the same texture and
    // renumber the entry.
    Manager().ManagedTextures.erase(Manager().ManagedTextures.begin());
    EXPECT_EQ(Load("Blue.jpg").Texture, blue);
    EXPECT_EQ(Manager().ManagedTextures.at(0).Index, 0);
}

}  // namespace
}  // namespace Corvand::Visuals
