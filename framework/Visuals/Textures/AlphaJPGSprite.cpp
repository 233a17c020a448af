/*
 * Turns a pair of byte assets, JPG colours and an optional alpha channel, into a texture and cuts
 * from it the sprite that the object's renderer shows. LoadTexture asks the manager for the
 * texture. Decoding happens in CreateManagedTexture, and OnManagedTextureIsLoaded and
 * OnManagedTextureIsFlushed are where the held texture, its key and the loaded size change
 * together. The image may fill only part of its texture, so the loaded size travels with the
 * texture and CutSprite measures by it. Decoding with alpha borrows pixel buffers from the
 * manager, while decoding without it goes straight into a texture.
 */
#include "framework/Visuals/Textures/AlphaJPGSprite.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Globals.h"
#include "framework/Visuals/Textures/AlphaChannel.h"
#include "framework/Visuals/Textures/TextureX.h"
#include "framework/Visuals/Textures/TextureXScaling.h"

namespace Corvand::Visuals {

using Common::Globals;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

// True when enlarging `size` to powers of two gives exactly the texture's size, so the texture can
// be that image plus padding.
bool PadsTo(const Vec2i& size, const Vec2i& textureSize) {
    Vec2i padded;
    return TextureX::GetSizeOfEnlargedToPOT(padded.x, padded.y, size.x, size.y) && padded == textureSize;
}

/// Tells from the sizes whether the image was scaled down before it was stored.
Vec2i DetectLoadedSize(const Vec2i& sourceSize, const Vec2i& textureSize) {
    Vec2i scaled;
    const bool canScale = TextureX::GetSizeOfScaleDownToPOT(scaled.x, scaled.y, sourceSize.x, sourceSize.y);
    // A full-size match wins over a scaled one. If 300x200 enlarges to 512x256 and the texture is
    // 512x256, the loaded size stays 300x200 and the scaled size is not considered.
    const bool isFullSize = sourceSize == textureSize || PadsTo(sourceSize, textureSize);
    // The scaled size may be a power of two as it stands.
    const bool isScaled = !isFullSize && canScale && (scaled == textureSize || PadsTo(scaled, textureSize));
    // When neither reading fits, the source size is the fallback.
    return isScaled ? scaled : sourceSize;
}

/// An image decoded in one of the manager's buffers, which goes back when this ends.
class BorrowedBitmap {
public:
    // The buffer is moved, not copied, so the manager's own vector is hollow while this object
    // lives. A second bitmap must therefore borrow a different buffer.
    BorrowedBitmap(AlphaJPGManager::Pixels32& buffer, const Engine::ByteAsset& asset, bool useDecoder) : mHome(buffer) {
        Bitmap.Pixels = std::move(buffer);
        Bitmap = TextureX::DecodeJPG(std::move(Bitmap), asset.Bytes(), useDecoder);
    }
    // Runs on early returns too, so the manager gets its memory back even when decoding gave an
    // empty bitmap.
    ~BorrowedBitmap() { mHome = std::move(Bitmap.Pixels); }
    BorrowedBitmap(const BorrowedBitmap&) = delete;
    BorrowedBitmap& operator=(const BorrowedBitmap&) = delete;

    TextureXBitmap Bitmap;

private:
    AlphaJPGManager::Pixels32& mHome;
};

/// Writes as much of the bitmap as the texture holds, and gives that size.
Vec2i Upload(const TextureXBitmap& bitmap, Engine::Texture& texture, AlphaJPGManager& manager) {
    // A static texture need not match the bitmap's size, so the copy is cut to the smaller of the
    // two on each axis.
    const Vec2i size = glm::min(Vec2i(bitmap.Width, bitmap.Height), texture.Size());
    // The row is as wide as the bitmap, not the texture, because the whole bitmap row is copied
    // into it before SetPixels takes the first `size.x` pixels.
    AlphaJPGManager::Pixels32& row = manager.GetBlockPixels32(bitmap.Width, 1);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::copy(bitmap.Row(y), row.begin());
        texture.SetPixels(0, y, size.x, 1, row);
    }
    return size;
}

}  // namespace

void AlphaJPGSprite::OnFirstFrame() {
    if (IsTextureAtStart) LoadTexture(false, false);
}

std::optional<std::string> AlphaJPGSprite::GetTextureName() const {
    // A held static texture answers with its own name here, which is why the manager's key is kept
    // apart in mManagedTextureName.
    return Texture ? Texture->Name() : NameToLoad();
}

