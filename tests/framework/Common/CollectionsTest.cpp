/*
 * Checks the list and array helpers at their limits: empty or null containers, indices out of
 * range, and counts that are negative or too large. Such input is expected to give a default or an
 * unchanged or limited result, not an error.
 */
#include <algorithm>
#include <climits>
#include <numeric>

#include "framework/Common/StackList.h"
#include "framework/Common/Toolkit/Collections.h"
#include "tests/Support/SceneTest.h"

namespace {

using namespace Corvand::Common;
using namespace Corvand::Common::Toolkit;
using testing::ElementsAre;
using Numbers = std::vector<int>;

using Collections = Testing::SceneTest;

TEST_F(Collections, AnEmptyStackPopsTheDefault) {
    StackList<std::string> stack{"a"};
    stack.Push("b");
    EXPECT_EQ(stack.Pop(), "b");
    EXPECT_EQ(stack.Pop(), "a");
    EXPECT_EQ(stack.Pop(), "");
    EXPECT_EQ(RemoveLastFromList<int>(nullptr, 7), 7);
}

TEST_F(Collections, ShufflesMoveOnlyTheItemsAskedFor) {
    Numbers ordered(20);
    std::iota(ordered.begin(), ordered.end(), 0);
    Numbers items = ordered;
    // Three passes over the first ten items; the rest must stay in place.
    ShuffleList(&items, 3, nullptr, 10);
    EXPECT_NE(items, ordered);
    EXPECT_TRUE(std::ranges::is_permutation(items, ordered));
    EXPECT_TRUE(std::equal(items.begin() + 10, items.end(), ordered.begin() + 10));

    // A count beyond the 20 items is limited to the list, so the second half moves now.
    ShuffleList(&items, 2, nullptr, 21);
    EXPECT_FALSE(std::equal(items.begin() + 10, items.end(), ordered.begin() + 10));

    // One pass exchanges two items twice.
    int pair[] = {1, 2};
    ShuffleArray(pair, 1);
    EXPECT_THAT(pair, ElementsAre(1, 2));
}

TEST_F(Collections, InsertionsAndDeletionsKeepWithinTheArray) {
    const Numbers abc{1, 2, 3};
    // The count comes before the index. New items are zero, and an index outside the array, 7 or
    // -1, appends them.
    EXPECT_THAT(InsertToArray(abc, 2, 1), ElementsAre(1, 0, 0, 2, 3));
    EXPECT_THAT(InsertToArray(abc, 1, 7), ElementsAre(1, 2, 3, 0));
    EXPECT_THAT(InsertToArray(abc, 1, -1), ElementsAre(1, 2, 3, 0));
    EXPECT_EQ(InsertToArray(abc, -1, 0), abc);
    EXPECT_THAT(DeleteFromArray(abc, 1, 1), ElementsAre(1, 3));
    // Here a negative index means the last item, and the huge count is cut to the one item left;
    // adding index and count unchecked could overflow.
    EXPECT_THAT(DeleteFromArray(abc, INT_MAX, -1), ElementsAre(1, 2));
    EXPECT_EQ(DeleteFromArray(abc, 1, 3), abc);
    EXPECT_EQ(DeleteFromArray(Numbers{}, 1, -1), Numbers{});
}

TEST_F(Collections, ListsAreAppendedToAndArraysOverwritten) {
    const Numbers source{1, 2};
    Numbers target{8, 9};
    // Passing the source by pointer appends; passing it by reference replaces the contents. In the
    // self copy, clearing the target first would lose the data.
    EXPECT_THAT(CopyTo(&source, target), ElementsAre(8, 9, 1, 2));
    EXPECT_THAT(CopyTo(source, target), ElementsAre(1, 2));
    EXPECT_THAT(CopyTo(target, target), ElementsAre(1, 2));
}

TEST_F(Collections, NullAndEmpty) {
    // A number is not null, yet zero counts as empty below, as does an optional holding an empty
    // string.
    EXPECT_FALSE(IsNull(0));
    EXPECT_TRUE(IsNull(Engine::Handle<Engine::Transform>()));
    EXPECT_TRUE(IsNullOrEmpty(0));
    EXPECT_TRUE(IsNullOrEmpty(Engine::Vec2()));
    EXPECT_TRUE(IsNullOrEmpty(std::string()));
    EXPECT_TRUE(IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_FALSE(IsNullOrEmpty(1));
    EXPECT_FALSE(IsNullOrEmpty("a"));
}

}  // namespace
