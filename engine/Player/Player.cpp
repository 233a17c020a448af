/*
 * Runs an application in a window and turns exceptions into a logged error and a failure code.
 * Play builds a Player, whose constructor fills and loads the scene, and whose loop then waits for
 * the next beat, reads events, steps the scene and shows the result until a signal or a close
 * request ends it.
 */
#include "engine/Player/Player.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Device/DesktopDevice.h"
#include "engine/Player/FramePacer.h"
#include "engine/Player/Modules.h"
#include "engine/Player/QuitSignals.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/OffscreenContext.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

/// The window and everything that runs in it. Members end in reverse, so the device saves after the scene's last calls.
class Player {
public:
    explicit Player(const Application& application)
        : mWindow(application.Title.empty() ? application.Name : application.Title, application.WindowSize),
          mDevice(mWindow, DesktopDevice::DataFolderOf(application.Name)),
          mScene(application.AssetFolders) {
        StartApplication(application, mScene, mGraphics);
        mScene.System<AudioSystem>().OpenSpeaker();
    }

    void Run(const QuitSignals& signals) {
        FramePacer pacer;
        double lastFrameAt = mDevice.RealTime();
        while (!signals.HasArrived() && !mDevice.IsCloseRequested()) {
            const double wait = pacer.SecondsToWait(mDevice.RealTime(), mDevice.FramePeriod());
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            // After the sleep, so that a frame acts on the freshest input.
            mDevice.ReadEvents();

            const double now = mDevice.RealTime();
            // Measured from one wake-up to the next, so it includes the sleep as well as the work
            // of the frame before.
            const double seconds = now - std::exchange(lastFrameAt, now);
            // A minimized window pauses the scene. The clock above still moves on, so the first
            // step after restoring covers one pass of the loop and not the whole pause.
            if (!mWindow.IsMinimized()) ShowFrame(static_cast<float>(seconds));
        }
    }

private:
    void ShowFrame(float seconds) {
        mScene.Step(seconds);
        mGraphics.Present();
        // A negative count is treated as 0.
        mWindow.Swap(std::max(mDevice.VSyncCount(), 0));
    }

    DesktopWindow mWindow;
    DesktopDevice mDevice;
    Graphics mGraphics;
    Scene mScene;
};

}  // namespace

int Play(const Application& application) {
    const QuitSignals signals;
    KeepGlDriversLoaded();
    try {
        // The Player is a temporary, so its members have ended, and the device has saved, before
        // success is returned.
        Player(application).Run(signals);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}

// The order matters: the render system must exist before graphics can be attached to it, and the
// application's components must be registered before the scene file that names them is loaded.
void StartApplication(const Application& application, Scene& scene, Graphics& graphics) {
    AddEngineModules(scene);
    scene.System<RenderSystem>().Attach(&graphics);
    if (application.RegisterComponents) application.RegisterComponents(scene.Components());
    scene.Load(application.StartScene);
}

}  // namespace Engine
