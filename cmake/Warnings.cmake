# Warnings every target of ours gets; CI turns them into errors.
function(pencatch_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
  # -Wshadow=local is GCC's; clang (the fuzz build) does not know it.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
  # GCC's flow analysis gives false "may be used uninitialized" reports inside
  # the standard library (std::regex, std::function) once the sanitizers
  # instrument it; the release build keeps the warning.
  if(PENCATCH_SANITIZE)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  endif()
  if(PENCATCH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library of one source folder: the .cpp files directly in it and in its
# detail/ folder (a subfolder with a CMakeLists.txt of its own is another
# library), headers included from src/. Headers in detail/ are the library's
# own: scripts/check_includes.py fails the tests when another target includes
# them, or includes any header of a library it does not depend on through DEPS.
function(pencatch_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp)
  if(NOT sources)  # headers only, so far: still a real library others can link
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_headers_only.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "// ${name} has no sources of its own yet.\n")  # rewritten only when it changes
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  pencatch_warnings(${name})
endfunction()

# A GoogleTest executable registered with ctest.
function(pencatch_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)  # a suite still being written
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  pencatch_warnings(${name})
  # Under the sanitizers a suite's own code compiles unoptimised (still
  # instrumented): GoogleTest's expanded checks cost two thirds more to compile
  # at -O1, and a test's time goes into the game's libraries, which keep -O1.
  if(PENCATCH_SANITIZE)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt.
function(pencatch_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