std::optional<std::string> AlphaJPGSprite::NameToLoad() const {
    if (!CanLoad()) return std::nullopt;
    return TextureRGBAsset->Name() + " (loaded)";
}

bool AlphaJPGSprite::LoadTexture(bool isReloadingForced, bool isExitedWithLog) {
    // An asset or source that went missing also gives up the old texture, so the object does not
    // go on showing a picture it can no longer load. FlushTexture itself refuses when the source
    // is undefined.
    if (!CanLoad() || isReloadingForced) FlushTexture();
    if (!CanLoad()) return false;
    // With a texture already held the manager is not asked again, and only the sprite is cut anew.
    // This picks up changes to SpriteRect, Pivot or Border without decoding.
    if (!Texture && !Manager().LoadTextureInSprite(this)) {
        return ErrorOnReloadSprite(isExitedWithLog,
                                   "Can't load texture in manager for this sprite:" + Engine::ToString(this));
    }

    GetObject().GetOrAddComponent<Engine::SpriteRenderer>().Sprite = CutSprite();
    if (AnySprite* sprite = GetObject().GetComponent<AnySprite>()) {
        sprite->RefreshClipOnView();
        sprite->ReloadRenderers();
    }
    return true;
}

// Needs a held texture and its loaded size. The rectangle is in pixels of the loaded image, while
// the pivot is rescaled to the whole texture: for 300x200 loaded in 512x256, a share of (0, 0, 1,
// 1) gives a 300x200 rectangle, and a pivot of (0.5, 0.5) becomes about (0.293, 0.391).
std::shared_ptr<Engine::Sprite> AlphaJPGSprite::CutSprite() const {
    const Vec2 loaded(LoadedSize());
    const Engine::Rect& shares = Source.SpriteRect;
    const Engine::Rect rect{shares.X * loaded.x, shares.Y * loaded.y, shares.Width * loaded.x,
                            shares.Height * loaded.y};
    auto sprite = std::make_shared<Engine::Sprite>(Texture, rect, Source.Pivot * loaded / Vec2(Texture->Size()),
                                                   Source.PixelsPerUnit, Source.Border);
    sprite->SetName(fmt::format("{} ({}x{}-{}x{})", Texture->Name(), Engine::TruncateToInt(rect.X),
                                Engine::TruncateToInt(rect.Y), Engine::TruncateToInt(rect.Width),
                                Engine::Device::Current().Culture().Format(rect.Height)));
    return sprite;
}

bool AlphaJPGSprite::FlushTexture() {
    // Holding nothing counts as success. An undefined source gives false and leaves both renderer
    // and texture as they are.
    if (!Texture) return true;
    if (!Source.IsDefined) return false;
    if (auto* renderer = GetObject().GetComponent<Engine::SpriteRenderer>()) {
        // The renderer lets go of the picture before the manager is told, so it does not keep
        // showing a texture that has been given back.
        renderer->Sprite = std::make_shared<Engine::Sprite>(Engine::Texture::White(), Engine::Rect{0, 0, 1, 1});
    }
    return Manager().FlushTextureFromSprite(this);
}

void AlphaJPGSprite::FlushTextureOnDestroying() {
    if (!Texture || !Source.IsDefined) return;
    if (AlphaJPGManager* manager = AlphaJPGManager::SeekManager()) manager->FlushTextureFromSprite(this);
}

void AlphaJPGSprite::FlushTextureAndDeleteSource() {
    // The order matters: FlushTexture returns early once IsDefined is false, and the texture would
    // stay held.
    FlushTexture();
    Source.IsDefined = false;
}

std::shared_ptr<Engine::Texture> AlphaJPGSprite::CreateManagedTexture(int& loadedWidth, int& loadedHeight,
                                                                      bool /*isExitedWithLog*/) {
    // Set before the first return, so each failure leaves both sizes at -1.
    loadedWidth = loadedHeight = -1;
    if (!CanLoad()) return nullptr;

    const double startSeconds = Engine::Device::Current().RealTime();
    const Decoded decoded = TextureAlphaAsset ? DecodeWithAlpha() : DecodeOpaque();
    if (!decoded.Texture) return nullptr;

    // Clamping keeps filtering at the border from mixing in pixels of the opposite edge.
    decoded.Texture->SetWrap(Engine::TextureWrap::Clamp);
    LogLoad(decoded, Engine::Device::Current().RealTime() - startSeconds);
    loadedWidth = decoded.Size.x;
    loadedHeight = decoded.Size.y;
    return decoded.Texture;
}

