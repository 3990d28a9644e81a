# quillmark_enable_tests()
# Turns the tests on unless BUILD_TESTING is OFF or GoogleTest is missing, and says which in
# QUILLMARK_TESTS. Building from the source needs none of the test tools. GoogleTest is found
# installed, or built here from QUILLMARK_GTEST_SOURCE (as a cross build must, with no
# GoogleTest installed for its target).
macro(quillmark_enable_tests)
  include(CTest)
  set(QUILLMARK_TESTS OFF)
  if(BUILD_TESTING)
    if(QUILLMARK_GTEST_SOURCE)
      set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
      set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
      add_subdirectory(${QUILLMARK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
      # Not our code: its warnings are its own.
      set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
      if(NOT TARGET GTest::gtest_main)
        add_library(GTest::gtest_main ALIAS gtest_main)
      endif()
      set(GTest_FOUND TRUE)
    else()
      find_package(GTest QUIET)
    endif()
    if(GTest_FOUND)
      set(QUILLMARK_TESTS ON)
      if(NOT QUILLMARK_SCORING_ONLY)
        find_package(Qt6 REQUIRED COMPONENTS Test)
      endif()
    else()
      message(STATUS "GoogleTest not found: the tests are left out (libgtest-dev has it)")
    endif()
  endif()
endmacro()

# quillmark_add_test(<name> <sources>... LIBS <libraries>...)
# Builds one test program and registers it with CTest in the environment every test runs in:
# no display (the offscreen platform), the C locale, a private runtime folder for Qt, and (in
# the sanitizer build) leak checking that overlooks what desktop libraries keep.
set(QUILLMARK_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
set(QUILLMARK_TEST_ENVIRONMENT
  "LC_ALL=C" "LANG=C" "XDG_RUNTIME_DIR=${QUILLMARK_TEST_RUNTIME_DIR}"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
# What the windows are, as tests/support/designfacts.cpp writes it for the Python scripts.
set(QUILLMARK_DESIGN_FACTS "${CMAKE_BINARY_DIR}/tests/designfacts.json")
file(MAKE_DIRECTORY "${QUILLMARK_TEST_RUNTIME_DIR}")
file(CHMOD "${QUILLMARK_TEST_RUNTIME_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(quillmark_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 TEST "" "" "LIBS")
  add_executable(${name} ${TEST_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${TEST_LIBS} quillmark_warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QUILLMARK_TEST_ENVIRONMENT}")
endfunction()

# quillmark_add_desktop_test(<name> <script> [IN_DBUS_SESSION] <arguments>...)
# Registers a Python test that drives the real program on an X server of its own, optionally
# inside a D-Bus session of its own too (for accessibility). It runs with Debian's Python, which
# carries the X and accessibility bindings the set-up installs.
function(quillmark_add_desktop_test name script)
  find_program(QUILLMARK_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  cmake_parse_arguments(PARSE_ARGV 2 TEST "IN_DBUS_SESSION" "" "")
  set(launcher)
  if(TEST_IN_DBUS_SESSION)
    set(launcher dbus-run-session --)
  endif()
  add_test(NAME ${name}
           COMMAND ${launcher} ${QUILLMARK_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/${script}
                   ${TEST_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "${QUILLMARK_TEST_ENVIRONMENT};QUILLMARK_DESIGN_FACTS=${QUILLMARK_DESIGN_FACTS}")
endfunction()
