/*
 * Checks the parser of commands in names, and the unpacking of alpha channels. Names are tested
 * against properties of the parsed result. Alpha streams are tested twice: the input is unpacked
 * as it stands, then treated as plain alpha values, packed here and unpacked again.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/Visuals/Imported/NameCommands.h"
#include "framework/Visuals/Textures/AlphaChannel.h"
#include "tests/Fuzzing/Targets.h"

namespace Fuzzing {
namespace {

using namespace Corvand::Visuals;
using Bytes = std::vector<std::uint8_t>;
using Pixels = std::vector<Engine::Color32>;

// The prefill of every pixel. Its channels differ, so a stray write to one is likely to show.
constexpr Engine::Color32 Untouched{1, 2, 3, 4};

// Only 0 and 255 are followed by a count of further repeats: 7, 0, 0, 0, 255 becomes 7, 0, 2, 255,
// 0. A count ends at 255, so the 257th equal value starts a new pair.
Bytes Pack(const Bytes& alphas) {
    Bytes stream;
    for (auto next = alphas.begin(); next != alphas.end();) {
        const std::uint8_t alpha = stream.emplace_back(*next++);
        if (alpha != 0 && alpha != 255) continue;
        // The reference stays valid because nothing is appended to the stream while the run is
        // counted.
        std::uint8_t& run = stream.emplace_back(0);
        for (; run < 255 && next != alphas.end() && *next == alpha; ++next) ++run;
    }
    return stream;
}

Pixels Unpack(const Bytes& stream, std::size_t pixelCount) {
    Pixels pixels(pixelCount, Untouched);
    AlphaChannel::ApplyPacked(stream, pixels);
    return pixels;
}

}  // namespace

void NameCommands(std::string_view input) {
    const auto parsed = ParseNameCommands(input);
    Require(input.starts_with(parsed.SimpleName), "the simple name is the start of the name");
    Require(HasCommandMarker(input) || parsed.SimpleName == input, "a name without a marker stays whole");
    Require(ParseNameCommands(parsed.SimpleName).Commands.empty(), "the simple name has no commands left");
    for (const ImportedCommand& command : parsed.Commands) {
        // Addresses are compared, so a second command of the same type would fail, as Find returns
        // one of them.
        Require(!command.Type.empty() && parsed.Find(command.Type) == &command, "there is one command of each type");
        Require(command.IntData() == 0 || command.FloatData() == static_cast<float>(command.IntData()),
                "a whole number is also a float");
    }
}

void PackedAlpha(std::string_view input) {
    if (input.empty()) return;
    const Bytes bytes(input.begin() + 1, input.end());
    // The cast matters where char is signed: byte 200 must give 1000 pixels, not a negative number
    // turned into a huge size.
    const std::size_t pixelCount = static_cast<std::uint8_t>(input.front()) * 5;

    Pixels longer = Unpack(bytes, 2 * pixelCount);
    longer.resize(pixelCount);
    Require(Unpack(bytes, pixelCount) == longer, "too few pixels only cut the stream short");

    // The one pixel beyond the data must come back untouched, which reveals an overrun.
    Pixels expected(bytes.size() + 1, Untouched);
    for (std::size_t i = 0; i < bytes.size(); ++i) expected[i].A = bytes[i];
    Require(Unpack(Pack(bytes), expected.size()) == expected, "packed alpha reads back, and nothing else changes");
}

}  // namespace Fuzzing
