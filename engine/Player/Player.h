#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Maths.h"

namespace Engine {

class ComponentRegistry;
class Graphics;
class Scene;

/// What the player needs to know of a program.
struct Application {
    std::string Name;                                 ///< Of its data folder.
    std::string Title;                                ///< Of its window; the name when empty.
    std::vector<std::filesystem::path> AssetFolders;  ///< Usually StandardAssetFolders(...).
    std::string StartScene;                           ///< A scene file's name, without ".yaml".
    /// Adds the components that its scene files name, beyond the engine's.
    std::function<void(ComponentRegistry&)> RegisterComponents;
    std::optional<Vec2i> WindowSize;  ///< Portrait 9:16 and fitting the desktop, unless set.
};

/// Runs the application in a window until that is closed or SIGINT or SIGTERM arrives, saves the preferences and
/// returns 0. When it cannot start, it logs one line that says why and returns 1. A game's main() is this one call.
int Play(const Application& application);

/// Makes an empty scene the application's: its systems, its components and its start scene. Throws for a broken file.
void StartApplication(const Application& application, Scene& scene, Graphics& graphics);

}  // namespace Engine
