/*
 * Checks the order in which the draw list hands out opaque entries for a camera. The helper starts
 * the list for a view, adds one triangle per item with the wanted material and distance, sorts,
 * and translates the sorted entries back to item numbers. One list serves a whole test, so
 * anything left over from an earlier sort would show up in the next.
 */
#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/Shader.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

class DrawListTest : public Testing::SceneTest {
protected:
    DrawListTest() {
        const std::shared_ptr<Shader> shader = Shader::FindAsset(Scene().Assets(), "Unlit");
        for (auto& material : mMaterials) material = std::make_shared<Material>(shader);
        const std::array<Vec3, 3> corners{Vec3(0, 0, 0), Vec3(0, 0.1f, 0), Vec3(0.1f, 0, 0)};
        mMesh->SetVertices(corners);
        mMesh->SetTriangles(std::array{0, 1, 2});
    }

    /// One opaque renderer per item, given as (material, distance); what comes out is each item's index.
    std::vector<int> Sorted(const std::vector<std::pair<int, float>>& items) {
        mList.Begin(View({0, 0, -10}, Quat(1, 0, 0, 0), {}));
        for (const auto& [material, distance] : items) {
            mList.BeginRenderer({});
            // The view sits at z = -10, so an item at distance 12 belongs at z = 2.
            const Mat4 place = ComposeMatrix({0, 0, distance - 10}, Quat(1, 0, 0, 0), Vec3(1));
            mList.Add({.Mesh = mMesh.get(), .Material = mMaterials[material].get(), .ToWorld = place});
        }
        std::vector<int> order;
        for (const DrawList::Entry* entry : mList.SortForCamera()) {
            // The sorted pointers lead into the list's own entries, so the offset from the first
            // one is the item's index.
            order.push_back(static_cast<int>(entry - mList.Entries().data()));
        }
        return order;
    }

private:
    std::array<std::shared_ptr<Material>, 6> mMaterials;
    std::shared_ptr<Mesh> mMesh = std::make_shared<Mesh>();
    DrawList mList;
};

TEST_F(DrawListTest, OpaqueThingsOfADepthBandGoByTheMaterialThatTheViewMetFirstThenFrontToBack) {
    // Materials are met in the order 3, 1, 0, 5. Material 3 gives items 2 and 0, at distances 9
    // and 12, then material 1 gives items 1 and 4, then come 3 and 5.
    EXPECT_THAT(Sorted({{3, 12}, {1, 10}, {3, 9}, {0, 11}, {1, 13}, {5, 10}}), testing::ElementsAre(2, 0, 1, 4, 3, 5));
    // Each sort has its own first meetings.
    EXPECT_THAT(Sorted({{5, 12}, {3, 10}, {5, 11}}), testing::ElementsAre(2, 0, 1));
    // Material 4 is nearest in every frame but met second. Had it kept its rank from the frame
    // before, it would come ahead of the newly met material.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THAT(Sorted({{frame, 10}, {4, 9}, {frame, 11}}), testing::ElementsAre(0, 2, 1));
    }
}

}  // namespace
}  // namespace Engine
