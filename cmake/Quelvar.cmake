# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Project-wide helpers. Warnings are errors everywhere.

add_compile_options(-Wall -Wextra -Wpedantic -Werror)
if(QV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Hardening, as a distribution builds its packages: a guard on the stack and
# the C library's checked functions where the compiler optimises (they need
# it; the sanitized builds check more, and want the plain functions), the
# relocations read-only and bound at start.
if(NOT QV_SANITIZE AND NOT QV_FUZZ)
  add_compile_options(-fstack-protector-strong
                      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>"
                      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(LINKER:-z,relro,-z,now)
# Every shared object names the C library it runs on, also one whose own code
# calls nothing of it directly (the browser module calls only Qt and the C++
# library): the compiler links as needed by default and would leave it out.
add_link_options(LINKER:--push-state,--no-as-needed,-lc,--pop-state)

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
  if(QV_TESTS)
    gtest_discover_tests(${name}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# qv_somente_o_pacote(<targets...>)
# The default build makes the given targets and what they need, nothing
# else: every other target of the project (tests, their helpers, the
# developers' tools) is left out of it, still built when a given one needs
# it. Called at the end of the top folder, when QV_TESTS is off.
function(qv_somente_o_pacote)
  set(pastas ${CMAKE_SOURCE_DIR})
  while(pastas)
    list(POP_FRONT pastas pasta)
    get_property(subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
    list(APPEND pastas ${subpastas})
    get_property(alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(alvo IN LISTS alvos)
      get_target_property(tipo ${alvo} TYPE)
      if(NOT tipo STREQUAL "INTERFACE_LIBRARY" AND NOT alvo IN_LIST ARGN)
        set_property(TARGET ${alvo} PROPERTY EXCLUDE_FROM_ALL ON)
      endif()
    endforeach()
  endwhile()
endfunction()

# ---- fuzz targets ---------------------------------------------------------------------
# With QV_FUZZ every library is built with libFuzzer's coverage and the address
# and undefined-behaviour sanitizers, and qv_fuzz builds every fuzz target
# (and only what they link). Each target is listed with its seed corpus in
# ${CMAKE_BINARY_DIR}/fuzz/targets.txt ("name=corpus" lines), which
# tools/fuzz.sh runs.
option(QV_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(QV_FUZZ AND NOT QV_TESTS)
  message(FATAL_ERROR "QV_FUZZ builds test programs: it needs QV_TESTS")
endif()
if(QV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QV_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(qv_fuzz)
  set_property(GLOBAL PROPERTY QV_FUZZ_TARGETS "")

  function(_qv_escreve_lista_fuzz)
    get_property(alvos GLOBAL PROPERTY QV_FUZZ_TARGETS)
    list(JOIN alvos "\n" texto)
    file(WRITE ${CMAKE_BINARY_DIR}/fuzz/targets.txt "${texto}\n")
  endfunction()
  # Written once every folder has registered its targets.
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _qv_escreve_lista_fuzz)
endif()

# qv_add_fuzz(<name> SOURCES <files...> LIBS <targets...> CORPUS <dir>)
# One libFuzzer target: the sources define LLVMFuzzerTestOneInput; the
# executable goes to ${CMAKE_BINARY_DIR}/fuzz/. CORPUS is the folder of seed
# inputs (relative to the calling folder or absolute). The calling folder's
# headers and the harness helpers in tests/fuzz (FuzzApoio.h) are on its
# include path. Call it inside if(QV_FUZZ).
function(qv_add_fuzz name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT QV_FUZZ)
    return()
  endif()
  if(NOT F_CORPUS)
    message(FATAL_ERROR "qv_add_fuzz(${name}): CORPUS is required")
  endif()
  get_filename_component(corpus "${F_CORPUS}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/fuzz)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  add_dependencies(qv_fuzz ${name})
  set_property(GLOBAL APPEND PROPERTY QV_FUZZ_TARGETS "${name}=${corpus}")
endfunction()
