/*
 * Feeds arbitrary text to the toolkit's parsers and formatters and demands properties that hold
 * for any input, since no expected output is known. Most checks are round trips: what was read is
 * written out, read again and compared. A broken property leaves as BrokenProperty, while text
 * that a reader refuses simply ends that check. TagFormatter needs a live scene around it, the
 * other two targets call the toolkit directly.
 */
#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Device/WindowlessDevice.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Globals.h"
#include "framework/Common/PlatformGlobals.h"
#include "framework/Common/Toolkit/ExportData.h"
#include "framework/Common/Toolkit/Tags.h"
#include "framework/Common/Toolkit/ValueText.h"
#include "tests/Fuzzing/Targets.h"

namespace Fuzzing {
namespace {

using Corvand::Common::ExportDataBranch;
namespace Toolkit = Corvand::Common::Toolkit;

// Equality is the test, so a NaN read as float or double would fail it, as NaN differs from
// itself. On a refused text the value must still equal a fresh T.
template <class T>
void RequireValueRoundTrip(std::string_view text) {
    T value{};
    if (!Toolkit::TryParseString(text, value)) return Require(value == T{}, "a failure leaves the value alone");
    T again{};
    Require(Toolkit::TryParseString(Toolkit::ToString(value, true), again) && again == value, "a value reads back");
}

// The text is tried under all four combinations of the flags. Writing and reading back take the
// same pair, because the flags change the format.
template <class T>
void RequireArrayRoundTrip(std::string_view text) {
    for (const bool hasLength : {false, true}) {
        for (const bool hasCommas : {false, true}) {
            const auto items = Toolkit::ParseToArray<T>(text, hasLength, hasCommas);
            if (!items) continue;
            const std::string written = Toolkit::ToString(&*items, hasLength, hasCommas);
            Require(Toolkit::ParseToArray<T>(written, hasLength, hasCommas) == items, "an array reads back");
        }
    }
}

template <class T>
void RequireRoundTrips(std::string_view text) {
    RequireValueRoundTrip<T>(text);
    RequireArrayRoundTrip<T>(text);
    if (const auto entries = Toolkit::ParseToDictionary<std::string, T>(text)) {
        Require(Toolkit::ParseToDictionary<std::string, T>(Toolkit::ToString(&*entries)) == entries,
                "a dictionary reads back");
    }
    // The type is now passed as a value and the result comes in a std::any, which must stay empty
    // after a failure.
    std::any value;
    const bool isRead = Toolkit::TryParseString(Toolkit::ValueType::Of<T>(), text, value);
    Require(isRead == value.has_value(), "a type chosen at run time gives a value exactly when it succeeds");
}

/// Every name and text in quotes, which keep it as it is.
std::string Write(const ExportDataBranch& branch) {
    // A branch "a" with text "b" and one child "c" gives ["a"="b"["c"]]. The recursion checks the
    // links of the whole tree on the way.
    std::string text = "[\"" + branch.Name + '"';
    if (branch.Text) text += "=\"" + *branch.Text + '"';
    for (const auto& child : branch.Children) {
        Require(child->Parent == &branch, "a branch knows its parent");
        // Any child of that name will do, so siblings may share one. Nameless children are exempt.
        Require(child->Name.empty() || branch.GetChild(child->Name), "a branch is found by its name");
        text += Write(*child);
    }
    return text + ']';
}

}  // namespace

void ValueText(std::string_view input) {
    RequireRoundTrips<bool>(input);
    RequireRoundTrips<char>(input);
    RequireRoundTrips<int>(input);
    RequireRoundTrips<std::int64_t>(input);
    RequireRoundTrips<float>(input);
    RequireRoundTrips<double>(input);
    RequireRoundTrips<std::string>(input);
    RequireValueRoundTrip<Engine::Vec2>(input);
    RequireValueRoundTrip<Engine::Vec3>(input);
    RequireValueRoundTrip<Engine::Rect>(input);
    RequireValueRoundTrip<Engine::Color>(input);

    // Nothing is asked of the result; the call just has to return.
    Engine::Rect rectangle;
    Toolkit::TryParse(input, rectangle);

    std::string first;
    std::string second;
    // Starts at zero so that the check for a finite number below reads a definite value even if
    // the call leaves it alone.
    float number = 0;
    const bool hasTilde = input.find('~') != input.npos;
    Require(Toolkit::SplitTildedTexts(input, first, second) == hasTilde, "texts are split at a tilde");
    Require(Toolkit::SplitTextAndTildedNumber(input, first, number, 0) == hasTilde, "a number follows a tilde");
    Require(std::isfinite(number) && std::isfinite(Toolkit::ParseFloatWithMultiplicator(input, 0)),
            "a multiplied number is finite");
}

// The first line of the input is the text to format. Locals are destroyed in reverse order, so the
// scene goes before the device, and the log stays silent until both are gone.
void TagFormatter(std::string_view input) {
    const Engine::Log::Redirection silence([](Engine::Log::Level, std::string_view) {});
    const Engine::WindowlessDevice device;
    Engine::Scene scene({});
    // Language tags need the application object, whose texts are their keys.
    Engine::RenderSystem::AddTo(scene);
    // The scene file below names these components, so they are registered before it is loaded.
    scene.Components().Add<Corvand::Common::Globals, Corvand::Common::PlatformGlobals>();
    scene.Assets().AddFile("Main.yaml",
                           "children: [{ tag: Globals, Globals: {}, children: [{ PlatformGlobals: {} }] }]");
    scene.Load("Main");

    const std::vector<std::string_view> lines = Toolkit::Detail::SplitPieces(input, "\n");
    if (lines.empty()) return;
    Toolkit::TextsByTag texts;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        // Only the first equals sign splits: "a=b=c" gives the tag "a" the text "b=c". Without
        // one, find returns npos and npos + 1 wraps to 0, so the whole line becomes both tag and
        // text.
        const std::size_t equals = line.find('=');
        texts.emplace(line.substr(0, equals), line.substr(equals + 1));
    }

    Toolkit::NumbersById numbers;
    const std::string formatted = Toolkit::FormatWithTags(lines.front(), &texts, &numbers);
    // An implication: the output is compared with the input just where the toolkit itself finds no
    // tags in it.
    Require(Toolkit::IsFormattingWithTags(lines.front()) || formatted == lines.front(), "plain text stays as it is");
    Require(std::ranges::all_of(numbers, [](const auto& entry) { return std::isfinite(entry.second); }),
            "stored numbers are finite");
}

void ExportData(std::string_view input) {
    std::optional<Corvand::Common::ExportDataIndex> index;
    try {
        // Engine::Error is a rightful refusal. Any other exception passes through and counts as a
        // failure.
        index = Toolkit::LoadExportData(input);
    } catch (const Engine::Error&) {
        return;
    }
    if (!index || index->empty()) return;

    const std::string rootKey(Toolkit::ExportData_Branch_Root);
    Require(index->contains(rootKey), "there is a root");
    const std::string written = Write(*index->at(rootKey));
    // A branch that is itself named like the root's key takes the root's place in the index.
    if (written.find(rootKey) != written.npos) return;
    // The comparison is between two written forms, not with the input, whose spelling may differ
    // from what Write produces. Should the second reading give no index or no root, value() or
    // at() throws, which fails the target as well.
    Require(Write(*Toolkit::LoadExportData(written).value().at(rootKey)) == written, "a tree reads back");
}

}  // namespace Fuzzing
