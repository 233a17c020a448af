#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Scene/Asset.h"
#include "engine/Scene/FieldReader.h"

namespace Engine {

/// The folders of one program's assets, in the order of searching: its own ("crushing_game", "samples"; empty for
/// none), those that all programs share, and those taken from system packages. They lie in data/ beside bin/.
std::vector<std::filesystem::path> StandardAssetFolders(std::string_view program);

/// Finds files, data and assets by name. A name is a relative path with '/'; one that could leave the asset folders
/// is refused with an Error.
class AssetStore {
public:
    AssetStore(Scene& scene, std::vector<std::filesystem::path> folders);

    /// A file in memory, which hides one of the same name on disk.
    void AddFile(const std::string& name, std::string contents);

    bool HasFile(const std::string& name) const;
    /// The file's bytes, or none when it does not exist.
    std::optional<std::string> FindFile(const std::string& name) const;

    /// The data named "A/B" is the file A/B.yaml or else the entry B of the file A.yaml, so that small things can share
    /// a file. Parsed when first needed and kept for the life of the store. Null when there is none.
    const DataNode* FindData(const std::string& name);

    /// The asset of that name, shared with its other users, or null. Asset.h says how a type takes part.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Find(const std::string& name) {
        return std::static_pointer_cast<T>(FindOrMake(typeid(T), name, [&] { return Make<T>(name); }));
    }

    /// Like Find, but a missing asset is an Error.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Get(const std::string& name) {
        std::shared_ptr<T> asset = Find<T>(name);
        if (!asset) ThrowMissing(typeid(T), name);
        return asset;
    }

private:
    template <class T>
    std::shared_ptr<Asset> Make(const std::string& name) {
        if constexpr (requires { T::FindAsset(*this, name); }) {
            if (std::shared_ptr<T> asset = T::FindAsset(*this, name)) return asset;
        }
        if constexpr (requires { T::AssetFolder; }) {
            const DataNode* data = FindData(std::string(T::AssetFolder) + '/' + name);
            if (data) return data->Blame([&] { return T::FromData(*data, FieldReader{mScene}); });
        }
        return nullptr;
    }

    std::shared_ptr<Asset> FindOrMake(const std::type_info& type, const std::string& name,
                                      const std::function<std::shared_ptr<Asset>()>& make);
    std::optional<std::filesystem::path> Locate(const std::string& name) const;
    const DataNode* FindDocument(const std::string& name);
    [[noreturn]] static void ThrowMissing(const std::type_info& type, const std::string& name);

    Scene& mScene;
    std::vector<std::filesystem::path> mFolders;
    std::map<std::string, std::string> mMemoryFiles;
    std::map<std::string, std::optional<DataNode>> mDocuments;
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Asset>> mAssets;
    int mNesting = 0;
};

}  // namespace Engine
