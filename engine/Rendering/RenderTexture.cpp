/*
 * Makes a render texture from asset data, where the only key allowed, Size, gives its width and
 * height.
 */
#include "engine/Rendering/RenderTexture.h"

#include "engine/Scene/Codec.h"

namespace Engine {

std::shared_ptr<RenderTexture> RenderTexture::FromData(const DataNode& data, const FieldReader& reader) {
    data.AllowOnlyKeys({"Size"});
    const auto size = ReadValue<Vec2i>(data.Get("Size"), reader);
    return std::make_shared<RenderTexture>(size.x, size.y);
}

}  // namespace Engine
