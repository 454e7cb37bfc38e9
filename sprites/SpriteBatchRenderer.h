#pragma once
// Batches coloured, textured rings and discs in client-side OpenGL ES arrays, by layer, and draws
// each layer with one call, textured from one sheet.
#include <memory>
#include <string>

#include "sprites/CollageTexture.h"

class SpriteBatchRenderer {
 public:
  static constexpr int maxCircleSegments = 1024;

  SpriteBatchRenderer(int numLayers, int tilesPerLayer, int defaultLayer, int tileSize);
  SpriteBatchRenderer(const SpriteBatchRenderer&) = delete;
  SpriteBatchRenderer& operator=(const SpriteBatchRenderer&) = delete;

  // (Re)creates the layer arrays, empties every layer and deletes the sheet.
  void allocateLayers(int numLayers, int tilesPerLayer, int defaultLayer, int tileSize);
  // Segments of every ring and disc: made even, then kept within 2..1024.
  void setCircleSegments(int segments);
  // Empties one layer, or every layer for -1.
  void clearLayer(int layer);
  // Deletes the sheet, if any.
  void clearTexture();
  // A new size x size GL_RGBA sheet; scaleMode is its GL filter.
  void allocateSheet(int size, int scaleMode);
  void pasteSheetImage(const std::string& path, int x, int y, int format);
  // Replaces the sheet by one made from one image file and empties every layer.
  void loadSheet(const std::string& path, int size, int scaleMode);
  // The sheet tile (row by row from the top-left) that new shapes take their texture from.
  void setBrushIndex(int index);
  void setColor(int red, int green, int blue, int alpha);
  // Appends a disc (filled) or a ring; layer -1 is the default layer. Always returns false.
  bool addCircle(float x, float y, float z, float diameter, int thickness, bool filled,
                 int layer = -1);
  // Draws layers first..last; last -1 is the last layer.
  void drawLayers(int first = 0, int last = -1);

  int getCircleSegments() const { return circleSegments; }
  const float* getCircleTable() const { return &circleTable[0][0]; }
  int getLayerCount(int layer) const { return layerCounts[layer]; }
  int getNumLayers() const { return numLayers; }
  int getTilesPerLayer() const { return tilesPerLayer; }
  const float* getVertices() const { return vertices.get(); }
  const float* getTexCoords() const { return texCoords.get(); }
  const unsigned char* getVertexColors() const { return vertexColors.get(); }
  float getTileFraction() const { return tileFraction; }
  float getHalfTileFraction() const { return halfTileFraction; }
  int getTilesPerRow() const { return tilesPerRow; }
  int getBrushIndex() const { return brushIndex; }
  float getBrushU() const { return brushU; }
  float getBrushV() const { return brushV; }
  const CollageTexture* getSheet() const { return sheetTexture.get(); }

 private:
  bool layerInRange(int layer) const;
  // One ring segment from its four corners (x, y, z each): this entry's and the previous entry's.
  void writeRingSlot(int slot, const float* outer, const float* inner, const float* prevOuter,
                     const float* prevInner);
  void writeDiscSlot(int slot, int i, float x, float y, float z, float diameter);

  int brushIndex = -1;
  float brushU = 0.0f;
  float brushV = 0.0f;
  int color[4] = {255, 255, 255, 255};
  int circleSegments = 0;
  float circleTable[maxCircleSegments][2] = {};
  float tileFraction = 0.0f;
  float halfTileFraction = 0.0f;
  std::unique_ptr<CollageTexture> sheetTexture;
  int numLayers = 0;
  int defaultLayer = 0;
  int tilesPerLayer = 0;
  int tileSize = 0;
  std::unique_ptr<float[]> vertices;
  std::unique_ptr<float[]> texCoords;
  std::unique_ptr<unsigned char[]> vertexColors;
  std::unique_ptr<int[]> layerCounts;
  int tilesPerRow = 0;
};
