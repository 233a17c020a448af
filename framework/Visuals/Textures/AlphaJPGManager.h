#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Rendering/Texture.h"
#include "engine/Scene/Component.h"

namespace Corvand::Visuals {

class AlphaJPGSprite;

/// One texture that sprites share.
struct AlphaJPGManagerTexture {
    std::string Name;
    int Index = -1;  ///< In ManagedTextures.
    std::shared_ptr<Engine::Texture> Texture;
    int LoadedWidth = 0;  ///< Of the part of the texture that holds the image.
    int LoadedHeight = 0;
    int SpriteCounter = 0;  ///< Loads minus flushes. Only for information: reaching 0 frees nothing.

    static void Describe(Engine::Fields<AlphaJPGManagerTexture>& fields);
};

/// Shares the textures of AlphaJPGSprites by name, and lends them the buffers to decode in. A scene has one, on the
/// object with its tag. See docs/textures.md.
class AlphaJPGManager : public Engine::Component {
public:
    enum class TextureJPGModifiers { Original, EnlargeToPOT, ScaleDownToPOT };
    friend constexpr auto NamesOf(TextureJPGModifiers) {
        return std::array{"Original", "EnlargeToPOT", "ScaleDownToPOT"};
    }
    enum class TextureAlphaEncodings { Default, PNG, Packed };
    friend constexpr auto NamesOf(TextureAlphaEncodings) { return std::array{"Default", "PNG", "Packed"}; }

    using Pixels32 = std::vector<Engine::Color32>;

    static constexpr std::string_view Tag = "AlphaJPGManager";
    static constexpr std::string_view TextureJPGExt = ".jpg";
    static constexpr std::string_view TexturePNGExt = ".png";
    static constexpr std::string_view TextureAlphaPackExt = ".alpha";
    static constexpr std::string_view TextureBytesExt = ".bytes";
    static constexpr std::string_view PathAssets = "/Assets";
    static constexpr std::string_view StaticTexturePrefix = "XstaticX-";

    // For the asset preparation; loading reads none of these.
    int TextureJPGQuality = 50;
    TextureJPGModifiers TextureJPGModifier = TextureJPGModifiers::Original;
    std::uint8_t TextureAlphaLimit = 0;
    TextureAlphaEncodings TextureAlphaEncoding = TextureAlphaEncodings::PNG;
    bool IsTextureSourceKeepedReadable = true;
    std::string TextureFolder;
    std::string TextureSubFolder;
    std::string TexturePrefix;
    std::string TextureSuffix;

    int TextureQualityDividerUpscaler = 1;
    int TextureQualityDividerLimit = 1;
    std::vector<AlphaJPGManagerTexture> ManagedTextures;
    int TexturesUseCounter = 0;  ///< Loads minus flushes of all textures.
    int StaticTexturesNumberLimit = 2;

    // The pixels that each work buffer gets at the start, so that it need not grow during play.
    int DefinedLoadingPixels = 0;
    int DefinedLoadingAlphaPixels = 0;
    int DefinedScaledPixels = 0;
    int DefinedPotPixels = 0;
    int DefinedBlockPixels32 = 0;
    int DefinedBlockPixels = 0;

    /// Found or made at first use, and again after it was destroyed.
    static AlphaJPGManager& Current();
    /// Makes the tagged object's manager the current one, creating the object when there is none. Throws when that
    /// object has no manager.
    static void LoadManager();
    /// The tagged object's manager, or null.
    static AlphaJPGManager* SeekManager();
    /// The platform's divider over the upscaler, from 1 up to the limit.
    static int TextureQualityDivider();

    /// Gives the sprite its texture, which is decoded unless another sprite has asked for it before.
    bool LoadTextureInSprite(AlphaJPGSprite* sprite);
    /// Takes it back. The texture stays registered.
    bool FlushTextureFromSprite(AlphaJPGSprite* sprite);
    /// Catches up with entries that were added to or removed from ManagedTextures.
    void RefreshManagedTextures();

    /// Loads every sprite that has a TexturePath, with the assets of the first sprite of that path that has any.
    void RefreshAllSprites();
    /// Also gives up all textures but the static ones.
    void FlushTexturesFromAllSprites();
    void RestoreTexturesFromAllSprites() {}

    /// A static texture is made once, in the size of its first use, and written over by each image that names it. Null
    /// for an empty identifier, and with a warning when the limit is reached.
    std::shared_ptr<Engine::Texture> GetStaticTexture(const std::string& staticId, int width, int height, bool hasAlpha,
                                                      bool isMipMap, bool isLinearColorSpace);
    bool IsStaticTexture(const Engine::Texture* texture) const;

    // The work buffers. Each grows to hold the size that is asked for, unless no bitmap can have that size.

    void LoadPixels();
    Pixels32& GetLoadingPixels(int width, int height);
    Pixels32& GetLoadingAlphaPixels(int width, int height);
    Pixels32& GetScaledPixels(int width, int height);
    Pixels32& GetPotPixels(int width, int height);
    Pixels32& GetBlockPixels32(int width, int height);
    std::vector<Engine::Color>& GetBlockPixels(int width, int height);
    std::string xGetManagedTexturePixelsReport() const;

    // For the asset preparation to call around its work.
    virtual void OnBuildBefore() { FlushTexturesFromAllSprites(); }
    virtual void OnBuildAfter() { RefreshAllSprites(); }

    static void Describe(Engine::Fields<AlphaJPGManager>& fields);

protected:
    void OnFirstFrame() override;

private:
    AlphaJPGManagerTexture* FindManagedTexture(const std::string& name);
    AlphaJPGManagerTexture& AddManagedTexture(const std::string& name);
    void Count(AlphaJPGManagerTexture& entry, int change);
    /// Those with a defined source, active or not.
    std::vector<AlphaJPGSprite*> FindDefinedSprites() const;

    std::map<std::string, std::size_t> mManagedTexturesByName;  ///< Places in ManagedTextures.
    std::map<std::string, std::shared_ptr<Engine::Texture>> mStaticTexturesByStaticId;
    Pixels32 mLoadingPixels;
    Pixels32 mLoadingAlphaPixels;
    Pixels32 mScaledPixels;
    Pixels32 mPotPixels;
    Pixels32 mBlockPixels32;
    std::vector<Engine::Color> mBlockPixels;
};

}  // namespace Corvand::Visuals
