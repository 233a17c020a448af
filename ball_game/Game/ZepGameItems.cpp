/*
 * Keeps the list of items and the grid that points at them in step, and reads the skyline they
 * form. Deleting an item in game frees its cells and drops what lies above. The grid takes the new
 * places at once, while FallingY runs down over the following frames; when it reaches zero the
 * item looks for neighbours of its colour, which can delete more and start new falls. The skyline
 * queries serve the ball's jump, its choice of colour and the scrolling of the window.
 */
#include <algorithm>

#include "ball_game/Game/ZepEffects.h"
#include "ball_game/Game/ZepGame.h"
#include "ball_game/Game/ZepOutfit.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Hierarchy.h"

namespace Zep {
namespace {

namespace Toolkit = Corvand::Common::Toolkit;

/// An item beside a gap is easier to land on than its own width says.
constexpr int WidthOfEmptyColumn = 2;

template <class T>
void AddOnce(std::vector<T>& list, T value) {
    // Keeps the order of first appearance, which gives GetTopItems its order from left to right.
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

/// Its object lasts until the end of the frame.
bool IsDeleted(const ZepItem& item) {
    return item.GetObject().IsDoomed();
}

}  // namespace

ZepItem* ZepGame::GetItemAt(int x, int y) const {
    return isValidAt(x, y) ? mGridItems[GetOffsetAt(x, y)].Get() : nullptr;
}

void ZepGame::SetItemAt(int x, int y, ZepItem* item) {
    if (isValidAt(x, y)) mGridItems[GetOffsetAt(x, y)] = item;
}

void ZepGame::FillCells(const ZepItem& item, ZepItem* content) {
    for (int y = item.GridPos.y; y < item.Top(); ++y) {
        for (int x = item.GridPos.x; x < item.Right(); ++x) SetItemAt(x, y, content);
    }
}

ZepItem& ZepGame::ItemNew(std::string name) {
    // The item is listed but holds no cells yet. The caller sets its place and size and then fills
    // them in.
    return *mItems.emplace_back(Toolkit::CreateObject<ZepItem>(std::move(name), ItemsT));
}

void ZepGame::ItemDelete(ZepItem* item, bool isInGame) {
    if (!item) return;
    // From the back, where DeleteLevel takes its items.
    const auto listed = std::find(mItems.rbegin(), mItems.rend(), item);
    // An item that is no longer listed was deleted before, so a second call does nothing.
    if (listed == mItems.rend()) return;
    // base() lies one past the element that was found: for b in a, b, c it points at c, and one
    // step back gives b.
    mItems.erase(std::prev(listed.base()));

    // The order matters. The effect needs the outfit, which is removed further down, and the cells
    // must be free before the items above look for room.
    if (isInGame) {
        if (Effects) Effects->OnItemBroken(*item);
        RemoveItemFromMap(*item);
        CheckItemAboveMoveDownOnMap(*item);
    }
    if (Outfit) item->Outfit = Outfit->Remove(item->Outfit);
    Toolkit::Destroy(item);
}

void ZepGame::InsertItemToMap(ZepItem& item) {
    FillCells(item, &item);
    if (mPlayer && mPlayer->GridPos.y - mPlayer->Radius < item.Top()) {
        // The ball now rests exactly on the item: with a top edge at 8 and a radius of 0.5, its
        // centre goes to 8.5.
        mPlayer->GridPos.y = item.Top() + mPlayer->Radius;
        mPlayer->IsDirty = true;
    }
}

void ZepGame::ItemProcessAll(float time) {
    // Matching erases from mItems, which would break the loop over it, so the landed items are
    // gathered first.
    std::vector<ZepItem*> landed;
    for (const auto& item : mItems) {
        if (item->FallingY <= 0) continue;
        item->FallingSpeed += Gravity * time;
        item->FallingY -= item->FallingSpeed * time;
        if (item->FallingY > 0) continue;
        item->FallingY = 0;
        landed.push_back(item);
    }
    for (ZepItem* item : landed) {
        // The match of an item that landed in the same frame may already have taken this one.
        if (!IsDeleted(*item)) CheckTouchingSameColoured(*item);
    }
}

void ZepGame::CheckTouchingSameColoured(ZepItem& item) {
    std::vector<ZepItem*> matches;
    const auto look = [&](int x, int y) {
        ZepItem* other = GetItemAt(x, y);
        // A wide neighbour is met in several cells but must be listed once.
        if (other && other->ColourIndex == item.ColourIndex) AddOnce(matches, other);
    };
    for (int x = item.GridPos.x; x < item.Right(); ++x) look(x, item.GridPos.y - 1);
    for (int y = item.GridPos.y; y < item.Top(); ++y) look(item.GridPos.x - 1, y);
    for (int y = item.GridPos.y; y < item.Top(); ++y) look(item.Right(), y);
    if (matches.empty()) return;

    // The matches were collected beforehand because each deletion lets items fall and changes who
    // lies next to whom. Only direct neighbours go; theirs are not followed.
    ItemDelete(&item, true);
    for (ZepItem* match : matches) ItemDelete(match, true);
}

void ZepGame::CheckItemAboveMoveDownOnMap(const ZepItem& item) {
    std::vector<ZepItem*> above;
    for (int x = item.GridPos.x; x < item.Right(); ++x) {
        ZepItem* nearest = nullptr;
        // Looks past empty cells to the nearest item of the column. Those higher up get their turn
        // when this one moves.
        for (int y = item.Top(); y < GridHeight() && !nearest; ++y) nearest = GetItemAt(x, y);
        if (nearest) AddOnce(above, nearest);
    }
    for (ZepItem* other : above) CheckItemMoveDownOnMap(*other);
}

void ZepGame::CheckItemMoveDownOnMap(ZepItem& item) {
    int row = item.GridPos.y;
    while (row > 0 && IsRowFreeFor(item, row - 1)) --row;
    // An item that cannot move ends the chain. Each move lowers an item by at least one row, so
    // the recursion comes to an end.
    if (row == item.GridPos.y) return;

    // FillCells works from GridPos, so the old cells have to be freed before the row changes.
    RemoveItemFromMap(item);
    // Added, not assigned, so that a fall under way continues: 0.5 still to go and a drop from row
    // 6 to row 4 make 2.5.
    item.FallingY += item.GridPos.y - row;
    item.GridPos.y = row;
    item.IsDirty = true;
    InsertItemToMap(item);
    // Items that this one held up, or that were blocked by it a moment ago, are tried again from
    // its new place.
    CheckItemAboveMoveDownOnMap(item);
}

bool ZepGame::IsRowFreeFor(const ZepItem& item, int y) const {
    // CheckItemMoveDownOnMap asks only about rows below the item, so its own cells do not get in
    // the way.
    for (int x = item.GridPos.x; x < item.Right(); ++x) {
        if (GetItemAt(x, y)) return false;
    }
    return true;
}

ZepItem* ZepGame::TopOfColumn(int x, int y0, int y1) const {
    // `y` is one above the cell that is read, so `y1` itself is excluded. Both limits are cut to
    // the grid, and an empty range gives null.
    for (int y = std::min(y1, GridHeight()); y > std::max(y0, 0); --y) {
        if (ZepItem* item = GetItemAt(x, y - 1)) return item;
    }
    return nullptr;
}

ZepItem* ZepGame::GetTopItem(int x, int width) const {
    // In 64 bits, because x + width could overflow. Columns left of the grid still use up width: x
    // = -2 and width 5 cover columns 0 to 2.
    const std::int64_t end = width > 0 ? std::min<std::int64_t>(std::int64_t{x} + width, GridWidth()) : GridWidth();
    ZepItem* highest = nullptr;
    for (int column = std::max(x, 0); column < end; ++column) {
        ZepItem* top = TopOfColumn(column, 0, GridHeight());
        if (top && (!highest || top->Top() >= highest->Top())) highest = top;
    }
    return highest;
}

/// An item whose top shows in several places can be visited for each.
template <class Visit>
void ZepGame::ForEachTopItem(int topSize, bool isInPlayOnly, const Visit& visit) const {
    Engine::Vec2i begin;
    Engine::Vec2i end = mGridSize;
    if (isInPlayOnly) {
        // Rounded outwards, so cells that are partly in the window count. A window from 0.5 to 9.5
        // and from 16 to 29.5 takes columns 0 to 9 and rows 16 to 29.
        begin = {Engine::FloorToInt(mGridInPlayX0), Engine::FloorToInt(mGridInPlayY1 - mGridInPlayHeight)};
        end = {Engine::CeilToInt(mGridInPlayX0 + mGridInPlayWidth), Engine::CeilToInt(mGridInPlayY1)};
    }

    ZepItem* current = nullptr;
    int width = 0;  // Of the current item, with the gap before it.
    int gap = 0;    // Since the current item began.
    const auto judgeCurrent = [&] {
        if (current && width + gap >= topSize) visit(*current);
    };
    for (int x = begin.x; x < end.x; ++x) {
        ZepItem* top = TopOfColumn(x, begin.y, end.y);
        if (!top) {
            gap += WidthOfEmptyColumn;
        } else if (top == current) {
            ++width;
        } else {
            judgeCurrent();
            current = top;
            // A gap counts for the items on both its sides. For A, an empty column, B, B, item A
            // reaches 1 + 2 = 3 and B reaches 2 + 2 = 4.
            width = gap + 1;
            gap = 0;
        }
    }
    // The last item has no successor that would have it judged.
    judgeCurrent();
}

std::vector<ZepItem*> ZepGame::GetTopItems(int topSize, bool isInPlayOnly) const {
    std::vector<ZepItem*> items;
    ForEachTopItem(topSize, isInPlayOnly, [&](ZepItem& item) { AddOnce(items, &item); });
    return items;
}

std::vector<int> ZepGame::GetTopColours(int topSize, bool isInPlayOnly) const {
    std::vector<int> colours;
    CollectTopColours(topSize, isInPlayOnly, colours);
    return colours;
}

void ZepGame::CollectTopColours(int topSize, bool isInPlayOnly, std::vector<int>& colours) const {
    colours.clear();
    // A colour is listed once however many items show it, so the ball's random pick favours none
    // of them.
    ForEachTopItem(topSize, isInPlayOnly, [&](const ZepItem& item) { AddOnce(colours, item.ColourIndex); });
}

}  // namespace Zep
