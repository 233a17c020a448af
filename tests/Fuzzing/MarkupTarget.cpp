/*
 * Parses any input as markup and lays it out twice, once fitted into an area and once with
 * negative letter spacing. The character count from the parser is what both layouts are held to,
 * so the two must agree on what counts as a character.
 */
#include <algorithm>
#include <cmath>

#include "engine/Core/Utf8.h"
#include "engine/Device/WindowlessDevice.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Font.h"
#include "engine/Text/Markup.h"
#include "engine/Text/TextLayout.h"
#include "tests/Fuzzing/Targets.h"

namespace Fuzzing {
namespace {

using namespace Engine;

// A position or size that is infinite or not a number shows in the far edges, so testing these
// covers both.
bool IsSound(const Rect& box) {
    return std::isfinite(box.XMax()) && std::isfinite(box.YMax()) && box.Height >= 0;
}

void RequireSoundLayout(std::string_view markup, int characterCount, const TextFormat& format) {
    const TextLayout layout = LayOutText(markup, format);
    Require(layout.Size >= format.MinSize && layout.Size <= format.MaxSize, "the size is within its range");
    Require(std::ssize(layout.Characters) == characterCount, "every character has a box");
    Require(IsSound(layout.Box) && std::ranges::all_of(layout.Characters, IsSound), "the boxes are finite");

    int end = 0;
    for (const TextLayout::Line& line : layout.Lines) {
        // Lines may leave characters out between them but may not overlap: after a line that ends
        // before character 5, the next may start at 6 but not at 4.
        Require(line.FirstCharacter >= end && line.CharacterCount >= 0, "the lines follow each other");
        end = line.FirstCharacter + line.CharacterCount;
    }
    Require(end <= characterCount, "the lines end with the text");
}

}  // namespace

void Markup(std::string_view input) {
    const std::vector<StyledCharacter> characters = ParseMarkup(input);
    // Without this sign there can be no tag, so each code point must come through unchanged and in
    // order.
    if (input.find('<') == input.npos) {
        Require(std::ranges::equal(characters, Utf8::ToCodePoints(input), {}, &StyledCharacter::Code),
                "plain text stays as it is");
    }

    // Declared before the scene and the fonts, so it is destroyed after them.
    const WindowlessDevice device;
    Scene scene(StandardAssetFolders(""));
    const auto regular = scene.Assets().Get<Font>("Fonts/Quicksand-Medium.ttf");
    const auto bold = scene.Assets().Get<Font>("Fonts/Quicksand-Bold.ttf");
    const int count = static_cast<int>(characters.size());
    RequireSoundLayout(
        input, count,
        {.RegularFont = regular.get(), .BoldFont = bold.get(), .Area = {0, 0, 200, 100}, .MinSize = 4, .MaxSize = 40});
    RequireSoundLayout(input, count, {.RegularFont = regular.get(), .LetterSpacing = -0.2f});
}

}  // namespace Fuzzing
