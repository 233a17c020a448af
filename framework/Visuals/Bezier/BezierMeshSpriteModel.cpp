// The geometry of a BezierMeshSprite.
//
// Each sample adds a cross-section: a band's right and left edge, or a tube's corners in the order upper right, upper
// left, lower left, lower right, as seen along the chain.

#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Bezier/BezierMeshSprite.h"

namespace Corvand::Visuals {

using Common::Toolkit::IsZero;
using Engine::Normalized;
using Engine::Vec2;
using Engine::Vec3;
using Types = BezierMeshSprite::Types;

namespace {

/// The probe for a node without handles, at which the curve is too slow for a short one to find its direction.
constexpr float WideTangentStep = 0.05f;

template <class T>
void Append(std::vector<T>& list, std::initializer_list<T> values) {
    list.insert(list.end(), values);
}

void AppendShifted(std::vector<int>& list, const std::vector<int>& indices, int shift) {
    for (const int index : indices) list.push_back(index + shift);
}

/// One value for each vertex from `first` on, whatever number of them `values` has.
template <class T>
void AppendAt(std::vector<T>& list, int first, const std::vector<T>& values, const T& missing) {
    list.resize(first, missing);
    list.insert(list.end(), values.begin(), values.end());
}

/// Joins the cross-sections that start at the vertices `s` and `n`.
void AddFaces(std::vector<int>& faces, Types type, int s, int n) {
    Append(faces, {s + 1, n + 1, n, n, s, s + 1});
    if (type == Types::Band2Sided) Append(faces, {s + 1, n, n + 1, n, s + 1, s});
    if (type != Types::Cubic) return;
    Append(faces, {n + 2, n + 1, s + 1, s + 1, s + 2, n + 2});
    Append(faces, {n + 3, s + 3, s, s, n, n + 3});
    Append(faces, {s + 3, n + 3, n + 2, n + 2, s + 2, s + 3});
}

/// The triangles to take normals from. Each quad counts with both of its diagonals, or the normals at a line's ends
/// would lean and show the joints. Every other quad of a two-sided band is its back, which would cancel the front.
std::vector<int> FacesForNormals(const std::vector<int>& faces, Types type) {
    constexpr std::size_t QuadIndices = 6;
    const std::size_t stride = type == Types::Band2Sided ? 2 * QuadIndices : QuadIndices;
    std::vector<int> result;
    for (std::size_t i = 0; i + QuadIndices <= faces.size(); i += stride) {
        const auto [a, b, c, d] = std::array{faces[i], faces[i + 1], faces[i + 2], faces[i + 4]};
        Append(result, {a, b, c, c, d, a, b, c, d, d, a, b});
    }
    return result;
}

}  // namespace

void BezierMeshSprite::CreateModelAsBandOrCubic(Line& line) {
    RefreshLinesOrder();
    line.Vertices.clear();
    line.UVs.clear();
    line.UVs2.clear();
    line.Faces.clear();
    line.Faces2.clear();
    line.Colors.clear();

    const bool isTube = Type == Types::Cubic;
    if (isTube && line.HasFirstCoverInFaces) Append(line.Faces, {2, 1, 0, 0, 3, 2});

    Vec3 lastTangent = Up;
    float lastTime = line.T0;
    int s = 0;
    for (int i = 0; i <= line.Resolution; ++i) {
        const Place place{&line, static_cast<float>(i) / static_cast<float>(line.Resolution)};
        const float time = line.TimeAt(place.TLine);
        Vec3 tangent = TangentAt(place, TangentStep);
        if (IsZero(tangent)) tangent = TangentAt(place, WideTangentStep);
        if (i > 0 && i < line.Resolution && !IsSampleNeeded(time - lastTime, lastTangent, tangent)) continue;

        const int n = static_cast<int>(line.Vertices.size());
        AddSample(line, place, tangent);
        if (i > 0) AddFaces(line.Faces, Type, s, n);
        s = n;
        lastTangent = tangent;
        lastTime = time;
    }

    if (isTube && line.HasLastCoverInFaces) Append(line.Faces, {s, s + 1, s + 2, s + 2, s + 3, s});
}

bool BezierMeshSprite::IsSampleNeeded(float tSinceLast, const Vec3& lastTangent, const Vec3& tangent) const {
    const float longestGap = ResolutionForced >= 2 ? 1 / static_cast<float>(ResolutionForced) : 1;
    return ResolutionBendMin <= 0 || tSinceLast > longestGap || glm::dot(lastTangent, tangent) < 1 - ResolutionBendMin;
}

void BezierMeshSprite::AddSample(Line& line, const Place& place, const Vec3& tangent) {
    const Vec3 size = SizeAt(place);
    const Vec3 point = place.Point();
    const Vec3 w = 0.5f * size.x * Normalized(glm::cross(Up, tangent));
    if (Type == Types::Cubic) {
        const Vec3 h = 0.5f * size.y * Up;
        Append(line.Vertices, {point + w + h, point - w + h, point - w - h, point + w - h});
    } else {
        Append(line.Vertices, {point + w, point - w});
    }

    const float t = line.TimeAt(place.TLine);
    if (IsColored) line.Colors.resize(line.Vertices.size(), ColorAt(place));
    if (Material()) AddUVs(line.UVs, UVOffset, UVSize, UVOffsetByDirection, t, tangent);
    if (Material2 && IsUV2) AddUVs(line.UVs2, UV2Offset, UV2Size, UV2OffsetByDirection, t, tangent);
}

void BezierMeshSprite::AddUVs(std::vector<Vec2>& uvs, const Vec2& offset, const Vec2& size, const Vec2& byDirection,
                              float t, const Vec3& tangent) const {
    const bool isDirected = !IsZero(byDirection);
    const float first = isDirected ? (glm::dot(byDirection, Normalized(Vec2(tangent))) + 1) * 0.25f : 0;
    const float width = isDirected ? 0.5f : 1;
    const auto at = [&](float share) { return offset + size * Vec2(first + width * share, t); };

    if (Type != Types::Cubic) return Append(uvs, {at(0), at(1)});
    // The texture goes half way round the tube and comes back, so that it closes without a seam.
    const float halfGirth = Size.x + Size.y;
    const float topShare = halfGirth != 0 ? Size.x / halfGirth : 0.5f;
    Append(uvs, {at(0), at(topShare), at(1), at(1 - topShare)});
}

void BezierMeshSprite::FillMesh(Engine::Mesh& mesh, std::span<const std::unique_ptr<Line>> lines) const {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Engine::Color> colors;
    std::vector<int> faces;
    std::vector<int> faces2;
    for (const auto& line : lines) {
        const int first = static_cast<int>(vertices.size());
        AppendAt(vertices, first, line->Vertices, {});
        AppendAt(uvs, first, line->UVs, {});
        AppendAt(colors, first, line->Colors, Engine::Color::White());
        AppendShifted(faces, line->Faces, first);
        AppendShifted(faces2, line->Faces2.empty() ? line->Faces : line->Faces2, first);
    }
    uvs.resize(vertices.size());
    colors.resize(IsColored ? vertices.size() : 0, Engine::Color::White());

    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetUVs(uvs);
    mesh.SetColors(colors);
    if (Material2) {
        std::vector<Engine::Vec4> secondChannel;
        secondChannel.reserve(uvs.size());
        for (const Vec2& uv : uvs) secondChannel.emplace_back(uv, 0, 0);
        mesh.SetWideUVs(1, secondChannel);
    }

    const auto setFaces = [&](const std::vector<int>& first, const std::vector<int>& second) {
        mesh.SetTriangles(first);
        if (Material2) mesh.SetTriangles(second, 1);
    };
    setFaces(FacesForNormals(faces, Type), FacesForNormals(faces2, Type));
    mesh.RecalculateNormals();
    setFaces(faces, faces2);
}

void BezierMeshSprite::RefreshLine(Line& line) {
    RefreshLinesOrder();
    if (!line.IsDirty && !line.IsRangeDirty) return;
    line.IsDirty = false;
    line.IsRangeDirty = false;
    CreateModelAsBandOrCubic(line);

    if (Material2 && IsUV2) {
        // Both materials read the first channel, so the second gets a copy of the vertices with its own coordinates.
        const int count = static_cast<int>(line.Vertices.size());
        AppendAt(line.Vertices, count, std::vector(line.Vertices), {});
        if (IsColored) AppendAt(line.Colors, count, std::vector(line.Colors), {});
        AppendAt(line.UVs, count, line.UVs2, {});
        line.UVs2 = line.UVs;
        AppendShifted(line.Faces2, line.Faces, count);
    }
    if (HasLineSeperatedMesh) CreateLineMesh(line);
}

}  // namespace Corvand::Visuals
