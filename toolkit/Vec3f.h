#pragma once
// The toolkit's point of three floats.

namespace tk {

struct Vec3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  Vec3f() = default;
  Vec3f(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
};

}  // namespace tk
