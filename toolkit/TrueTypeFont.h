#pragma once
// A TrueType font rendered once, at load, into one texture of glyphs, and drawn from it.
#include <memory>
#include <string>
#include <vector>

#include "toolkit/PrefetchCounts.h"

namespace tk {

class Texture;

class TrueTypeFont {
 public:
  TrueTypeFont();
  ~TrueTypeFont();
  TrueTypeFont(const TrueTypeFont&) = delete;
  TrueTypeFont& operator=(const TrueTypeFont&) = delete;

  // Renders the glyphs of the file at size pixels to the em (at the default resolution; a
  // resolution of 0 means the default of 72 dots per inch, where a point is a pixel). The full
  // character set is Latin-1 (32..255), else ASCII (32..126). Contours are not built, so
  // makeContours and simplifyAmount change nothing. A relative path is taken from the data folder.
  // On failure the font is unloaded, one line goes to standard error and false is returned.
  bool loadFont(const std::string& filename, int size, bool antialiased = true,
                bool fullCharacterSet = false, bool makeContours = false,
                float simplifyAmount = 0.3f, int resolution = 0);
  bool isLoaded() const { return loaded; }

  // Starts rendering the glyphs of a loadFont with these arguments on a thread of its own, so that
  // the loadFont only puts them on their texture (waiting for them if need be). Rendering needs no
  // OpenGL: the start-up uses this while the graphics driver loads. Each rendering is used by one
  // loadFont, which reports a failure as it would have without it.
  static void prefetch(const std::string& filename, int size, bool antialiased = true,
                       bool fullCharacterSet = false, int resolution = 0);
  // Drops every rendering that no loadFont has taken.
  static void dropPrefetched();
  // What the loadFont calls of this process found.
  static PrefetchCounts prefetchCounts();

  // Distance between baselines of successive lines, in pixels.
  void setLineHeight(float height);
  float getLineHeight() const { return lineHeight; }
  // Factor on every glyph's advance (1 by default).
  void setLetterSpacing(float spacing);
  float getLetterSpacing() const { return letterSpacing; }

  // Draws text (UTF-8) with its first baseline at y, starting at x; every "\n" starts a new line
  // at the same x, one line height lower. Tinted by the draw colour.
  void drawString(const std::string& text, float x, float y);

  // Size of the box around the glyphs that drawString would draw: 0 by 0 for an unloaded font.
  float stringWidth(const std::string& text) const;
  float stringHeight(const std::string& text) const;

 private:
  struct Glyph {
    bool present = false;
    float advance = 0.0f;                         // pen advance in pixels
    float left = 0.0f, top = 0.0f;                // bitmap offset from the pen (y down)
    float width = 0.0f, height = 0.0f;            // bitmap size
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;  // place in the texture
  };
  struct Box {
    float minX, minY, maxX, maxY;
    bool empty;
  };

  void unload();
  Box measure(const std::string& text) const;
  template <class Visit>
  void layout(const std::string& text, float x, float y, Visit visit) const;

  bool loaded = false;
  bool warnedUnloaded = false;
  int fontSize = 0;
  float lineHeight = 0.0f;
  float letterSpacing = 1.0f;
  std::vector<Glyph> glyphs;  // indexed by character code
  std::unique_ptr<Texture> texture;
};

}  // namespace tk
