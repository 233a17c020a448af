#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Scene/AssetStore.h"

namespace Engine {

/// A file's bytes as they are, for code that does its own decoding. Its name is the file's, with the extension.
class ByteAsset : public Asset {
public:
    explicit ByteAsset(std::vector<std::uint8_t> bytes) : mBytes(std::move(bytes)) {}

    std::span<const std::uint8_t> Bytes() const { return mBytes; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(mBytes.data()), mBytes.size()}; }

    static std::shared_ptr<ByteAsset> FindAsset(AssetStore& assets, const std::string& name) {
        const std::optional<std::string> contents = assets.FindFile(name);
        if (!contents) return nullptr;
        return std::make_shared<ByteAsset>(std::vector<std::uint8_t>(contents->begin(), contents->end()));
    }

private:
    std::vector<std::uint8_t> mBytes;
};

}  // namespace Engine
