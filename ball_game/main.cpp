/*
 * Starts the ball game by giving the engine its names, asset folders and start scene, and a
 * callback that registers the framework's components before the game's own.
 */
#include "ball_game/Components.h"
#include "engine/Player/Player.h"
#include "engine/Scene/AssetStore.h"
#include "framework/Components.h"

int main() {
    return Engine::Play({.Name = "Zep",
                         .Title = "Ricochet",
                         .AssetFolders = Engine::StandardAssetFolders("ball_game"),
                         .StartScene = "Main",
                         .RegisterComponents = [](Engine::ComponentRegistry& registry) {
                             Corvand::RegisterComponents(registry);
                             Zep::RegisterComponents(registry);
                         }});
}
