#pragma once
// Frames that nobody looks at. A headless run that writes only some frames as screenshots still
// runs all of the game's drawing code in every frame, and every draw call still goes to GL, which
// checks it as always; but in the frames no screenshot reads, the calls are given no vertices, so
// the software renderer has none to shade. Shading is most of such a frame's time: a ring on the
// retina tablet is 2,400 vertices, and for every draw the renderer allocates their output afresh.
//
// Every glDrawArrays of a program linked with the toolkit comes through here first (the linker's
// --wrap option, set in toolkit/CMakeLists.txt).
namespace tk {

// While on, draw calls reach GL with a count of 0 (a negative count still goes through, for GL to
// refuse as it would).
void dropDrawnVertices(bool drop);

}  // namespace tk
