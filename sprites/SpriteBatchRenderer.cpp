/*
 * Batches coloured, textured triangles into fixed arrays split into layers. Each layer owns
 * tilesPerLayer slots of six vertices, and layerCounts[layer] is the next free slot. Shapes such
 * as addCircle fill slots with points from the cos/sin table built by setCircleSegments and with
 * texture coordinates from the brush tile. drawLayers issues one glDrawArrays per non-empty layer.
 * Before a shape can be added, a sheet must be made with allocateSheet or loadSheet and a brush
 * chosen with setBrushIndex.
 */
#include "sprites/SpriteBatchRenderer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// One refusal: the line on standard error, flushed.
void renderError(const std::string& text) { std::cerr << text << std::endl; }

// Layer-number complaints share this text between clearLayer, addCircle and drawLayers.
std::string bogusLayer(int layer, int numLayers) {
  return "RENDER ERROR: Bogus layer '" + std::to_string(layer) + "'! Only " + std::to_string(numLayers) +
         " layers compiled!";
}

// Each slot holds two triangles.
constexpr int verticesPerSlot = 6;

}  // namespace

SpriteBatchRenderer::SpriteBatchRenderer(int numLayers_, int tilesPerLayer_, int defaultLayer_, int tileSize_) {
  allocateLayers(numLayers_, tilesPerLayer_, defaultLayer_, tileSize_);
  // 22 is even and in the clamp range, so it is kept as given.
  setCircleSegments(22);
  color[0] = color[1] = color[2] = color[3] = 255;
  brushIndex = -1;
}

void SpriteBatchRenderer::allocateLayers(int numLayers_, int tilesPerLayer_, int defaultLayer_, int tileSize_) {
  numLayers = numLayers_;
  tilesPerLayer = tilesPerLayer_;
  defaultLayer = defaultLayer_;
  tileSize = tileSize_;
  vertices.reset();
  texCoords.reset();
  vertexColors.reset();
  layerCounts.reset();
  // Every layer gets a fixed block of slots. For 2 layers of 100 tiles that is 200 slots: 3600
  // vertex floats, 2400 texture floats and 4800 colour bytes.
  size_t slots = static_cast<size_t>(numLayers) * tilesPerLayer;
  vertices.reset(new float[slots * verticesPerSlot * 3]);
  texCoords.reset(new float[slots * verticesPerSlot * 2]);
  vertexColors.reset(new unsigned char[slots * verticesPerSlot * 4]);
  // The trailing () zeroes the counts, so every layer starts empty.
  layerCounts.reset(new int[numLayers]());
  clearTexture();
}

void SpriteBatchRenderer::setCircleSegments(int segments) {
  // An odd count is rounded down and the result clamped to 1..maxCircleSegments; a count below 2
  // is ignored. For example, 23 becomes 22, and 1 becomes 0, is clamped to 1 and is ignored.
  int n = segments % 2 != 0 ? segments - 1 : segments;
  n = n < 1 ? 1 : (n > maxCircleSegments ? maxCircleSegments : n);
  // An unchanged count keeps the table already built.
  if (n < 2 || n == circleSegments) return;
  circleSegments = n;
  const float step = static_cast<float>(6.283185307179586 / n);
  float angle = 0.0f;
  for (int k = 0; k < n; ++k) {
    circleTable[k][0] = cosf(angle);
    circleTable[k][1] = sinf(angle);
    angle = angle + step;
  }
}

bool SpriteBatchRenderer::layerInRange(int layer) const { return layer >= 0 && layer < numLayers; }

void SpriteBatchRenderer::clearLayer(int layer) {
  // Layer -1 empties every layer.
  if (layer == -1) {
    for (int l = 0; l < numLayers; ++l) layerCounts[l] = 0;
    return;
  }
  if (!layerInRange(layer)) {
    renderError(bogusLayer(layer, numLayers));
    return;
  }
  layerCounts[layer] = 0;
}

void SpriteBatchRenderer::clearTexture() { sheetTexture.reset(); }

