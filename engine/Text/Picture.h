#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Rendering/Image.h"
#include "engine/Scene/Asset.h"

namespace Engine {

class AssetStore;

/// Art for the interface. An SVG stays a drawing, so that it is sharp at whatever size it is shown.
///
/// To be sliced, an SVG gives its <svg> element `data-border="left bottom right top"`, in the units of its width and
/// height: those strips keep their size, and what lies between them stretches. One with `data-soft="true"` has no
/// edges to keep sharp, and is drawn no larger than its own size, which saves time and atlas space.
class Picture final : public Asset {
public:
    /// SVG, PNG or JPG data; anything else is an Error.
    explicit Picture(std::string fileData);

    /// By file name, such as "Icons/Star.svg".
    static std::shared_ptr<Picture> FindAsset(AssetStore& assets, const std::string& name);

    const Vec2& Size() const { return mSize; }
    /// Left, bottom, right, top; all zero when it is not sliced.
    const Vec4& Border() const { return mBorder; }

    struct Raster {
        Image Pixels;  ///< Its top left corner is the picture's.
        float PixelsPerUnit = 1;
    };
    /// With at most `pixels` along the longer side.
    Raster Rasterize(int pixels) const;

private:
    std::string mSvg;
    std::optional<Image> mBitmap;
    Vec2 mSize;
    Vec4 mBorder;
};

}  // namespace Engine
