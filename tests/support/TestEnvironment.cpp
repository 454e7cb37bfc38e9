// Every test program starts in the environment its cases assume, however it is started (by CTest or
// by hand), and the programs it launches inherit it: sounds go to OpenAL Soft's silent null device,
// never to the machine's sound server, whose client leaves its own folders in /tmp; and the software
// renderer draws on the test's own thread, for the tests run side by side and its helper threads
// would only take turns with them. This is set before any other static object of the program is
// made, so that a test program that listens can still pick the wave writer in one of its own.
#include <cstdlib>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("LP_NUM_THREADS", "0", 1);
  }
};

__attribute__((init_priority(101))) const TestEnvironment testEnvironment;

}  // namespace
