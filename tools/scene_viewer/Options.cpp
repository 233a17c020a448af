/*
 * Turns the command line into an Options value, or throws an Error that quotes the mistake. Parse
 * pairs each option with the word after it and offers the pair to the two option readers in turn.
 * They take numbers and separators from the front of the value through a ValueReader. Rules that
 * span several options are checked once the words are used up, so options may come in any order.
 */
#include "tools/scene_viewer/Options.h"

#include <charconv>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Error.h"
#include "engine/Rendering/Image.h"

namespace SceneViewer {
namespace {

// Bounds both parts of a tap, so that Frame + HeldFrames stays at or below 2,000,000 and cannot
// overflow an int.
constexpr int MaxFrames = 1'000'000;

/// Reads the numbers of one option's value, such as "540x960", from left to right.
class ValueReader {
public:
    ValueReader(std::string_view option, std::string_view value) : mOption(option), mValue(value), mRest(value) {}

    template <class Number>
    Number Read(Number least, Number most) {
        Number number{};
        const auto [end, error] = std::from_chars(mRest.data(), mRest.data() + mRest.size(), number);
        // The range test is written as a negation so that "nan", which from_chars accepts for a
        // float, is refused too. Nothing has been removed from mRest yet, so the error shows where
        // reading stopped.
        if (error != std::errc() || !(number >= least && number <= most)) {
            Fail(fmt::format("a number from {} to {}", least, most));
        }
        mRest.remove_prefix(end - mRest.data());
        return number;
    }

    bool Skip(char separator) {
        const bool isThere = mRest.starts_with(separator);
        if (isThere) mRest.remove_prefix(1);
        return isThere;
    }

    ValueReader& After(char separator) {
        if (!Skip(separator)) Fail(fmt::format("'{}'", separator));
        return *this;
    }

    std::string_view ReadRest() { return std::exchange(mRest, {}); }

    void ExpectEnd() const {
        if (!mRest.empty()) Fail("nothing more");
    }

private:
    // For "--size 540y960" the text is "--size 540y960: expected 'x' at 'y960'".
    [[noreturn]] void Fail(std::string_view expected) const {
        throw Engine::Error(fmt::format("{} {}: expected {} at '{}'", mOption, mValue, expected, mRest));
    }

    std::string_view mOption;
    std::string_view mValue;
    std::string_view mRest;
};

// Returns false, with the value untouched, for an option it does not know, so the caller can
// report it.
bool ReadGeneralOption(std::string_view option, ValueReader& value, Options& options) {
    if (option == "--assets") {
        options.AssetFolders.emplace_back(value.ReadRest());
    } else if (option == "--screenshot") {
        options.Screenshot = value.ReadRest();
    } else if (option == "--size") {
        const int width = value.Read(1, Engine::MaxImageSide);
        options.Size = {width, value.After('x').Read(1, Engine::MaxImageSide)};
    } else {
        return false;
    }
    return true;
}

bool ReadScreenshotOption(std::string_view option, ValueReader& value, Options& options) {
    if (option == "--frames") {
        options.Frames = value.Read(1, MaxFrames);
    } else if (option == "--tap") {
        // "30:0.5,0.25:10" gives Frame 30, Place (0.5, 0.25) and HeldFrames 10; without the last
        // part HeldFrames keeps its default of 1.
        Tap& tap = options.Taps.emplace_back();
        tap.Frame = value.Read(1, MaxFrames);
        tap.Place.x = value.After(':').Read(0.0f, 1.0f);
        tap.Place.y = value.After(',').Read(0.0f, 1.0f);
        if (value.Skip(':')) tap.HeldFrames = value.Read(1, MaxFrames);
    } else if (option == "--film") {
        options.FilmFirst = value.Read(1, MaxFrames);
        // At least 1, because 0 means no film and Film divides by this number.
        options.FilmEvery = value.After(':').Read(1, MaxFrames);
    } else if (option == "--notch") {
        options.NotchTop = value.Read(0, Engine::MaxImageSide);
        if (value.Skip(',')) options.NotchBottom = value.Read(0, Engine::MaxImageSide);
    } else if (option == "--data") {
        options.DataFolder = value.ReadRest();
    } else {
        return false;
    }
    return true;
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    std::string_view needsScreenshot;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view word = *next++;
        // Only the first plain word is the scene file; a second one falls through and is reported
        // as an unknown option.
        if (!word.starts_with('-') && options.File.empty()) {
            options.File = word;
            continue;
        }

        const std::string_view text = next == arguments.end() ? "" : *next++;
        ValueReader value(word, text);
        if (ReadScreenshotOption(word, value, options)) {
            needsScreenshot = word;
        } else if (!ReadGeneralOption(word, value, options)) {
            throw Engine::Error(fmt::format("Unknown option {}", word));
        }
        // Reached with an empty text only by options that take a path, since the numeric ones have
        // already failed in Read.
        if (text.empty()) throw Engine::Error(fmt::format("{} needs a value", word));
        value.ExpectEnd();
    }

    if (options.File.extension() != ".yaml") throw Engine::Error("Expected a scene file, whose name ends in .yaml");
    // Names the last option that depends on a screenshot.
    if (!needsScreenshot.empty() && options.Screenshot.empty()) {
        throw Engine::Error(fmt::format("{} needs --screenshot", needsScreenshot));
    }
    return options;
}

}  // namespace SceneViewer
