/*
 * Builds each template when it is first asked for and hands out the same tree afterwards. Get
 * files the new root in mBuilt and then lets the TreeBuilder finish it, which may lead back into
 * Get for other templates.
 */
#include "engine/Scene/TemplateLibrary.h"

#include <fmt/format.h>

#include "engine/Core/ScopedValue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/TreeBuilder.h"

namespace Engine {
namespace {

constexpr int MaxNesting = 32;
constexpr const char* Folder = "Templates/";

}  // namespace

SceneObject* TemplateLibrary::Find(const std::string& name) {
    return FindSource(name) ? &Get(name) : nullptr;
}

SceneObject& TemplateLibrary::Get(const std::string& name) {
    const auto built = mBuilt.find(name);
    // A doomed or vanished tree does not count, so the next request builds it anew.
    if (built != mBuilt.end() && built->second && !built->second->IsDoomed()) return *built->second;

    // With 32 builds under way a 33rd throws; templates already filed were returned above.
    if (mNesting >= MaxNesting) throw Error(fmt::format("templates refer to others more than {} deep", MaxNesting));
    const ScopedValue nesting(mNesting, mNesting + 1);

    // Filed before its fields are read, so that templates can refer to each other. A failed build dooms it.
    TreeBuilder builder(mScene);
    SceneObject& root = builder.CreateTemplate(name);
    mBuilt[name] = &root;
    builder.Finish();
    return root;
}

void TemplateLibrary::RequireExists(const std::string& name) {
    const AssetStore& assets = mScene.Assets();
    // Source is the slower fallback, which accepts data without such a file or throws.
    if (!assets.HasFile(Folder + name + ".yaml") && !assets.HasFile(name + ".yaml")) Source(name);
}

const DataNode& TemplateLibrary::Source(const std::string& name) {
    if (const DataNode* source = FindSource(name)) return *source;
    throw Error(fmt::format("there is no template '{0}'; expected the file {1}{0}.yaml or {0}.yaml", name, Folder));
}

const DataNode* TemplateLibrary::FindSource(const std::string& name) {
    // "Door" means "Templates/Door" first, then "Door".
    const DataNode* source = mScene.Assets().FindData(Folder + name);
    return source ? source : mScene.Assets().FindData(name);
}

}  // namespace Engine
