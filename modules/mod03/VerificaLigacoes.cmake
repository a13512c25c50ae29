# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DREADELF=<readelf> -DNM=<nm> -DLIB=<library> [-DESPERA_FASOR=ON] -P VerificaLigacoes.cmake
# Fails when the module library needs the phasor library or leaves the angle
# folding of the function library to be bound: module 3 draws no phasors and
# judges angles unfolded. ESPERA_FASOR turns the check round for a library
# that does both (module 1's), to show that the check sees them.

foreach(var READELF NM LIB)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()
if(NOT EXISTS "${LIB}")
  message(FATAL_ERROR "missing library ${LIB}")
endif()

execute_process(COMMAND ${READELF} -d "${LIB}"
  OUTPUT_VARIABLE dinamica ERROR_VARIABLE erro RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} failed on ${LIB}: ${erro}")
endif()
# The listing must hold what the library does need, or the check looked at nothing.
if(NOT dinamica MATCHES "NEEDED[^\n]*libQV_Funcao")
  message(FATAL_ERROR "no NEEDED entry for QV_Funcao in ${LIB}:\n${dinamica}")
endif()
set(fasor OFF)
if(dinamica MATCHES "NEEDED[^\n]*libQV_Fasor")
  set(fasor ON)
endif()

execute_process(COMMAND ${NM} -D --undefined-only -C "${LIB}"
  OUTPUT_VARIABLE indefinidos ERROR_VARIABLE erro RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIB}: ${erro}")
endif()
if(NOT indefinidos MATCHES "DoubleToStr")
  message(FATAL_ERROR "no undefined DoubleToStr in ${LIB}: the listing looks empty")
endif()
set(angulo OFF)
if(indefinidos MATCHES "Angulo180")
  set(angulo ON)
endif()

if(ESPERA_FASOR)
  if(NOT fasor OR NOT angulo)
    message(FATAL_ERROR "${LIB}: QV_Fasor needed ${fasor}, Angulo180 bound ${angulo}; both expected")
  endif()
  message(STATUS "both seen in ${LIB}")
else()
  if(fasor)
    message(FATAL_ERROR "${LIB} needs QV_Fasor")
  endif()
  if(angulo)
    message(FATAL_ERROR "${LIB} calls Angulo180")
  endif()
  message(STATUS "clean: ${LIB}")
endif()