AlphaJPGSprite::Decoded AlphaJPGSprite::DecodeOpaque() {
    auto texture = TextureX::DecodeJPG(TextureRGBAsset->Bytes(), Source.IsMipMap, false, Source.IsLinearColorSpace);
    if (!texture) return {};
    AdoptAsOrdinary(*texture);
    // The decoder gives a texture but not how much of it is image, so the size comes from the
    // recorded original or is worked out from the sizes.
    if (TextureOriginalWidth > 0 && TextureOriginalHeight > 0) {
        return {texture, {TextureOriginalWidth, TextureOriginalHeight}};
    }
    return {texture, DetectLoadedSize({Source.TextureWidth, Source.TextureHeight}, texture->Size())};
}

AlphaJPGSprite::Decoded AlphaJPGSprite::DecodeWithAlpha() {
    AlphaJPGManager& manager = Manager();
    // Read before AdoptAsOrdinary can clear StaticTextureID. Both the colours and the mask are
    // decoded with this one choice.
    const bool useDecoder = !StaticTextureID.empty() || (Globals::Singleton() && Globals::PlatformQuality().IsLow);
    BorrowedBitmap colors(manager.GetLoadingPixels(Source.TextureWidth, Source.TextureHeight), *TextureRGBAsset,
                          useDecoder);
    TextureXBitmap& bitmap = colors.Bitmap;
    if (bitmap.IsEmpty()) return {};
    // Alpha is merged into the bitmap first because the pixels are uploaded just once.
    ApplyAlpha(bitmap, useDecoder);

    auto texture = manager.GetStaticTexture(StaticTextureID, bitmap.Width, bitmap.Height, true, Source.IsMipMap,
                                            Source.IsLinearColorSpace);
    // Without a static texture to reuse, the sprite gets one of its own, made to the bitmap's
    // size, so Upload cuts nothing off.
    if (!texture) {
        texture =
            TextureX::CreateTexture2D(bitmap.Width, bitmap.Height, true, Source.IsMipMap, Source.IsLinearColorSpace);
        AdoptAsOrdinary(*texture);
    }
    return {texture, Upload(bitmap, *texture, manager)};
}

void AlphaJPGSprite::ApplyAlpha(TextureXBitmap& bitmap, bool useDecoder) const {
    const std::string& name = TextureAlphaAsset->Name();
    // The mask test comes first, so a name holding both extensions, such as "face.alpha.png", is
    // treated as a mask.
    if (name.find(AlphaJPGManager::TexturePNGExt) != std::string::npos) {
        // The mask has its own buffer because the colour buffer is still lent out to `bitmap`.
        // Despite the extension it goes through the same DecodeJPG.
        const BorrowedBitmap mask(Manager().GetLoadingAlphaPixels(Source.TextureWidth, Source.TextureHeight),
                                  *TextureAlphaAsset, useDecoder);
        AlphaChannel::ApplyMask(mask.Bitmap, bitmap);
    } else if (name.find(AlphaJPGManager::TextureAlphaPackExt) != std::string::npos) {
        // The span stops at the picture's own pixel count, as a borrowed buffer may be longer than
        // the picture.
        const std::size_t count = TextureXBitmap::PixelCount(bitmap.Width, bitmap.Height);
        AlphaChannel::ApplyPacked(TextureAlphaAsset->Bytes(), std::span(bitmap.Pixels).first(count));
    }
}

void AlphaJPGSprite::AdoptAsOrdinary(Engine::Texture& texture) {
    // During a first load no texture is held yet, so this is the name from NameToLoad, the same
    // one that becomes the manager's key.
    texture.SetName(GetTextureName().value_or(""));
    StaticTextureID.clear();
}

void AlphaJPGSprite::LogLoad(const Decoded& decoded, double seconds) const {
    // Globals are consulted only while the scene plays, so loads outside play are not logged.
    const Globals* globals = GetScene().IsPlaying() ? Globals::Singleton() : nullptr;
    if (!globals || !globals->xIsConsole) return;
    const Engine::Texture& texture = *decoded.Texture;
    Engine::Log::Info(fmt::format("AlphaJPGSprite:TEXTURE loaded in {}ms:{}, texture size:{}x{}, loaded:{}x{}{}",
                                  Engine::TruncateToInt(seconds * 1000), texture.Name(), texture.Width(),
                                  texture.Height(), decoded.Size.x, decoded.Size.y,
                                  TextureAlphaAsset ? ", decoded, converted." : ", loaded through texture."));
}

