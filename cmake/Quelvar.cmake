# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Project-wide helpers. Every warning is shown; it stops the build only
# where asked (QV_WERROR: the developers' and CI's builds), as a newer
# compiler than the project's warns of more.

add_compile_options(-Wall -Wextra -Wpedantic)
if(QV_WERROR)
  add_compile_options(-Werror)
endif()
if(QV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Hardening, as a distribution builds its packages: a guard on the stack and
# the C library's checked functions where the compiler optimises (they need
# it; the sanitized builds check more, and want the plain functions), the
# relocations read-only and bound at start. A distribution's own choice
# stands as given: the project adds a stack guard or a fortify level only
# where the distribution's flags (CMAKE_CXX_FLAGS, from CXXFLAGS, and
# CPPFLAGS) name none, and the fortify level only where the compiler sets
# none by itself, so that nothing chosen before is lowered or redefined.
if(NOT QV_SANITIZE AND NOT QV_FUZZ)
  set(qv_flags_distribuicao "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}")
  string(APPEND qv_flags_distribuicao
    " ${CMAKE_CXX_FLAGS_RELWITHDEBINFO} ${CMAKE_CXX_FLAGS_MINSIZEREL} $ENV{CPPFLAGS} $ENV{CXXFLAGS}")
  if(NOT qv_flags_distribuicao MATCHES "-f(no-)?stack-protector")
    add_compile_options(-fstack-protector-strong)
  endif()
  if(NOT qv_flags_distribuicao MATCHES "_FORTIFY_SOURCE")
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS -O2)
    check_cxx_source_compiles("#ifdef _FORTIFY_SOURCE
#error the compiler sets a fortify level of its own
#endif
int main() { return 0; }" QV_FORTIFY_LIVRE)
    unset(CMAKE_REQUIRED_FLAGS)
    if(QV_FORTIFY_LIVRE)
      add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
    endif()
  endif()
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

# qv_add_gtest(<name> [SEM_JANELA] SOURCES <files...> LIBS <targets...> [DATA <dir>])
# One GoogleTest program per library, with a main that makes a QApplication
# on the offscreen platform. SEM_JANELA, for a library without widgets: the
# plain GoogleTest main, no application; a check beside the tests fails
# should the program come to load Qt's widget or GUI library.
# DATA passes a folder of test data as the compile definition QV_TEST_DATA.
function(qv_add_gtest name)
  cmake_parse_arguments(T "SEM_JANELA" "DATA" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_SEM_JANELA)
    target_link_libraries(${name} PRIVATE QV_TestApoio QV_GoogleTestMain ${T_LIBS})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  else()
    target_link_libraries(${name} PRIVATE QV_TestMain ${T_LIBS})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_DATA)
    target_compile_definitions(${name} PRIVATE QV_TEST_DATA="${T_DATA}")
  endif()
  if(QV_TESTS)
    if(T_SEM_JANELA)
      # No platform plugin to fall back on: a widget made by mistake fails.
      gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=nenhuma"
        DISCOVERY_TIMEOUT 60)
      add_test(NAME ${name}_sem_tela
        COMMAND ${CMAKE_COMMAND} -DPROGRAMA=$<TARGET_FILE:${name}>
          -P ${PROJECT_SOURCE_DIR}/cmake/VerificaSemTela.cmake)
    else()
      gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
    endif()
  endif()
endfunction()

# qv_add_module(<name>
#   MODEL <sources...> [MODEL_LIBS <targets...>]
#   WINDOWS <sources...> [WINDOW_LIBS <targets...>]
#   FACTORY <source>
#   [MODEL_TESTS <sources...>] [MODEL_TEST_LIBS <targets...>] [MODEL_TEST_DATA <dir>]
#   [WINDOW_TESTS <sources...>] [WINDOW_TEST_LIBS <targets...>] [WINDOW_TEST_DATA <dir>]
#   [FUZZ <records...>])
# One exercise module, built the same way as every other:
# - <name>_Modelo: the cases, calculations and records (MODEL), static with
#   hidden symbols, on the core and the numerics; no widget, no GUI.
# - <name>_Janelas: the windows and their forms (WINDOWS), on the model, the
#   exercise frame, the function library and Qt Widgets; compiled once for
#   the shared library and the window tests.
# - <name>: the shared library the program loads, with its export header
#   (qv_<name>_export.h); it exports only its factory (FACTORY).
# - <name>_Modelo_test, with no application and no screen (MODEL_TESTS), and
#   <name>_test, the windows offscreen (WINDOW_TESTS).
# - With QV_FUZZ, one target a record: fuzz/Fuzz<record>.cpp on the model,
#   seeded from fuzz/corpus/<record>/.
function(qv_add_module name)
  cmake_parse_arguments(M "" "FACTORY;MODEL_TEST_DATA;WINDOW_TEST_DATA"
    "MODEL;MODEL_LIBS;WINDOWS;WINDOW_LIBS;MODEL_TESTS;MODEL_TEST_LIBS;WINDOW_TESTS;WINDOW_TEST_LIBS;FUZZ"
    ${ARGN})
  if(NOT M_MODEL OR NOT M_WINDOWS OR NOT M_FACTORY)
    message(FATAL_ERROR "qv_add_module(${name}): MODEL, WINDOWS and FACTORY are required")
  endif()

  add_library(${name}_Modelo STATIC ${M_MODEL})
  target_include_directories(${name}_Modelo PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_Modelo PUBLIC QV_Include QV_Nucleo QV_Numerics ${M_MODEL_LIBS})
  set_target_properties(${name}_Modelo PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

  add_library(${name}_Janelas OBJECT ${M_WINDOWS})
  target_link_libraries(${name}_Janelas PUBLIC ${name}_Modelo QV_Frame QV_Funcao ${M_WINDOW_LIBS}
    Qt6::Widgets)

  add_library(${name} SHARED ${M_FACTORY})
  string(TOUPPER ${name} base)
  generate_export_header(${name} BASE_NAME ${base})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PUBLIC QV_Include PRIVATE ${name}_Janelas)

  if(M_MODEL_TESTS)
    set(dados "")
    if(M_MODEL_TEST_DATA)
      set(dados DATA ${M_MODEL_TEST_DATA})
    endif()
    qv_add_gtest(${name}_Modelo_test SEM_JANELA SOURCES ${M_MODEL_TESTS}
      LIBS ${name}_Modelo QV_CasoTestApoio ${M_MODEL_TEST_LIBS} ${dados})
  endif()
  if(M_WINDOW_TESTS)
    set(dados "")
    if(M_WINDOW_TEST_DATA)
      set(dados DATA ${M_WINDOW_TEST_DATA})
    endif()
    qv_add_gtest(${name}_test SOURCES ${M_WINDOW_TESTS}
      LIBS ${name}_Janelas ${M_WINDOW_TEST_LIBS} ${dados})
  endif()

  foreach(registro IN LISTS M_FUZZ)
    qv_add_fuzz(Fuzz${registro} SOURCES fuzz/Fuzz${registro}.cpp LIBS ${name}_Modelo
      CORPUS fuzz/corpus/${registro})
  endforeach()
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
