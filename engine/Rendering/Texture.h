#pragma once

#include "engine/Core/EnumNames.h"
#include "engine/Rendering/GpuResource.h"
#include "engine/Rendering/Image.h"
#include "engine/Scene/Asset.h"

namespace Engine {

class AssetStore;
class DataNode;
struct FieldReader;

enum class TextureWrap { Clamp, Repeat };
constexpr auto NamesOf(TextureWrap) {
    return std::array{"Clamp", "Repeat"};
}

struct TextureOptions {
    bool HasAlpha = true;  ///< Without it, every alpha is 255 whatever is written.
    bool HasMipmaps = false;
    /// The pixels are data, not colours. Only a label for now: the renderer converts neither kind.
    bool IsLinear = false;
};

/// An image that shaders can read. Its pixels stay readable, and what is written shows at the next drawing.
class Texture : public Asset, public GpuResource<Texture> {
public:
    /// Transparent black, or black without alpha. Throws for a side outside 1..MaxImageSide.
    Texture(int width, int height, const TextureOptions& options = {});
    explicit Texture(const Image& image, bool hasMipmaps = false, bool isLinear = false);

    static constexpr bool IsPossibleSize(int width, int height) {
        return width >= 1 && height >= 1 && width <= MaxImageSide && height <= MaxImageSide;
    }

    /// One white pixel.
    static std::shared_ptr<Texture> White();

    int Width() const { return mImage.Width; }
    int Height() const { return mImage.Height; }
    Vec2i Size() const { return {Width(), Height()}; }
    bool HasAlpha() const { return mImage.HasAlpha; }
    bool HasMipmaps() const { return mHasMipmaps; }
    /// Levels, the full size among them.
    int MipmapCount() const;
    bool IsLinear() const { return mIsLinear; }
    /// What it takes on the graphics card.
    std::int64_t ByteCount() const;
    /// True for a RenderTexture, which has no pixels in memory.
    bool IsRenderTarget() const { return mImage.Pixels.empty(); }

    TextureWrap Wrap() const { return mWrap; }
    void SetWrap(TextureWrap wrap);

    /// Row by row from the bottom left.
    const std::vector<Color32>& Pixels() const { return mImage.Pixels; }
    /// A copy at a mipmap level, with or without mipmaps: each level halves the sides, down to 1.
    Image ToImage(int level = 0) const;

    /// `pixels` may be longer than needed. Both throw when it is shorter, or for a block outside the texture.
    void SetPixels(std::span<const Color32> pixels) { SetPixels(0, 0, Width(), Height(), pixels); }
    void SetPixels(int x, int y, int width, int height, std::span<const Color32> pixels);

    /// Clears the pixels as well. Throws like the constructor, and for a RenderTexture.
    void Resize(int width, int height);

    struct Rows {
        int Begin = 0;
        int End = 0;
    };
    /// For the renderer: the rows written since it last asked.
    Rows TakeChangedRows() const;

    /// A PNG, JPG or SVG file by its name with the extension, with mipmaps; or a named RenderTexture.
    static std::shared_ptr<Texture> FindAsset(AssetStore& assets, const std::string& name);
    static constexpr std::string_view AssetFolder = "Textures";
    static std::shared_ptr<Texture> FromData(const DataNode& data, const FieldReader& reader);

protected:
    struct WithoutPixels {};
    Texture(WithoutPixels, int width, int height);

private:
    Image mImage;
    bool mHasMipmaps = false;
    bool mIsLinear = false;
    TextureWrap mWrap = TextureWrap::Clamp;
    mutable Rows mChangedRows;
};

}  // namespace Engine
