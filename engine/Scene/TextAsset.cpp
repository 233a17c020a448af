/*
 * Wraps a file's whole text as an asset; null when the store does not find the file.
 */
#include "engine/Scene/TextAsset.h"

#include "engine/Scene/AssetStore.h"

namespace Engine {

std::shared_ptr<TextAsset> TextAsset::FindAsset(AssetStore& assets, const std::string& name) {
    std::optional<std::string> text = assets.FindFile(name);
    return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
}

}  // namespace Engine
