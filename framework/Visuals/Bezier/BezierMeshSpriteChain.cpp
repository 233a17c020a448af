// Editing the chain of a BezierMeshSprite.

#include <unordered_set>
#include <utility>

#include "framework/Common/Toolkit/Destruction.h"
#include "framework/Common/Toolkit/Lookup.h"
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Bezier/BezierMeshSprite.h"

namespace Corvand::Visuals {

using Common::BezierPoint;
using Engine::Normalized;
using Engine::Vec3;
namespace Toolkit = Common::Toolkit;

namespace {

/// Keeps a stray coordinate from asking for all the memory there is.
constexpr int MaxResolution = 1 << 16;

int ResolutionFor(float length, float samplesByUnit) {
    // A length of 2.5 at 12 samples per unit gives ceil(30 + 2) = 32. A line without length still
    // gets 2.
    return Engine::Clamp(Engine::CeilToInt(length * samplesByUnit + 2), 1, MaxResolution);
}

/// True when that changed the field.
template <class T>
bool Update(T& field, T value) {
    return std::exchange(field, value) != value;
}

/// The handle for the other end of a line that makes the line symmetrical.
Vec3 Mirrored(const Vec3& handle, const Vec3& chord) {
    Vec3 along;
    Vec3 across;
    // Splits the handle into its parts along and across the chord, and the return flips the first.
    // With a chord along x, the handle (1, 2, 0) becomes (-1, 2, 0).
    Toolkit::GetPP3(along, across, handle, Normalized(chord));
    return across - along;
}

}  // namespace

std::vector<Engine::Handle<Engine::SceneObject>> BezierMeshSprite::LineObjects() const {
    std::vector<Engine::Handle<Engine::SceneObject>> objects = mCopiedLineObjects;
    for (const auto& line : mLines) {
        if (line->MeshObject) objects.push_back(line->MeshObject);
    }
    return objects;
}

BezierMeshSprite::Line* BezierMeshSprite::GetLine(int index) const {
    // With 3 lines, -1 becomes 2, while -4 becomes -1 and yields null.
    if (index < 0) index += LinesNumber();
    return index >= 0 && index < LinesNumber() ? mLines[index].get() : nullptr;
}

// Does not count back from the end as GetLine does: -2 also means the last line. Null only for an
// empty chain.
BezierMeshSprite::Line* BezierMeshSprite::LineOrLast(int index) const {
    return GetLine(index >= 0 && index < LinesNumber() ? index : -1);
}

BezierMeshSprite::Line* BezierMeshSprite::JoinedNeighbour(int index, int direction) const {
    const int first = direction < 0 ? index - 1 : index;
    if (first < 0 || first + 1 >= LinesNumber() || !mLines[first]->P1->IsAt(*mLines[first + 1]->P0)) return nullptr;
    return mLines[index + direction].get();
}

BezierNode BezierMeshSprite::GetPointOfLine(int lineIndex, int pointIndexInLine) const {
    const Line* line = GetLine(lineIndex);
    if (!line) return nullptr;
    return pointIndexInLine < 1 ? line->P0 : line->P1;
}

// Neighbouring lines share the node between them. Four points give three lines, and a single point
// gives none.
void BezierMeshSprite::LoadPoints(std::span<const BezierPoint> points) {
    DeleteLines();
    BezierNode last;
    for (const BezierPoint& point : points) {
        const BezierNode node = std::make_shared<BezierPoint>(point);
        if (last) AddLine(last, node);
        last = node;
    }
}

void BezierMeshSprite::AddLine(BezierNode p0, BezierNode p1, int index) {
    if (!p0 || !p1) throw Engine::Error("BezierMeshSprite::AddLine: A line needs two nodes! " + HierarchyPath());
    if (index < 0 || index > LinesNumber()) index = LinesNumber();
    mLines.insert(mLines.begin() + index, std::make_unique<Line>());
    mLines[index]->OnLineIsCreatedInSprite(*this, std::move(p0), std::move(p1));
    SetNeighboursDirty(index);
    mAreLinesOrderDirty = true;
}

// For lines A-B and B-C, adding p at 1 first inserts p-B and then ends the line before it at p,
// which gives A-p, p-B, B-C. At 0 the chain simply gains p-A in front.
void BezierMeshSprite::AddPoint(BezierNode p, int index) {
    if (mLines.empty()) return;
    if (index < 0 || index >= LinesNumber()) return AddLine(LastPoint(), std::move(p));
    AddLine(p, mLines[index]->P0, index);
    if (index > 0) mLines[index - 1]->P1 = std::move(p);
}

void BezierMeshSprite::DeleteLine(int lineIndex) {
    if (mLines.empty()) return;
    if (lineIndex < 0 || lineIndex >= LinesNumber()) lineIndex = LinesNumber() - 1;
    // Taken before the erase, which destroys the line that holds it. The neighbours are marked
    // before it too, while lineIndex still lies between them.
    const Engine::Handle<Engine::SceneObject> meshObject = mLines[lineIndex]->MeshObject;
    SetNeighboursDirty(lineIndex);
    mLines.erase(mLines.begin() + lineIndex);
    mAreLinesOrderDirty = true;
    SetMeshDirty(false);
    Toolkit::Destroy(meshObject);
}

void BezierMeshSprite::DeleteLines() {
    // Only the line objects: the layer may be the sprite's object, whose other children are the scene's.
    for (const auto& line : std::exchange(mLines, {})) Toolkit::Destroy(line->MeshObject);
    for (const auto& object : std::exchange(mCopiedLineObjects, {})) {
        // Those that were not copied with this object are still the original's.
        if (Toolkit::IsAnyParent(object, this)) Toolkit::Destroy(object);
    }
    mAreLinesOrderDirty = true;
    DeleteMesh();
}

// The index must be a position in mLines, so this is called after an insert but before an erase.
void BezierMeshSprite::SetNeighboursDirty(int index) {
    if (index > 0) mLines[index - 1]->SetDirty();
    if (index + 1 < LinesNumber()) mLines[index + 1]->SetDirty();
}

void BezierMeshSprite::SetMeshDirty(bool areAllLines) {
    mAreLinesMeshDirty = true;
    if (!areAllLines) return;
    for (const auto& line : mLines) line->SetDirty();
}

// Gives each line its share of `t` by length: lengths 1 and 3 get 0 to 0.25 and 0.25 to 1. If the
// total is zero, infinite or not a number, the shares are equal.
void BezierMeshSprite::RefreshLinesOrder() {
    if (!std::exchange(mAreLinesOrderDirty, false)) return;
    float total = 0;
    for (const auto& line : mLines) total += line->ControlLength();
    const bool hasLength = total > 0 && std::isfinite(total);

    float covered = 0;
    float t = 0;
    for (int i = 0; i < LinesNumber(); ++i) {
        Line& line = *mLines[i];
        const float length = line.ControlLength();
        covered += length;
        line.LineIndex = i;
        // Update has to run for its assignment as well as its answer. With || in place of |=, a
        // line already marked would keep its old T0 or T1.
        line.IsRangeDirty |= Update(line.T0, t);
        t = hasLength ? covered / total : static_cast<float>(i + 1) / static_cast<float>(LinesNumber());
        line.IsRangeDirty |= Update(line.T1, t);

        if (Update(line.Resolution, ResolutionFor(length, ResolutionByUnit))) line.SetDirty();
        if (Update(line.CacheResolution, ResolutionFor(length, CacheResolutionByUnit))) line.SetCacheDirty();
        // A line that stops or starts being the chain's first needs its faces again, even if its
        // shape is the same; the next check does this for the last.
        if (Update(line.HasFirstCoverInFaces, i == 0)) line.SetDirty();
        if (Update(line.HasLastCoverInFaces, i == LinesNumber() - 1)) line.SetDirty();
    }
}

void BezierMeshSprite::CreateHandles(float handleRatio, bool isOnlyOnDirtyLines) {
    // Going from first to last matters, because a joined line takes over the handles that the line
    // before it has set at the joint.
    for (int i = 0; i < LinesNumber(); ++i) {
        if (isOnlyOnDirtyLines && !mLines[i]->IsDirty) continue;
        mLines[i]->SetDirty();
        CreateHandlesOfLine(i, handleRatio < 0 ? HandleRatio : handleRatio);
    }
    // New handles change the control lengths, and with them the lines' shares of `t`.
    mAreLinesOrderDirty = true;
}

void BezierMeshSprite::CreateHandlesOfLine(int index, float ratio) {
    BezierPoint& start = *mLines[index]->P0;
    BezierPoint& end = *mLines[index]->P1;
    const Line* previous = JoinedNeighbour(index, -1);
    const Line* next = JoinedNeighbour(index, 1);
    const Vec3 chord = end.P - start.P;

    if (previous) {
        start.HPrev = previous->P1->HPrev;
        start.HNext = previous->P1->HNext;
    } else {
        start.HPrev = {};
    }

    if (next) {
        const Vec3 nextChord = next->P1->P - end.P;
        // The direction halfway between the two chords, so both handles at the joint lie on one
        // straight line. With a ratio of 0.25 and chords (2, 0, 0) and (0, 4, 0) it is about
        // (0.71, 0.71, 0), and the handles are 0.5 and 1 long.
        const Vec3 heading = Normalized(Normalized(nextChord) + Normalized(chord));
        end.HPrev = -ratio * glm::length(chord) * heading;
        end.HNext = ratio * glm::length(nextChord) * heading;
    } else {
        // The last line of a joined run mirrors its start handle. A line on its own gets handles
        // along its chord, which keep it straight.
        end.HPrev = previous ? Mirrored(start.HNext, chord) : -ratio * chord;
        end.HNext = {};
    }

    // Comes last because the first line of a run mirrors the end handle that was set just above.
    if (!previous) start.HNext = next ? Mirrored(end.HPrev, chord) : ratio * chord;
}

void BezierMeshSprite::MovePoints(const Vec3& offset) {
    std::unordered_set<const BezierPoint*> moved;
    for (const auto& line : mLines) {
        for (BezierPoint* node : {line->P0.get(), line->P1.get()}) {
            // Joined lines can share a node, which would otherwise move once for each of them.
            if (moved.insert(node).second) node->P += offset;
        }
        // A cache that is dirty will be filled from the moved nodes anyway.
        for (Vec3& point : line->CachePoints) point += offset;
        // A line with its own object is moved by its transform, so its vertices stay as they are;
        // shifting both would move it twice. Other lines shift their vertices, which
        // RefreshMainMesh then copies into the main mesh.
        if (line->MeshObject) {
            Engine::Transform& transform = line->MeshObject->GetTransform();
            transform.SetLocalPosition(transform.LocalPosition() + offset);
        } else {
            for (Vec3& vertex : line->Vertices) vertex += offset;
        }
    }
    RefreshMainMesh();
}

}  // namespace Corvand::Visuals
