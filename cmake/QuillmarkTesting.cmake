# quillmark_add_test(<name> <sources>... LIBS <libraries>...)
# Builds one test program and registers it with CTest in the environment every test runs in:
# no display (the offscreen platform), the C locale, a private runtime folder for Qt, and (in
# the sanitizer build) leak checking that overlooks what desktop libraries keep.
set(QUILLMARK_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
set(QUILLMARK_TEST_ENVIRONMENT
  "LC_ALL=C" "LANG=C" "XDG_RUNTIME_DIR=${QUILLMARK_TEST_RUNTIME_DIR}"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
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
find_program(QUILLMARK_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

function(quillmark_add_desktop_test name script)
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
    ENVIRONMENT "${QUILLMARK_TEST_ENVIRONMENT}")
endfunction()
