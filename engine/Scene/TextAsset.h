#pragma once

#include <memory>
#include <string>

#include "engine/Scene/Asset.h"

namespace Engine {

class AssetStore;

/// A text file, as it is.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : mText(std::move(text)) {}

    /// By file name, such as "Maps/First.csv".
    static std::shared_ptr<TextAsset> FindAsset(AssetStore& assets, const std::string& name);

    const std::string& Text() const { return mText; }

private:
    std::string mText;
};

}  // namespace Engine
