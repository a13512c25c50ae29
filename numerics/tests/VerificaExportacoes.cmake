# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DNM=<nm> -DLIBS=<a|b> -DMODULOS=<c|d> -P VerificaExportacoes.cmake
# Fails when a library's dynamic symbol table defines a symbol of the numerics
# unit. LIBS must exist; MODULOS not yet built are skipped.

set(QV_PADRAO_NUMERICS
  "g_fmt_|g_round_|g_toler_pu|VTMatriz|TMatriz|NewObjMatrizC|VTTempoCPU|ArgGrau|IsComplexZero|RoundZero| Abs\\(| Arg\\(| Alfa2?\\(| Cum\\(| Czero\\(|ComplexToStr\\([^)]*complex|ComplexPolarToStr\\([^)]*complex")

function(verifica lib obrigatoria)
  if(NOT EXISTS "${lib}")
    if(obrigatoria)
      message(FATAL_ERROR "missing library ${lib}")
    endif()
    message(STATUS "not built, skipped: ${lib}")
    return()
  endif()
  execute_process(COMMAND ${NM} -D --defined-only -C "${lib}"
    OUTPUT_VARIABLE saida ERROR_VARIABLE erro RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${lib}: ${erro}")
  endif()
  string(REPLACE "\n" ";" linhas "${saida}")
  set(achados "")
  foreach(linha IN LISTS linhas)
    if(linha MATCHES "${QV_PADRAO_NUMERICS}")
      string(APPEND achados "\n  ${linha}")
    endif()
  endforeach()
  if(achados)
    message(FATAL_ERROR "${lib} exports numerics symbols:${achados}")
  endif()
  message(STATUS "clean: ${lib}")
  set(saida_verificada "${saida}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" libs "${LIBS}")
foreach(lib IN LISTS libs)
  if(lib)
    verifica("${lib}" TRUE)
    # The probes export exactly their entry point: an empty listing would
    # mean the check looked at nothing.
    if(NOT saida_verificada MATCHES "SondaNumerics[AB]\\(\\)")
      message(FATAL_ERROR "no probe entry point in the symbols of ${lib}")
    endif()
  endif()
endforeach()

string(REPLACE "|" ";" modulos "${MODULOS}")
foreach(lib IN LISTS modulos)
  if(lib)
    verifica("${lib}" FALSE)
  endif()
endforeach()
