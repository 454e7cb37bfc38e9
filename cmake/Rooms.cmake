# halvoria_room(NAME [DEPS ...]): one static library per folder, made of every .cpp in it.
# A room with no sources yet is an interface library, so the tree configures while it grows.
function(halvoria_room name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# halvoria_test(NAME [OPTIMIZED] [COST N] [TIMEOUT S] [PROCESSORS N] SOURCES ... LIBS ...): a
# GoogleTest program registered with CTest; TIMEOUT gives its cases more seconds than the test
# command's default.
# - Cases of a table are named by their own name, not by a dump of their bytes, so a name copied from
#   one run selects the same case in the next (ctest -R).
# - Every program sets the environment its cases assume before they run (tests/support/
#   TestEnvironment.cpp): sounds to OpenAL Soft's null device, the software renderer on the test's
#   own thread.
# - The game's code under test is built as it ships. The tests' own code is built without
#   optimisation (OPTIMIZED: as the game is, for a program whose own code goes over many pixels),
#   on GoogleTest's headers precompiled once for every program: quick to build, checking the same.
# - COST marks a program of long cases: CTest starts them first, so that a fresh build's run does
#   not end on one of them alone.
# - PROCESSORS says how many cores each case keeps busy (its processes run side by side): CTest
#   then runs it beside that many fewer others, and on fewer cores than that alone, so that a long
#   case beside it is not starved.
function(halvoria_test name)
  cmake_parse_arguments(T "OPTIMIZED" "COST;TIMEOUT;PROCESSORS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:halvoria_test_environment>)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE ${halvoria_test_definitions})
  if(T_OPTIMIZED)
    target_precompile_headers(${name} REUSE_FROM halvoria_test_headers_optimized)
  else()
    target_compile_options(${name} PRIVATE -O0)
    target_precompile_headers(${name} REUSE_FROM halvoria_test_headers)
  endif()
  set(cost "")
  if(T_COST)
    set(cost COST ${T_COST})
  endif()
  if(T_TIMEOUT)
    list(APPEND cost TIMEOUT ${T_TIMEOUT})
  endif()
  if(T_PROCESSORS)
    list(APPEND cost PROCESSORS ${T_PROCESSORS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "HALVORIA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${cost})
endfunction()

# The precompiled GoogleTest headers the test programs share, one for each way their code is built.
# A precompiled header serves only code compiled with the same definitions: every test program gets
# those that the toolkit's event library brings to the system headers (a no-op on this system, where
# the compiler defines _GNU_SOURCE and files are 64-bit anyway).
set(halvoria_test_definitions $<TARGET_PROPERTY:Poco::Foundation,INTERFACE_COMPILE_DEFINITIONS>)
function(halvoria_test_headers)
  foreach(kind "" "_optimized")
    add_library(halvoria_test_headers${kind} STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestHeaders.cpp)
    target_link_libraries(halvoria_test_headers${kind} PUBLIC GTest::gtest GTest::gmock)
    target_compile_definitions(halvoria_test_headers${kind} PRIVATE ${halvoria_test_definitions})
    target_precompile_headers(halvoria_test_headers${kind} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  endforeach()
  target_compile_options(halvoria_test_headers PRIVATE -O0)
  # The environment every test program sets for itself, compiled once for all of them.
  add_library(halvoria_test_environment OBJECT ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(halvoria_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(dir ${child} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()
