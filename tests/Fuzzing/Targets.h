#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// Each target hands any bytes to one reader of outside data, and checks what must hold of the result. They know nothing
// of libFuzzer, so that every build can replay the inputs in Cases/.
namespace Fuzzing {

/// No Engine::Error, which is how a reader rightly refuses its input.
class BrokenProperty : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void Require(bool holds, const char* property) {
    if (!holds) throw BrokenProperty(property);
}

void ValueText(std::string_view input);
/// Each line after the first defines a tag, as "tag=text".
void TagFormatter(std::string_view input);
void ExportData(std::string_view input);
void NameCommands(std::string_view input);
void LevelMap(std::string_view input);
/// The first byte gives the number of pixels.
void PackedAlpha(std::string_view input);
void Markup(std::string_view input);
/// Loads the file and plays a few frames. It has the assets of the samples, or of a game if it begins with
/// "# crushing_game" or "# ball_game".
void SceneFile(std::string_view input);
/// Draws the frames too, which reaches more code at a fraction of the speed.
void DrawnSceneFile(std::string_view input);

struct Target {
    std::string_view Name;
    void (*Run)(std::string_view input);
    std::string_view Cases = Name;  ///< Its folder in Cases/.
};

inline constexpr std::array Targets{
    Target{"value_text", ValueText},
    Target{"tag_formatter", TagFormatter},
    Target{"export_data", ExportData},
    Target{"name_commands", NameCommands},
    Target{"level_map", LevelMap},
    Target{"packed_alpha", PackedAlpha},
    Target{"markup", Markup},
    Target{"scene_file", SceneFile},
    Target{"drawn_scene_file", DrawnSceneFile, "scene_file"},
};

}  // namespace Fuzzing
