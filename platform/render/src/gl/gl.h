#pragma once
// The one place OpenGL comes in: libepoxy resolves the core 3.3 entry points.
#include <epoxy/gl.h>
