/*
 * Converts parsed YAML nodes to numbers, vectors, colours and layer masks, and reports a misfit
 * through the node. The vector overloads share ReadAxes, whose minimum length lets trailing axes
 * keep what they held before. An overload for which a single number makes no sense therefore asks
 * for a list first, and one that wants a default fills it in beforehand. Color32 is read by way of
 * Color, so that both accept the same notations.
 */
#include "engine/Scene/Codec.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

/// Reads at least `least` leading axes and leaves the others as they are.
template <glm::length_t N, class Number>
void ReadAxes(const DataNode& node, glm::vec<N, Number>& value, std::size_t least = N) {
    // One number fills every axis: 2 gives (2, 2, 2) for a Vec3.
    if (node.IsScalar()) {
        ReadPlain(node, value.x);
        value = glm::vec<N, Number>(value.x);
        return;
    }
    if (!node.IsList() || node.AsList().size() < least || node.AsList().size() > N) {
        node.FailExpecting(fmt::format("a list of {} numbers", N));
    }
    glm::length_t axis = 0;
    for (const DataNode& item : node.AsList()) ReadPlain(item, value[axis++]);
}

Color32 ReadHexColor(const DataNode& node) {
    const std::string& text = node.AsText();
    std::uint32_t bits = 0;
    // The parse has to stop exactly at the end of the text, which refuses '#12345G'. Eight digits
    // just fill the 32 bits, so it cannot overflow.
    const bool isHex = text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
                       std::from_chars(&text[1], &text[text.size()], bits, 16).ptr == &text[text.size()];
    if (!isHex) node.FailExpecting("a colour such as \"#FF8800\" or [1, 0.5, 0]");

    // Six digits get an opaque alpha: #FF8800 becomes 0xFF8800FF, whose bytes from the top are
    // 255, 136, 0 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

void ReadPlain(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadPlain(const DataNode& node, int& value) {
    value = node.AsInt();
}

void ReadPlain(const DataNode& node, std::uint8_t& value) {
    // The range is checked before the cast, which would turn 256 into 0.
    if (node.AsInt() < 0 || node.AsInt() > 255) node.FailExpecting("a whole number from 0 to 255");
    value = static_cast<std::uint8_t>(node.AsInt());
}

void ReadPlain(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void ReadPlain(const DataNode& node, double& value) {
    value = node.AsDouble();
}

void ReadPlain(const DataNode& node, std::string& value) {
    value = node.IsNull() ? "" : node.AsText();
}

void ReadPlain(const DataNode& node, Vec2& value) {
    ReadAxes(node, value);
}

void ReadPlain(const DataNode& node, Vec2i& value) {
    ReadAxes(node, value);
}

void ReadPlain(const DataNode& node, Vec3& value) {
    // With a minimum of 2, [5, 6] read into (1, 2, 3) gives (5, 6, 3).
    ReadAxes(node, value, 2);
}

void ReadPlain(const DataNode& node, Vec4& value) {
    ReadAxes(node, value);
}

void ReadPlain(const DataNode& node, Quat& value) {
    Vec3 degrees;
    // ReadAxes alone would take a single number for all three angles.
    if (!node.IsList()) node.FailExpecting("a list of 3 angles");
    ReadAxes(node, degrees);
    value = FromEuler(degrees);
}

void ReadPlain(const DataNode& node, Rect& value) {
    Vec4 numbers;
    if (!node.IsList()) node.FailExpecting("[x, y, width, height]");
    ReadAxes(node, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(const DataNode& node, Color& value) {
    if (node.IsScalar()) {
        value = ToColor(ReadHexColor(node));
        return;
    }
    if (!node.IsList()) node.FailExpecting("a colour such as \"#FF8800\", with its quotes,");
    // Alpha starts at 1 and stays there when the list has three numbers.
    Vec4 channels(1);
    ReadAxes(node, channels, 3);
    value = Color::FromVec4(channels);
}

void ReadPlain(const DataNode& node, Color32& value) {
    Color color;
    ReadPlain(node, color);
    value = ToColor32(color);
}

void Codec<LayerMask>::Read(const DataNode& node, LayerMask& value, const FieldReader& reader) {
    if (node.IsMap()) {
        node.AllowOnlyKeys({"except"});
        // The inner value follows the same rules before it is inverted, so { except: [A, B] }
        // means every layer but A and B.
        value = ~ReadValue<LayerMask>(node.Get("except"), reader);
    } else if (!node.IsScalar()) {
        // Starting from no layers makes an empty list mean none. An item may itself be a list or
        // an 'except' map.
        value = LayerMask::None();
        for (const DataNode& item : node.AsList()) value = value | ReadValue<LayerMask>(item, reader);
    } else if (node.AsText() == "All" || node.AsText() == "None") {
        value = node.AsText() == "All" ? LayerMask::All() : LayerMask::None();
    } else {
        value = LayerMask::Of(node.Blame([&] { return reader.TheScene.Layers().Get(node.AsText()); }));
    }
}

}  // namespace Engine
