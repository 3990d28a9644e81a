# quillmark_add_test(<name> <sources>... LIBS <libraries>...)
# Builds one test program and registers it with CTest in the environment every test runs in:
# no display (the offscreen platform), the C locale, and a private runtime folder for Qt.
set(QUILLMARK_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${QUILLMARK_TEST_RUNTIME_DIR}")
file(CHMOD "${QUILLMARK_TEST_RUNTIME_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(quillmark_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 TEST "" "" "LIBS")
  add_executable(${name} ${TEST_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${TEST_LIBS} quillmark_warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C;LANG=C;XDG_RUNTIME_DIR=${QUILLMARK_TEST_RUNTIME_DIR}")
endfunction()
