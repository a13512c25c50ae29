# Project-wide helpers. Warnings are errors everywhere.

add_compile_options(-Wall -Wextra -Wpedantic -Werror)
if(QV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(QV_CCACHE ccache)
if(QV_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QV_CCACHE})
endif()

# qv_add_gtest(<name> SOURCES <files...> LIBS <targets...> [DATA <dir>])
# One GoogleTest program per library, with a main that makes a QApplication.
# DATA passes a folder of test data as the compile definition QV_TEST_DATA.
function(qv_add_gtest name)
  cmake_parse_arguments(T "" "DATA" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE QV_TestMain ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_DATA)
    target_compile_definitions(${name} PRIVATE QV_TEST_DATA="${T_DATA}")
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