void SpriteBatchRenderer::allocateSheet(int size, int scaleMode) {
  if (sheetTexture) {
    renderError("cannot double allocate SpriteBatchRenderer Texture! Please clearTexture() first");
    return;
  }
  // The sheet must hold at least one whole tile.
  if (size <= 0 || tileSize <= 0 || tileSize > size) {
    renderError("RENDER ERROR: Sheet of " + std::to_string(size) + " pixels cannot hold tiles of " +
                std::to_string(tileSize) + " pixels!");
    return;
  }
  // Tiles are laid out in rows across a square sheet. A 512-pixel sheet of 32-pixel tiles gives
  // tileFraction 0.0625 and 16 tiles a row.
  tileFraction = static_cast<float>(tileSize) / static_cast<float>(size);
  halfTileFraction = tileFraction * 0.5f;
  tilesPerRow = size / tileSize;
  sheetTexture.reset(new CollageTexture());
  sheetTexture->allocateCanvas(size, size, GL_RGBA, scaleMode);
}

void SpriteBatchRenderer::pasteSheetImage(const std::string& path, int x, int y, int format) {
  if (!sheetTexture) {
    renderError("RENDER ERROR: No texture loaded!");
    return;
  }
  sheetTexture->pasteImageFile(x, y, path, format);
}

void SpriteBatchRenderer::loadSheet(const std::string& path, int size, int scaleMode) {
  clearTexture();
  // Every queued shape is dropped with the old sheet.
  for (int l = 0; l < numLayers; ++l) layerCounts[l] = 0;
  allocateSheet(size, scaleMode);
  if (!sheetTexture) return;
  pasteSheetImage(path, 0, 0, GL_RGBA);
  // The upload also zeroes the canvas again.
  sheetTexture->uploadCanvas();
}

void SpriteBatchRenderer::setBrushIndex(int index) {
  if (!sheetTexture) {
    renderError("RENDER ERROR: No texture loaded!");
    return;
  }
  brushIndex = index;
  // Tiles are numbered row by row. With 16 tiles a row and tileFraction 0.0625, index 18 is row 1,
  // column 2, giving brushU 0.125 and brushV 0.0625.
  int row = index / tilesPerRow;
  brushU = (static_cast<float>(index) - static_cast<float>(row) * static_cast<float>(tilesPerRow)) * tileFraction;
  brushV = static_cast<float>(row) * tileFraction;
}

void SpriteBatchRenderer::setColor(int red, int green, int blue, int alpha) {
  color[0] = red;
  color[1] = green;
  color[2] = blue;
  color[3] = alpha;
}

namespace {

// Copies the N values of a point, a slot's texture coordinates or its colours. Written out as a loop
// rather than std::copy: a sanitized build makes each std::copy of a few bytes a call of memmove
// through the sanitizer's range checks, thousands of times a frame, where a loop's loads and stores
// are checked on the spot.
template <int N, typename T>
inline void copyValues(const T* from, T* to) {
  for (int k = 0; k < N; ++k) to[k] = from[k];
}

// The point at one table entry on a circle of diameter d around (x, y, z).
inline void circlePoint(float* out, const float* entry, float x, float y, float z, float d) {
  float cx = entry[0] * d;
  float sy = entry[1] * d;
  out[0] = static_cast<float>(x + cx * 0.5);
  out[1] = static_cast<float>(y + sy * 0.5);
  out[2] = z;
}

}  // namespace

void SpriteBatchRenderer::writeRingSlot(int slot, const float* outer, const float* inner,
                                        const float* prevOuter, const float* prevInner) {
  // Two triangles: outer, previous outer, inner; previous outer, previous inner, inner.
  float* v = vertices.get() + static_cast<size_t>(slot) * 18;
  copyValues<3>(outer, v);
  copyValues<3>(prevOuter, v + 3);
  copyValues<3>(inner, v + 6);
  copyValues<3>(prevOuter, v + 9);
  copyValues<3>(prevInner, v + 12);
  copyValues<3>(inner, v + 15);
}

void SpriteBatchRenderer::writeDiscSlot(int slot, int i, float x, float y, float z, float diameter) {
  // Entry 0 pairs with the last entry, so the fan closes.
  int p = i == 0 ? circleSegments - 1 : i - 1;
  float* v = vertices.get() + static_cast<size_t>(slot) * 18;
  circlePoint(v + 0, circleTable[i], x, y, z, diameter);
  circlePoint(v + 3, circleTable[p], x, y, z, diameter);
  v[6] = x;
  v[7] = y;
  v[8] = z;
  // Copying the triangle fills the second half, keeping each slot at six vertices like a ring
  // slot.
  copyValues<9>(v, v + 9);  // the second triangle repeats the first
}

