// Keeps the GL driver libraries mapped until the process ends. The display unloads them
// when it closes; their few leaked allocations would then be reported from unknown
// modules, which no leak suppression can name. Pinned, they are reported as theirs and
// tests/lsan.supp leaves them out.
#include <dlfcn.h>

#include <initializer_list>

namespace {

struct PinGlDrivers {
    PinGlDrivers() {
        for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLX_mesa.so.0", "libGLdispatch.so.0", "libglapi.so.0",
                                    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
};

const PinGlDrivers pinned;

}  // namespace
