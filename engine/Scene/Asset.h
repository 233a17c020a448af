#pragma once

#include <string>

namespace Engine {

/// Base of meshes, textures, materials and whatever else is shared through std::shared_ptr and freed with its last
/// user. To be found by name in the AssetStore, a type T offers either or both of:
///
///     // Built in, or decoded from a file. Null when there is none of that name; throws when it is broken.
///     static std::shared_ptr<T> FindAsset(AssetStore& assets, const std::string& name);
///
///     // Written in YAML: as the data "<AssetFolder>/<name>", or in place of the name wherever a field wants a T.
///     static constexpr std::string_view AssetFolder = "Materials";
///     static std::shared_ptr<T> FromData(const DataNode& data, const FieldReader& reader);
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

private:
    std::string mName;
};

}  // namespace Engine
