/*
 * Hands the engine the start scene, asset folders and component registration, and returns the
 * result as the exit code.
 */
#include "crushing_game/Components.h"
#include "engine/Player/Player.h"
#include "engine/Scene/AssetStore.h"

int main() {
    return Engine::Play({.Name = "Tav",
                         .Title = "Topple",
                         .AssetFolders = Engine::StandardAssetFolders("crushing_game"),
                         .StartScene = "Main",
                         .RegisterComponents = Tav::RegisterComponents});
}
