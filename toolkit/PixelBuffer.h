#pragma once
// Bytes of pixels that are written once, in full, right after they are made: growing the buffer
// leaves the new bytes as they are instead of filling them with zeros first, so that a large image
// touches each page of its memory once.
#include <memory>
#include <vector>

namespace tk {

template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

  template <class U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;  // default-initialised: a byte keeps what memory held
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }
};

using PixelBuffer = std::vector<unsigned char, UninitialisedAllocator<unsigned char>>;

}  // namespace tk
