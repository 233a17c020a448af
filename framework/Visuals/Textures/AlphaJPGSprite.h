#pragma once

#include <optional>

#include "engine/Scene/ByteAsset.h"
#include "framework/Visuals/Sprites/AnySprite.h"
#include "framework/Visuals/Textures/AlphaJPGManager.h"
#include "framework/Visuals/Textures/AlphaJPGSpriteSource.h"

namespace Corvand::Visuals {

struct TextureXBitmap;

/// Gives its object's sprite renderer a picture that is stored as JPG colours and a separate alpha channel. See
/// docs/textures.md.
class AlphaJPGSprite : public Engine::Component, public LoadedPicture {
public:
    AlphaJPGSpriteSource Source;
    std::shared_ptr<Engine::ByteAsset> TextureRGBAsset;
    /// Optional. A name with ".png" in it is a mask, one with ".alpha" is packed, and any other is ignored.
    std::shared_ptr<Engine::ByteAsset> TextureAlphaAsset;
    int TextureOriginalWidth = 0;  ///< Without an alpha asset, and when both are positive: the loaded size.
    int TextureOriginalHeight = 0;
    bool IsTextureAtStart = false;
    /// See AlphaJPGManager::GetStaticTexture. Cleared when the sprite gets an ordinary texture instead.
    std::string StaticTextureID;

    // For the asset preparation; loading reads none of these.
    std::string TextureFolder;
    int TextureJPGQuality = -1;
    AlphaJPGManager::TextureJPGModifiers TextureJPGModifier = AlphaJPGManager::TextureJPGModifiers::Original;
    AlphaJPGManager::TextureAlphaEncodings TextureAlphaEncoding = AlphaJPGManager::TextureAlphaEncodings::Default;

    // Set while loaded. A copy of the object starts unloaded, so that the manager counts it when it loads.
    std::shared_ptr<Engine::Texture> Texture;
    int LoadedWidth = -1;  ///< Of the part of the texture that holds the image.
    int LoadedHeight = -1;

    static AlphaJPGManager& Manager() { return AlphaJPGManager::Current(); }
    Engine::Vec2i LoadedSize() const override { return {LoadedWidth, LoadedHeight}; }
    /// The key by which the texture is shared; none while there is nothing to load.
    std::optional<std::string> GetTextureName() const;
    /// The key that the manager counts this sprite under while it holds a texture, else empty. A static texture's name
    /// is no key, so this is the name that the sprite gave when it was loaded.
    const std::string& ManagedTextureName() const { return mManagedTextureName; }

    /// Gets the texture from the manager and shows it, adding a sprite renderer when there is none.
    bool LoadTexture(bool isReloadingForced, bool isExitedWithLog);
    bool CreateTexture(bool isExitedWithLog) { return LoadTexture(true, isExitedWithLog); }
    bool RefreshIt(bool isLoadingTexture, bool isDefiningSprite, bool isCreatingAssets, bool isExitedWithLog);

    /// Gives the texture back and shows one white pixel.
    bool FlushTexture();
    /// Leaves the renderer alone and creates no manager.
    void FlushTextureOnDestroying();
    void FlushTextureAndDeleteSource();

    /// For the manager: decodes the assets. Null, with sizes of -1, when the colours do not decode.
    std::shared_ptr<Engine::Texture> CreateManagedTexture(int& loadedWidth, int& loadedHeight, bool isExitedWithLog);
    virtual void OnManagedTextureIsLoaded(std::shared_ptr<Engine::Texture> texture, int loadedWidth, int loadedHeight);
    virtual void OnManagedTextureIsFlushed(const Engine::Texture* texture);

    /// Always false.
    static bool ErrorOnReloadSprite(bool isExitedWithLog, std::string_view message);

    // The asset preparation's side, which a running game cannot do.

    /// True only for a colour asset without a name, when nothing is forced.
    bool RefreshAssets(bool isCreatingForced, bool isExitedWithLog) const;
    bool DefineSprite() { return false; }
    bool CreateAssets() { return false; }
    bool RestoreTexture() { return false; }
    /// Drops both assets. Always false.
    bool ClearAssets();

    static void Describe(Engine::Fields<AlphaJPGSprite>& fields);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override { FlushTextureOnDestroying(); }

private:
    struct Decoded {
        std::shared_ptr<Engine::Texture> Texture;
        Engine::Vec2i Size;
    };

    bool CanLoad() const { return Source.IsDefined && TextureRGBAsset; }
    /// The texture's name while none is held.
    std::optional<std::string> NameToLoad() const;
    Decoded DecodeOpaque();
    Decoded DecodeWithAlpha();
    void ApplyAlpha(TextureXBitmap& bitmap, bool useDecoder) const;
    void AdoptAsOrdinary(Engine::Texture& texture);
    void LogLoad(const Decoded& decoded, double seconds) const;
    std::shared_ptr<Engine::Sprite> CutSprite() const;

    std::string mManagedTextureName;
};

}  // namespace Corvand::Visuals
