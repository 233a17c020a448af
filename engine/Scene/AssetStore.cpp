/*
 * Turns a relative name into a file, a parsed YAML node or a shared asset. Files added in memory
 * come before the asset folders, which are tried in their given order. FindDocument parses a file
 * once and remembers the outcome, while FindOrMake holds finished assets weakly, so their users
 * decide how long they live. Making one asset may ask the store for others, so FindOrMake has to
 * bear being re-entered.
 */
#include "engine/Scene/AssetStore.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/Core/ScopedValue.h"
#include "engine/Core/TypeName.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int MaxNesting = 16;

void RequireInsideFolders(const std::string& name) {
    // The length is given because the set contains a NUL, which would otherwise end it. A leading
    // '/' is refused since joining a folder with an absolute path yields that path alone. The
    // added slashes let one search find '..' at either end: 'a/..' becomes '/a/../', while 'a..b'
    // passes.
    const bool hasOddCharacter = name.find_first_of(std::string_view("\\\0", 2)) != std::string::npos;
    if (hasOddCharacter || name.starts_with('/') || ('/' + name + '/').find("/../") != std::string::npos) {
        throw Error(
            fmt::format("the name '{}' reaches outside the assets; expected a relative path without '..'", name));
    }
}

}  // namespace

std::vector<fs::path> StandardAssetFolders(std::string_view program) {
    const fs::path data = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
    std::vector<fs::path> folders{data / "shared", data / "packaged"};
    if (!program.empty()) folders.insert(folders.begin(), data / program);
    return folders;
}

AssetStore::AssetStore(Scene& scene, std::vector<fs::path> folders) : mScene(scene), mFolders(std::move(folders)) {}

void AssetStore::AddFile(const std::string& name, std::string contents) {
    RequireInsideFolders(name);
    mMemoryFiles[name] = std::move(contents);
    mDocuments.erase(name);
}

bool AssetStore::HasFile(const std::string& name) const {
    return mMemoryFiles.contains(name) || Locate(name);
}

std::optional<std::string> AssetStore::FindFile(const std::string& name) const {
    if (const auto inMemory = mMemoryFiles.find(name); inMemory != mMemoryFiles.end()) return inMemory->second;

    const std::optional<fs::path> path = Locate(name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    // A file that exists but cannot be opened is an Error, so that it is not taken for a missing
    // one.
    if (!file) throw Error(fmt::format("cannot read {}", path->string()));
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

const DataNode* AssetStore::FindData(const std::string& name) {
    if (const DataNode* document = FindDocument(name + ".yaml")) return document;

    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return nullptr;
    // The cut is at the last slash: 'A/B/C' is sought as the entry C of A/B.yaml, not in A.yaml.
    const DataNode* collection = FindDocument(name.substr(0, slash) + ".yaml");
    return collection ? collection->Find(std::string_view(name).substr(slash + 1)) : nullptr;
}

std::shared_ptr<Asset> AssetStore::FindOrMake(const std::type_info& type, const std::string& name,
                                              const std::function<std::shared_ptr<Asset>()>& make) {
    RequireInsideFolders(name);
    const std::pair key(std::type_index(type), name);
    if (const auto known = mAssets.find(key); known != mAssets.end()) {
        // An expired entry counts as unknown; the asset is made again and replaces it below.
        if (std::shared_ptr<Asset> asset = known->second.lock()) return asset;
    }

    // An asset enters mAssets after its make returns, so one that refers to itself would recurse
    // without end. With 16 makes open, the next one throws.
    if (mNesting >= MaxNesting) throw Error(fmt::format("the {} '{}' is made from itself", TypeName(type), name));
    const ScopedValue nesting(mNesting, mNesting + 1);
    std::shared_ptr<Asset> asset = make();
    if (!asset) return nullptr;

    if (asset->Name().empty()) asset->SetName(name);
    mAssets[key] = asset;
    return asset;
}

std::optional<fs::path> AssetStore::Locate(const std::string& name) const {
    RequireInsideFolders(name);
    for (const fs::path& folder : mFolders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / name, ignored)) return folder / name;
    }
    return std::nullopt;
}

const DataNode* AssetStore::FindDocument(const std::string& name) {
    auto known = mDocuments.find(name);
    if (known == mDocuments.end()) {
        const std::optional<std::string> text = FindFile(name);
        // A missing file is remembered too, as an empty entry, until AddFile erases it. When
        // parsing throws, nothing is stored.
        known = mDocuments.emplace(name, text ? std::optional(DataNode::Parse(*text, name)) : std::nullopt).first;
    }
    const std::optional<DataNode>& document = known->second;
    return document ? &*document : nullptr;
}

void AssetStore::ThrowMissing(const std::type_info& type, const std::string& name) {
    throw Error(fmt::format("there is no {} named '{}' among the assets", TypeName(type), name));
}

}  // namespace Engine
