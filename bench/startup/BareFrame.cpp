// The floor for the game's start-up: a bare program that opens the same offscreen OpenGL ES 1.1
// surface as a headless run of the game (the device's landscape size), gives OpenGL the textures the
// game's first frame needs, at the game's sizes and formats, draws that frame and ends. Nothing else
// is linked: EGL and GLES 1.1 only, and the pixels are made in memory, so the floor does none of the
// game's own work (decoding files, rendering glyphs, reading levels and progress).
//
// The first frame on a first launch is the title under the start overlay: the tone and the dot,
// the title's letters from its glyph sheet, and the overlay over the whole screen. The textures are
// those the game holds after its start: the overlay (the screen's size, in power-of-two storage),
// the tone, the dot, the menu icon, the two bursts, the ring sheet and the three glyph sheets.
//
//   bare_frame WIDTH HEIGHT                  the surface, the textures and the first frame
//   bare_frame WIDTH HEIGHT --surface-only   the surface and a frame of eight small quads
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Surface {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLSurface surface = EGL_NO_SURFACE;
  EGLContext context = EGL_NO_CONTEXT;
};

bool openSurface(int width, int height, Surface& s) {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  s.display = getPlatformDisplay
                  ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                  : EGL_NO_DISPLAY;
  if (s.display == EGL_NO_DISPLAY || !eglInitialize(s.display, nullptr, nullptr) ||
      !eglBindAPI(EGL_OPENGL_ES_API))
    return false;
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                                     EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  eglChooseConfig(s.display, configAttributes, &config, 1, &count);
  const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  s.surface = count > 0 ? eglCreatePbufferSurface(s.display, config, surfaceAttributes) : EGL_NO_SURFACE;
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
  s.context = s.surface != EGL_NO_SURFACE ? eglCreateContext(s.display, config, EGL_NO_CONTEXT, contextAttributes)
                                          : EGL_NO_CONTEXT;
  return s.context != EGL_NO_CONTEXT && eglMakeCurrent(s.display, s.surface, s.surface, s.context);
}

void closeSurface(Surface& s) {
  eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(s.display, s.context);
  eglDestroySurface(s.display, s.surface);
  eglTerminate(s.display);
}

int powerOfTwo(int size) {
  int p = 1;
  while (p < size) p <<= 1;
  return p;
}

// A texture as the game makes one: power-of-two storage first, then the image's pixels into it.
GLuint texture(int width, int height, GLenum format, unsigned char value) {
  const int bytes = format == GL_ALPHA ? 1 : 4;
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * bytes, value);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, format, powerOfTwo(width), powerOfTwo(height), 0, format, GL_UNSIGNED_BYTE,
               nullptr);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels.data());
  return name;
}

void quad(GLuint name, float x, float y, float w, float h, float alpha) {
  const GLfloat corners[] = {x, y, x + w, y, x, y + h, x + w, y + h};
  const GLfloat coords[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glBindTexture(GL_TEXTURE_2D, name);
  glColor4f(1.0f, 1.0f, 1.0f, alpha);
  glVertexPointer(2, GL_FLOAT, 0, corners);
  glTexCoordPointer(2, GL_FLOAT, 0, coords);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void project(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrthof(0, static_cast<GLfloat>(width), static_cast<GLfloat>(height), 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Eight small quads of one small texture: what any program shows in its first frame.
void drawSmallFrame(int width, int height) {
  const GLuint tile = texture(64, 64, GL_RGBA, 255);
  project(width, height);
  for (int i = 0; i < 8; ++i) quad(tile, static_cast<float>(width) * i / 8, height / 3.0f, 64, 64, 0.75f);
  glDeleteTextures(1, &tile);
}

// The game's first frame, with the game's textures for this screen: scale 0 for the 480-wide
// phone, 1 for the 960-wide phone and the 1024-wide tablet, 2 for the 2048-wide tablet.
void drawGameFrame(int width, int height) {
  const int scale = width >= 2048 ? 2 : width >= 960 ? 1 : 0;
  const int unit = 1 << scale;                      // 1, 2, 4 pixels per design point
  const int overlayW = scale == 2 ? 2048 : 1024, overlayH = scale == 2 ? 1536 : 768;
  const int ringSheet[] = {64, 512, 256};
  const int titleSheet[] = {512, 1024, 2048}, textSheetW[] = {256, 512, 1024}, textSheetH[] = {512, 512, 1024};

  std::vector<GLuint> names = {
      texture(24 * unit, 24 * unit, GL_RGBA, 255),                              // dot
      texture(44 * unit, 44 * unit, GL_RGBA, 255),                              // tone
      texture(overlayW, overlayH, GL_RGBA, 0),                                  // start overlay
      texture(scale == 2 ? 64 : 32, scale == 2 ? 64 : 32, GL_RGBA, 255),        // burst
      texture(scale == 2 ? 128 : 64, scale == 2 ? 128 : 64, GL_RGBA, 255),      // tutorial burst
      texture(13 * unit, 13 * unit, GL_RGBA, 255),                              // menu icon
      texture(titleSheet[scale], titleSheet[scale], GL_ALPHA, 0),               // title glyphs
      texture(textSheetW[scale], textSheetH[scale], GL_ALPHA, 0),               // tutorial glyphs
      texture(textSheetW[scale], textSheetH[scale], GL_ALPHA, 0),               // message glyphs
      texture(ringSheet[scale], ringSheet[scale], GL_RGBA, 0),                  // ring sheet
  };
  project(width, height);
  const float u = static_cast<float>(unit);
  quad(names[1], width / 2.0f - 22 * u, height / 4.0f, 44 * u, 44 * u, 1.0f);
  quad(names[0], width / 2.0f - 12 * u, height * 0.8f, 24 * u, 24 * u, 1.0f);
  for (int letter = 0; letter < 8; ++letter)
    quad(names[6], width / 3.0f + letter * 20 * u, height / 2.0f, 18 * u, 30 * u, 1.0f);
  quad(names[2], 0, 0, static_cast<float>(overlayW), static_cast<float>(overlayH), 250.0f / 255.0f);
  glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
}

}  // namespace

int main(int argc, char* argv[]) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 960;
  const int height = argc > 2 ? std::atoi(argv[2]) : 640;
  const bool surfaceOnly = argc > 3 && std::strcmp(argv[3], "--surface-only") == 0;

  Surface surface;
  if (!openSurface(width, height, surface)) {
    std::fprintf(stderr, "bare_frame: no OpenGL ES 1.1 surface of %d x %d\n", width, height);
    return 1;
  }
  if (surfaceOnly)
    drawSmallFrame(width, height);
  else
    drawGameFrame(width, height);
  unsigned char pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  closeSurface(surface);
  return 0;
}
