// The GoogleTest and GoogleMock headers, precompiled once for every test program (cmake/Rooms.cmake).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