bool AlphaJPGSprite::ErrorOnReloadSprite(bool isExitedWithLog, std::string_view message) {
    if (isExitedWithLog) Engine::Log::Info(fmt::format("ALPHA JPG:{}", message.empty() ? "Error happened!" : message));
    return false;
}

bool AlphaJPGSprite::RefreshIt(bool isLoadingTexture, bool /*isDefiningSprite*/, bool /*isCreatingAssets*/,
                               bool /*isExitedWithLog*/) {
    // Not being asked to load counts as success; otherwise the texture is given back and loaded
    // afresh, with failures logged.
    return !isLoadingTexture || LoadTexture(true, true);
}

bool AlphaJPGSprite::RefreshAssets(bool isCreatingForced, bool /*isExitedWithLog*/) const {
    return CanLoad() && TextureRGBAsset->Name().empty() && !isCreatingForced;
}

bool AlphaJPGSprite::ClearAssets() {
    // A held texture stays on show. The next LoadTexture finds nothing to load, flushes it if the
    // source is still defined, and returns false.
    TextureRGBAsset = TextureAlphaAsset = nullptr;
    return false;
}

void AlphaJPGSprite::OnManagedTextureIsLoaded(std::shared_ptr<Engine::Texture> texture, int loadedWidth,
                                              int loadedHeight) {
    // The manager has just counted the sprite under the name that it gave while it held nothing.
    mManagedTextureName = NameToLoad().value_or("");
    Texture = std::move(texture);
    LoadedWidth = loadedWidth;
    LoadedHeight = loadedHeight;
}

void AlphaJPGSprite::OnManagedTextureIsFlushed(const Engine::Texture* texture) {
    // News about some other texture is ignored, so a late flush cannot wipe the state of the one
    // now held.
    if (texture != Texture.get()) return;
    Texture = nullptr;
    mManagedTextureName.clear();
    LoadedWidth = LoadedHeight = -1;
}

void AlphaJPGSpriteSource::Describe(Engine::Fields<AlphaJPGSpriteSource>& fields) {
    fields.Add("IsDefined", &AlphaJPGSpriteSource::IsDefined);
    fields.Add("TexturePath", &AlphaJPGSpriteSource::TexturePath);
    fields.Add("TextureWidth", &AlphaJPGSpriteSource::TextureWidth);
    fields.Add("TextureHeight", &AlphaJPGSpriteSource::TextureHeight);
    fields.Add("IsMipMap", &AlphaJPGSpriteSource::IsMipMap);
    fields.Add("IsLinearColorSpace", &AlphaJPGSpriteSource::IsLinearColorSpace);
    fields.Add("SpriteRect", &AlphaJPGSpriteSource::SpriteRect);
    fields.Add("Pivot", &AlphaJPGSpriteSource::Pivot);
    fields.Add("PixelsPerUnit", &AlphaJPGSpriteSource::PixelsPerUnit);
    fields.Add("Border", &AlphaJPGSpriteSource::Border);
    fields.Add("Extrude", &AlphaJPGSpriteSource::Extrude);
    fields.Add("MeshType", &AlphaJPGSpriteSource::MeshType);
    fields.Add("SpriteIDInTexture", &AlphaJPGSpriteSource::SpriteIDInTexture);
    fields.Add("TextureRect", &AlphaJPGSpriteSource::TextureRect);
}

// The held texture, its loaded size and its key are left out, as they belong to a load and not to
// the settings.
void AlphaJPGSprite::Describe(Engine::Fields<AlphaJPGSprite>& fields) {
    fields.Add("Source", &AlphaJPGSprite::Source);
    fields.Add("TextureRGBAsset", &AlphaJPGSprite::TextureRGBAsset);
    fields.Add("TextureAlphaAsset", &AlphaJPGSprite::TextureAlphaAsset);
    fields.Add("TextureOriginalWidth", &AlphaJPGSprite::TextureOriginalWidth);
    fields.Add("TextureOriginalHeight", &AlphaJPGSprite::TextureOriginalHeight);
    fields.Add("IsTextureAtStart", &AlphaJPGSprite::IsTextureAtStart);
    fields.Add("StaticTextureID", &AlphaJPGSprite::StaticTextureID);
    fields.Add("TextureFolder", &AlphaJPGSprite::TextureFolder);
    fields.Add("TextureJPGQuality", &AlphaJPGSprite::TextureJPGQuality);
    fields.Add("TextureJPGModifier", &AlphaJPGSprite::TextureJPGModifier);
    fields.Add("TextureAlphaEncoding", &AlphaJPGSprite::TextureAlphaEncoding);
}

}  // namespace Corvand::Visuals