bool SpriteBatchRenderer::addCircle(float x, float y, float z, float diameter, int thickness, bool filled,
                                    int layer) {
  // Layer -1 means defaultLayer.
  if (layer == -1) layer = defaultLayer;
  if (!sheetTexture) {
    renderError("RENDER ERROR: No texture loaded!");
    return false;
  }
  if (!layerInRange(layer)) {
    renderError(bogusLayer(layer, numLayers));
    return false;
  }
  // A circle takes circleSegments slots, so it is refused whole instead of partly written. With 90
  // slots used, 22 segments and 100 a layer, nothing is added.
  if (layerCounts[layer] + circleSegments > tilesPerLayer) {
    renderError("RENDER ERROR: Layer " + std::to_string(layer) + " over allocated! Max " +
                std::to_string(tilesPerLayer) + " sprites per layer!");
    return false;
  }
  if (brushIndex < 0) {
    renderError("RENDER ERROR: brush not initialized");
    return false;
  }

  // Every slot of the shape has the same texture coordinates and colours.
  const float u = brushU + halfTileFraction;
  // A disc samples one point at the tile's centre. A ring runs down the tile's vertical centre
  // line, with outer points at its top edge and inner points at its bottom edge.
  const float top = filled ? brushV + halfTileFraction : brushV;
  const float bottom = filled ? top : brushV + tileFraction;
  const float slotCoords[12] = {u, top, u, top, u, bottom, u, top, u, bottom, u, bottom};
  unsigned char slotColors[24];
  // Only the low byte of each colour value is kept, so 256 becomes 0.
  for (int k = 0; k < 24; ++k) slotColors[k] = static_cast<unsigned char>(color[k % 4] & 0xFF);

  const float outerDiameter = static_cast<float>(thickness) + diameter;
  // With diameter 10.6 and thickness 2, the outer diameter is 12.6 and the inner one is 8.
  const float innerDiameter = std::trunc(diameter - static_cast<float>(thickness));
  // Each ring point serves two segments: computed once, as the segment's own and the next's previous.
  float outer[3], inner[3], prevOuter[3], prevInner[3];
  if (!filled) {
    // Starting from the last table entry makes the first segment join the last one, closing the
    // ring.
    circlePoint(prevOuter, circleTable[circleSegments - 1], x, y, z, outerDiameter);
    circlePoint(prevInner, circleTable[circleSegments - 1], x, y, z, innerDiameter);
  }
  for (int i = 0; i < circleSegments; ++i) {
    // A layer's slots begin at layer × tilesPerLayer.
    int slot = layer * tilesPerLayer + layerCounts[layer];
    if (filled) {
      writeDiscSlot(slot, i, x, y, z, diameter);
    } else {
      circlePoint(outer, circleTable[i], x, y, z, outerDiameter);
      circlePoint(inner, circleTable[i], x, y, z, innerDiameter);
      writeRingSlot(slot, outer, inner, prevOuter, prevInner);
      copyValues<3>(outer, prevOuter);
      copyValues<3>(inner, prevInner);
    }
    copyValues<12>(slotCoords, texCoords.get() + static_cast<size_t>(slot) * 12);
    copyValues<24>(slotColors, vertexColors.get() + static_cast<size_t>(slot) * 24);
    ++layerCounts[layer];
  }
  return false;
}

void SpriteBatchRenderer::drawLayers(int first, int last) {
  // -1 means up to the last layer.
  if (last == -1) last = numLayers - 1;
  if (!sheetTexture) {
    renderError("RENDER ERROR: No texture loaded!");
    return;
  }
  if (!layerInRange(first) || !layerInRange(last)) {
    // The layer named is the first one when it is out of range, else the last.
    renderError(bogusLayer(layerInRange(first) ? last : first, numLayers));
    return;
  }
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, vertices.get());
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, vertexColors.get());
  glTexCoordPointer(2, GL_FLOAT, 0, texCoords.get());
  sheetTexture->bind();
  // Layers are drawn in order, each from its fixed base of verticesPerSlot × l × tilesPerLayer
  // vertices. When first is greater than last, nothing is drawn.
  for (int l = first; l <= last; ++l) {
    if (layerCounts[l] >= 1)
      glDrawArrays(GL_TRIANGLES, verticesPerSlot * l * tilesPerLayer, verticesPerSlot * layerCounts[l]);
  }
  sheetTexture->unbind();
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}
