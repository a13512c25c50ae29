# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPROGRAMA=<test program> -P VerificaSemTela.cmake
# Fails when the program, through any library it loads, would load Qt's
# widget or GUI library: a model and its tests run with no screen at all.
execute_process(COMMAND ldd ${PROGRAMA} OUTPUT_VARIABLE bibliotecas RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAMA} failed (${estado})")
endif()
string(REGEX MATCHALL "libQt6(Widgets|Gui)[^ ]*" tela "${bibliotecas}")
if(tela)
  list(REMOVE_DUPLICATES tela)
  message(FATAL_ERROR "${PROGRAMA} loads ${tela}")
endif()
message(STATUS "${PROGRAMA}: no widget or GUI library")
