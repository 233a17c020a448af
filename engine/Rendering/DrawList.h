#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Rendering/View.h"

namespace Engine {

class Material;
class Mesh;
class PropertyBlock;
class Texture;

/// One sub-mesh drawn with one material. What it points to is borrowed until the frame has been drawn.
struct DrawItem {
    const Engine::Mesh* Mesh = nullptr;
    int SubMesh = 0;
    const Engine::Material* Material = nullptr;
    Mat4 ToWorld;
    const Engine::Texture* Texture = nullptr;   ///< Takes the place of "_MainTex".
    Color Tint = Color::White();                ///< Multiplies the vertex colours.
    const PropertyBlock* Properties = nullptr;  ///< Take precedence over the material's.
};

/// What all the items of one renderer share.
struct DrawSettings {
    /// Among transparent things, and in the overlay, a higher order is drawn later, whatever its distance.
    int SortingOrder = 0;
    bool CastsShadows = true;  ///< Only opaque materials do.
    bool ReceivesShadows = true;
};

/// Collects what the renderers show to one view, and puts it in drawing order. It keeps its memory between frames.
class DrawList {
public:
    struct Entry {
        DrawItem Item;
        DrawSettings Settings;
        Bounds WorldBounds;
        int Queue;
        float Depth;  ///< Of the renderer as a whole.

        bool IsOpaque() const;
        bool CastsShadow() const { return Settings.CastsShadows && IsOpaque(); }
    };

    /// Who is looking: what billboards turn to.
    const Engine::View& View() const { return mView; }

    /// The transparent items of one renderer and queue are drawn in the order in which they are added. An item without
    /// a material, a shader or triangles is ignored.
    void Add(const DrawItem& item);

    // The rest is for the render system.

    void Begin(const Engine::View& view);
    /// The items that follow belong to one renderer.
    void BeginRenderer(const DrawSettings& settings);

    /// In the order added, visible or not.
    const std::vector<Entry>& Entries() const { return mEntries; }
    /// What the view can see: opaque things roughly from front to back and by material, then transparent ones by
    /// sorting order, queue, and from back to front.
    std::span<const Entry* const> SortForCamera();
    /// By sorting order alone.
    std::span<const Entry* const> SortForOverlay();

private:
    struct Sortable {
        std::array<float, 5> Key;
        const Entry* Target;
    };

    float MaterialRank(const Material* material);
    std::span<const Entry* const> Sort();

    Engine::View mView;
    DrawSettings mSettings;
    std::size_t mRendererStart = 0;
    std::vector<Entry> mEntries;
    /// A material's place among those seen by the sort of mSortPass. Kept between sorts, so that the same materials
    /// allocate nothing; looked up, never walked.
    struct MaterialPlace {
        std::uint64_t SortPass = 0;
        std::size_t Rank = 0;
    };
    std::unordered_map<const Material*, MaterialPlace> mMaterialPlaces;
    std::uint64_t mSortPass = 0;
    std::size_t mMaterialsSeen = 0;
    std::vector<Sortable> mSortables;
    std::vector<const Entry*> mSorted;
};

}  // namespace Engine
