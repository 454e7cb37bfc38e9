#include "toolkit/DrawCalls.h"

#include <GLES/gl.h>

namespace {
bool dropped = false;
}

namespace tk {

void dropDrawnVertices(bool drop) { dropped = drop; }

}  // namespace tk

// The linker sends the program's calls of glDrawArrays here, and __real_glDrawArrays to GL's own.
extern "C" void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);

extern "C" void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  __real_glDrawArrays(mode, first, dropped && count > 0 ? 0 : count);
}
