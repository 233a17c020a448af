#include <algorithm>
#include <utility>

#include "ball_game/Game/ZepEffects.h"
#include "ball_game/Game/ZepGame.h"
#include "ball_game/Game/ZepMap.h"
#include "ball_game/Game/ZepOutfit.h"
#include "engine/Device/Device.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Hierarchy.h"

namespace Zep {
namespace {

namespace Toolkit = Corvand::Common::Toolkit;
using Engine::Vec2;

constexpr float SteeringRate = 3;  ///< The share of the way to the target, per second.
constexpr float BounceHeight = 6;  ///< Cells above the highest item in reach.
constexpr float ReachInRadii = 5;
constexpr int HeadroomRows = 2;  ///< At the grid's top, which no jump aims for.
constexpr float CeilingBounceFactor = -0.5f;
constexpr int FirstColourRunSize = 1;
constexpr int ColourRunSize = 3;

constexpr float SearchStepLimit = 0.01f;     ///< A share of the sweep, which makes seven probes.
constexpr float MovementThreshold = 1e-10f;  ///< A squared distance.
/// Sweeps that touch something. A corner takes a few. The limit ends a move whose contacts take turns without ever
/// stopping it.
constexpr int MaxSweeps = 16;
/// A sweep covers at most this share of the ball's radius. Its first probe is at its end, so a longer one could carry
/// the ball over a thin wall. With half the radius, what the ball passes between two probes unseen is at most a
/// corner that it would have grazed by 3% of its radius, or a gap between two corners wider than 96% of its diameter.
constexpr float SweepLengthInRadii = 0.5f;
/// In cells, so that a ball without size moves too.
constexpr float MinSweepLength = 1.0f / 64;
/// Free sweeps, each as long as the move allows. 0.1 s at any sane speed takes a few dozen.
constexpr int MaxFreeSweeps = 4096;
/// A lifted ball rests exactly on an item, give or take rounding. Any deeper and it is inside.
constexpr float InsideDepth = 0.01f;

float SquaredLength(const Vec2& vector) {
    return glm::dot(vector, vector);
}

bool IsNear(const Vec2& a, const Vec2& b) {
    return SquaredLength(a - b) < MovementThreshold;
}

/// The point on the way from `from` to `to` that lies at most `length` from `from`.
Vec2 PointAtMost(const Vec2& from, const Vec2& to, float length) {
    const float distance = glm::distance(from, to);
    return distance > length ? Engine::Lerp(from, to, length / distance) : to;
}

/// Towards zero, so that cell 0 also takes what lies between -1 and 0. It leaves room to count on from the result.
int CellOf(float coordinate) {
    constexpr float Limit = 1e9f;
    return Engine::TruncateToInt(Engine::Clamp(coordinate, -Limit, Limit));
}

/// Calls visit(x, y) for the cells of a circle's bounding square, row by row from the bottom left.
template <class Visit>
void ForEachCellAround(const Vec2& center, float radius, const Visit& visit) {
    radius = Engine::Clamp<float>(radius, 0, ZepMap::MaxSide);
    for (int y = CellOf(center.y - radius); y <= CellOf(center.y + radius); ++y) {
        for (int x = CellOf(center.x - radius); x <= CellOf(center.x + radius); ++x) visit(x, y);
    }
}

/// Where a row or column lies from the ball's centre; `no` and 0 for the ball's own.
struct Relation {
    ZepGame::HitSides Side = ZepGame::no;
    float Distance = 0;
};

Relation RelationOf(int cell, float center, ZepGame::HitSides before, ZepGame::HitSides after) {
    if (cell < CellOf(center)) return {before, center - (cell + 1)};
    if (cell > CellOf(center)) return {after, cell - center};
    return {};
}

/// The cell that holds the ball's centre lies beyond the face nearest to the centre, which the ball came in through.
/// On a tie, landing comes first.
ZepGame::HitSides SideOfCentreCell(int cellX, int cellY, const Vec2& center) {
    const std::pair<float, ZepGame::HitSides> faces[] = {
        {cellY + 1 - center.y, ZepGame::yn},
        {center.y - cellY, ZepGame::yp},
        {center.x - cellX, ZepGame::xp},
        {cellX + 1 - center.x, ZepGame::xn},
    };
    return std::ranges::min(faces, {}, &std::pair<float, ZepGame::HitSides>::first).second;
}

int RandomEntry(const std::vector<int>& list) {
    return list[Engine::Device::Current().Random().Range(0, static_cast<int>(list.size()))];
}

}  // namespace

ZepPlayer& ZepGame::PlayerNew(std::string name) {
    PlayerDelete(mPlayer);
    mPlayer = Toolkit::CreateObject<ZepPlayer>(std::move(name), ItemsT);
    mPlayer->GridPos = {GridWidth() / 2.0f, GridHeight() - GridTopEmptyBorder / 2.0f};
    CollectTopColours(FirstColourRunSize, true, mTopColours);
    mPlayer->ColourIndex = mTopColours.empty()
                               ? Engine::Device::Current().Random().Range(0, mLevel ? mLevel->ColourNumber : 0)
                               : RandomEntry(mTopColours);
    return *mPlayer;
}

void ZepGame::PlayerDelete(ZepPlayer* player) {
    if (!player) return;
    if (Outfit) player->Outfit = Outfit->Remove(player->Outfit);
    if (player == mPlayer) mPlayer = nullptr;
    Toolkit::Destroy(player);
}

void ZepGame::PlayerProcessAll(float time) {
    if (!mPlayer || !std::isfinite(time) || time <= 0) return;
    ZepPlayer& player = *mPlayer;

    // A fall elsewhere can lift the ball into an overhang, where every way is blocked. It comes out on top.
    while (IsPlayerInsideItem(player)) player.GridPos.y += 1;

    const bool wasRising = player.GridSpeedY > 0;
    ZepItem* bottom = MovePlayer(player, time);
    if (!wasRising && player.GridSpeedY >= 0) {
        if (Effects && player.GridSpeedY > 0) Effects->OnPlayerBounced(player);
        player.GridSpeedY = JumpSpeed(player);
    }
    player.GridSpeedY -= Gravity * time;

    if (bottom && bottom->ColourIndex == player.ColourIndex) {
        ItemDelete(bottom, true);
        player.ColourIndex = ZepPlayer::NoColour;
        player.IsDirty = true;
    }
    ChoosePlayerColour(player);
    RefreshPlayer();
}

ZepItem* ZepGame::MovePlayer(ZepPlayer& player, float time) {
    Vec2& position = player.GridPos;
    Vec2 goal{Engine::Lerp(position.x, player.TopPos.x, Engine::Clamp01(SteeringRate * time)),
              position.y + player.GridSpeedY * time};
    const float sweepLength = std::max(SweepLengthInRadii * player.Radius, MinSweepLength);
    ZepItem* bottom = nullptr;
    HitSides lastSides = no;

    for (int contacts = 0, freeSweeps = 0;
         contacts < MaxSweeps && freeSweeps < MaxFreeSweeps && !IsNear(goal, position);) {
        const auto [free, sides, sweptBottom] = SweepPlayer(player, position, PointAtMost(position, goal, sweepLength));
        if (sides == lastSides && IsNear(free, position)) break;
        if (sides) {
            ++contacts;
        } else {
            ++freeSweeps;
        }

        // What is blocked is taken out of the goal, so that the next sweep slides along it.
        if ((sides & yn) && goal.y < free.y) {
            player.GridSpeedY = -player.GridSpeedY;
            goal.y = free.y;
        } else if ((sides & yp) && goal.y > free.y) {
            player.GridSpeedY *= CeilingBounceFactor;
            goal.y = free.y;
        }
        if (sides & xn) goal.x = std::max(goal.x, free.x);
        if (sides & xp) goal.x = std::min(goal.x, free.x);

        if (sweptBottom) bottom = sweptBottom;
        position = free;
        lastSides = sides;
    }
    return bottom;
}

ZepGame::Sweep ZepGame::SweepPlayer(const ZepPlayer& player, const Vec2& from, const Vec2& to) const {
    Sweep sweep{.Free = from};
    float freeShare = 0;
    for (float step = 1; step > SearchStepLimit && freeShare < 1; step /= 2) {
        const float share = freeShare + step;
        const Vec2 probe = share < 1 ? Engine::Lerp(from, to, share) : to;
        ZepItem* bottom = nullptr;
        if (const HitSides sides = PlayerGetTouchingItemOrBorder(bottom, player, probe.x, probe.y)) {
            sweep.Sides = sides;
            sweep.Bottom = bottom;
        } else {
            freeShare = share;
            sweep.Free = probe;
        }
    }
    return sweep;
}

ZepGame::HitSides ZepGame::BorderAt(int x, int y) const {
    if (x + 1 <= mGridInPlayX0) return xn;
    if (x >= mGridInPlayX0 + mGridInPlayWidth) return xp;
    if (y + 1 <= mGridInPlayY1 - mGridInPlayHeightReal) return yn;
    return y >= mGridInPlayY1 ? yp : no;
}

ZepGame::HitSides ZepGame::PlayerGetTouchingItemOrBorder(ZepItem*& hitItemOnBottom, const ZepPlayer& player, float x,
                                                         float y) const {
    struct Contact {
        std::uint32_t Sides = no;
        ZepItem* Bottom = nullptr;
    };
    Contact direct;
    Contact diagonal;
    ForEachCellAround({x, y}, player.Radius, [&](int cellX, int cellY) {
        const HitSides border = BorderAt(cellX, cellY);
        direct.Sides |= border;
        ZepItem* item = border ? nullptr : GetItemAt(cellX, cellY);
        if (!item) return;

        const Relation column = RelationOf(cellX, x, xn, xp);
        const Relation row = RelationOf(cellY, y, yn, yp);
        if (!column.Side && !row.Side) {
            const HitSides side = SideOfCentreCell(cellX, cellY, {x, y});
            direct.Sides |= side;
            if (side == yn) direct.Bottom = item;
            return;
        }
        if (SquaredLength({column.Distance, row.Distance}) > player.Radius * player.Radius) return;
        Contact& contact = column.Side && row.Side ? diagonal : direct;
        contact.Sides |= column.Side | row.Side;
        if (row.Side == yn) contact.Bottom = item;
    });

    const Contact& contact = direct.Sides ? direct : diagonal;
    hitItemOnBottom = contact.Bottom;
    return static_cast<HitSides>(contact.Sides);
}

bool ZepGame::IsPlayerInsideItem(const ZepPlayer& player) const {
    bool isInside = false;
    ForEachCellAround(player.GridPos, player.Radius, [&](int x, int y) {
        const Vec2 nearest = glm::clamp(player.GridPos, Vec2(x, y), Vec2(x + 1, y + 1));
        isInside |= GetItemAt(x, y) && glm::distance(nearest, player.GridPos) < player.Radius - InsideDepth;
    });
    return isInside;
}

ZepItem* ZepGame::PlayerGetTopItem(const ZepPlayer& player, float posX) const {
    const float reach = ReachInRadii * player.Radius;
    const int first = CellOf(posX - reach);
    return GetTopItem(first, CellOf(posX + reach) - first);
}

float ZepGame::JumpSpeed(const ZepPlayer& player) const {
    const ZepItem* highest = PlayerGetTopItem(player, player.TopPos.x);
    const float peak = std::min<float>(BounceHeight + (highest ? highest->Top() : 0), GridHeight() - HeadroomRows);
    return std::sqrt(2 * Gravity * std::max(peak - player.GridPos.y, 0.0f));
}

void ZepGame::ChoosePlayerColour(ZepPlayer& player) {
    CollectTopColours(ColourRunSize, true, mTopColours);
    if (player.ColourIndex >= 0 && std::ranges::find(mTopColours, player.ColourIndex) != mTopColours.end()) return;

    const int colour = mTopColours.empty() ? ZepPlayer::NoColour : RandomEntry(mTopColours);
    player.IsDirty |= colour != player.ColourIndex;
    player.ColourIndex = colour;
}

}  // namespace Zep
