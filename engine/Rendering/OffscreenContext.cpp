#include "engine/Rendering/OffscreenContext.h"

#define EGL_NO_X11
#include <array>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/Core/Error.h"

#ifdef __SANITIZE_ADDRESS__
/// Read by the leak checker: the desktop bus library keeps its connection until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
/// Read by the address checker. Its record of dynamic thread-local blocks goes wrong once Mesa has loaded its
/// modules, and the leak check at exit then reads a garbage block and crashes. Leaks are still found without it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Engine {

void KeepGlDriversLoaded() {
#ifdef __SANITIZE_ADDRESS__
    constexpr int Flags = RTLD_LAZY | RTLD_NODELETE;
    dlopen("libGLX_mesa.so.0", Flags);
    void* egl = dlopen("libEGL_mesa.so.0", Flags);
    std::array<char, PATH_MAX> folder{};
    if (egl && dlinfo(egl, RTLD_DI_ORIGIN, folder.data()) == 0) {
        dlopen(fmt::format("{}/dri/swrast_dri.so", folder.data()).c_str(), Flags);
    }
#endif
}

OffscreenContext::OffscreenContext() {
    KeepGlDriversLoaded();
    mDisplay = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(mDisplay, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        constexpr std::array<EGLint, 3> Attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        mContext = eglCreateContext(mDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
    }
    if (!mContext || !eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext)) {
        const EGLint error = eglGetError();
        eglTerminate(mDisplay);
        throw Error(fmt::format("Cannot start OpenGL ES 3.0 without a display (EGL error {:#x})", error));
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(mDisplay, mContext);
    eglTerminate(mDisplay);
}

}  // namespace Engine
