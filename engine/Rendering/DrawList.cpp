#include "engine/Rendering/DrawList.h"

#include <algorithm>

#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"

namespace Engine {

bool DrawList::Entry::IsOpaque() const {
    return Queue < RenderQueue::Transparent;
}

void DrawList::Begin(const Engine::View& view) {
    mView = view;
    mEntries.clear();
    BeginRenderer({});
}

void DrawList::BeginRenderer(const DrawSettings& settings) {
    mSettings = settings;
    mRendererStart = mEntries.size();
}

void DrawList::Add(const DrawItem& item) {
    if (!item.Mesh || !item.Material || !item.Material->Shader()) return;
    if (item.SubMesh < 0 || item.SubMesh >= item.Mesh->SubMeshCount()) return;
    if (item.Mesh->Triangles(item.SubMesh).empty()) return;

    const Bounds bounds = item.Mesh->Bounds().Transformed(item.ToWorld);
    const bool isFirst = mEntries.size() == mRendererStart;
    const float depth = isFirst ? mView.DepthOf(bounds.Center) : mEntries[mRendererStart].Depth;
    // Sorting needs keys that compare.
    if (!IsFinite(Vec4(bounds.Extents, depth))) return;
    mEntries.push_back({item, mSettings, bounds, item.Material->Queue(), depth});
}

std::span<const DrawList::Entry* const> DrawList::SortForCamera() {
    const Frustum frustum(mView.WorldToClip());
    mSortables.clear();
    // Materials that are gone would pile up: once most are of earlier sorts, they are forgotten.
    if (mMaterialPlaces.size() > 2 * mMaterialsSeen + 64) mMaterialPlaces.clear();
    ++mSortPass;
    mMaterialsSeen = 0;
    for (const Entry& entry : mEntries) {
        if (!frustum.Touches(entry.WorldBounds)) continue;
        const auto queue = static_cast<float>(entry.Queue), order = static_cast<float>(entry.Settings.SortingOrder);
        if (entry.IsOpaque()) {
            // Bands that double in depth: backdrops come last and are mostly hidden, yet materials stay together.
            const float farthest = entry.Depth + glm::length(entry.WorldBounds.Extents);
            const float band = std::floor(std::log2(std::max(farthest, 1.0f)));
            mSortables.push_back({{0, queue, band, MaterialRank(entry.Item.Material), entry.Depth}, &entry});
        } else {
            mSortables.push_back({{1, order, queue, -entry.Depth}, &entry});
        }
    }
    return Sort();
}

std::span<const DrawList::Entry* const> DrawList::SortForOverlay() {
    mSortables.clear();
    for (const Entry& entry : mEntries) {
        mSortables.push_back({{static_cast<float>(entry.Settings.SortingOrder)}, &entry});
    }
    return Sort();
}

/// By first appearance, which unlike an address is the same in every run.
float DrawList::MaterialRank(const Material* material) {
    MaterialPlace& place = mMaterialPlaces[material];
    if (place.SortPass != mSortPass) place = {mSortPass, mMaterialsSeen++};
    return static_cast<float>(place.Rank);
}

std::span<const DrawList::Entry* const> DrawList::Sort() {
    // Entries lie in the order added, so their addresses settle ties; std::stable_sort would allocate.
    std::ranges::sort(mSortables, [](const Sortable& a, const Sortable& b) {
        return std::tie(a.Key, a.Target) < std::tie(b.Key, b.Target);
    });
    mSorted.clear();
    for (const Sortable& sortable : mSortables) mSorted.push_back(sortable.Target);
    return mSorted;
}

}  // namespace Engine
