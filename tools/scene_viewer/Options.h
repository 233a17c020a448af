/*
 * Holds what the command line can say: the help text, and the parsed result that the rest of the
 * viewer reads. Parse fills an Options once, and the functions that run the scene take it as
 * const. Fields that no option sets keep the defaults given here.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Core/Maths.h"

namespace SceneViewer {

// The defaults quoted for --frames and HELD repeat the initialisers of Options and Tap, so change
// them together.
inline constexpr std::string_view Usage = R"(Usage: scene_viewer FILE [OPTION...]
Runs a scene file in a window. Its assets are looked for beside it, then among the shared ones.

  --assets FOLDER           look there too, after the file's own folder (repeatable)
  --size WxH                the screen in pixels (540x960 for a screenshot)
  --screenshot OUT.png      run with no display, write the last frame, and fail if an error was logged

With --screenshot:
  --frames N                frames of 1/60 s to run (60)
  --tap FRAME:X,Y[:HELD]    press in that frame, counted from 1, and release HELD frames later (1); X and Y are shares
                            of the screen from its bottom left (repeatable)
  --film FIRST:EVERY        also write those frames, as OUT-000120.png and so on
  --notch TOP[,BOTTOM]      pixels that the safe area leaves out
  --data FOLDER             keep the preferences there, in place of starting without any)";

struct Tap {
    int Frame = 1;
    // Shares from 0 to 1, turned into pixels only when the tap is pressed.
    Engine::Vec2 Place;
    int HeldFrames = 1;
};

/// The command line; Usage explains it.
struct Options {
    std::filesystem::path File;
    std::vector<std::filesystem::path> AssetFolders;
    std::optional<Engine::Vec2i> Size;
    // Empty means that the scene runs in a window.
    std::filesystem::path Screenshot;
    int Frames = 60;
    std::vector<Tap> Taps;
    int FilmFirst = 1;
    int FilmEvery = 0;  ///< 0 is no film.
    int NotchTop = 0;
    int NotchBottom = 0;
    std::filesystem::path DataFolder;

    /// Throws an Error that names the mistake.
    static Options Parse(std::span<char* const> arguments);
};

}  // namespace SceneViewer
