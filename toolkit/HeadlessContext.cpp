/*
 * Creates an offscreen OpenGL ES 1.1 pbuffer on Mesa's surfaceless EGL platform and reads its
 * pixels back top row first. Every context shares one EGL display, counted by acquireDisplay and
 * releaseDisplay. create acquires the display before anything else, and destroy releases it last,
 * undoing whichever steps succeeded. create makes the context current on the calling thread.
 */
#include "toolkit/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace tk {
namespace {

// One EGL display for the process, initialised on first use and terminated when the last context goes.
EGLDisplay sharedDisplay = EGL_NO_DISPLAY;
// Contexts holding sharedDisplay: the display is initialised when this goes from 0 to 1 and
// terminated when it returns to 0.
int displayUsers = 0;

EGLDisplay acquireDisplay() {
  if (displayUsers == 0) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // The extension is looked up at run time; without it nothing is acquired and the count stays
    // unchanged.
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return EGL_NO_DISPLAY;
    sharedDisplay = display;
  }
  ++displayUsers;
  return sharedDisplay;
}

void releaseDisplay() {
  if (displayUsers == 0) return;
  if (--displayUsers == 0) {
    eglTerminate(sharedDisplay);
    sharedDisplay = EGL_NO_DISPLAY;
  }
}

// Reads eglGetError right after the failing call, and returns false so create can report and fail
// in one statement.
bool fail(const char* what) {
  std::fprintf(stderr, "Headless OpenGL ES 1.1 surface: %s (EGL error 0x%x)\n", what, eglGetError());
  return false;
}

}  // namespace

HeadlessContext::~HeadlessContext() { destroy(); }

bool HeadlessContext::create(int width, int height, const std::function<void()>& driverLoaded) {
  // Tears down any earlier surface, so a second create replaces the first.
  destroy();
  EGLDisplay display = acquireDisplay();
  if (display == EGL_NO_DISPLAY) return fail("no surfaceless EGL display");
  // Set before any later step can fail, so destroy releases the display on each failure path.
  display_ = display;
  if (driverLoaded) driverLoaded();

  if (!eglBindAPI(EGL_OPENGL_ES_API)) { destroy(); return fail("no OpenGL ES API"); }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                                     EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                     EGL_ALPHA_SIZE, 8, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
    destroy();
    return fail("no RGBA pbuffer configuration");
  }
  const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
  if (surface == EGL_NO_SURFACE) { destroy(); return fail("pbuffer refused"); }
  surface_ = surface;

  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) { destroy(); return fail("no OpenGL ES 1.1 context"); }
  context_ = context;

  // width_ and height_ are set only once the context is current, so after a failed create they
  // stay 0.
  if (!eglMakeCurrent(display, surface, surface, context)) { destroy(); return fail("context not current"); }
  width_ = width;
  height_ = height;
  glViewport(0, 0, width, height);
  return true;
}

void HeadlessContext::destroy() {
  if (!display_) return;
  EGLDisplay display = static_cast<EGLDisplay>(display_);
  // Unbinds the context from this thread only if it is the current one here, so that destroying it
  // frees it at once.
  if (eglGetCurrentContext() == static_cast<EGLContext>(context_) && context_)
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
  if (surface_) eglDestroySurface(display, static_cast<EGLSurface>(surface_));
  context_ = nullptr;
  surface_ = nullptr;
  display_ = nullptr;
  width_ = 0;
  height_ = 0;
  releaseDisplay();
}

void HeadlessContext::readPixels(std::vector<unsigned char>& rgbaTopDown) const {
  const size_t row = static_cast<size_t>(width_) * 4;
  if (!context_ || row == 0) {
    // After destroy both sizes are 0, so this leaves the buffer empty.
    rgbaTopDown.assign(row * static_cast<size_t>(height_), 0);
    return;
  }
  // GL gives the bottom row first: read, then turn the rows over where they are (a caller that
  // keeps its buffer from frame to frame then needs no new memory).
  rgbaTopDown.resize(row * static_cast<size_t>(height_));
  // Packing with no padding makes GL write exactly row bytes per row.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgbaTopDown.data());
  // Swaps row y with row height - 1 - y across the top half: with height 5, rows 0 and 4 and rows
  // 1 and 3 swap, and row 2 stays.
  for (int y = 0; y < height_ / 2; ++y) {
    unsigned char* top = &rgbaTopDown[static_cast<size_t>(y) * row];
    std::swap_ranges(top, top + row, &rgbaTopDown[static_cast<size_t>(height_ - 1 - y) * row]);
  }
}

}  // namespace tk
