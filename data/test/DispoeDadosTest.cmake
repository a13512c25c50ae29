# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the lay-out of the shipped data on a small fixture:
#   cmake -DSCRIPT=<DispoeDados.cmake> -DPASTA=<scratch folder> -P DispoeDadosTest.cmake
# Each file of the fixture is one case of the rule; three lay-outs in a row
# cover the first one, a later one after changes on both sides, and one after
# nothing changed.

set(dist "${PASTA}/dist")
set(build "${PASTA}/build")
set(registro "${PASTA}/build/.registro")
file(REMOVE_RECURSE "${PASTA}")

function(escreve caminho texto)
  file(WRITE "${caminho}" "${texto}")
endfunction()

function(espera caminho texto)
  if(NOT EXISTS "${caminho}")
    message(SEND_ERROR "${ETAPA}: ${caminho} is missing")
    return()
  endif()
  file(READ "${caminho}" lido)
  if(NOT lido STREQUAL texto)
    message(SEND_ERROR "${ETAPA}: ${caminho} holds \"${lido}\", expected \"${texto}\"")
  endif()
endfunction()

function(ausente caminho)
  if(EXISTS "${caminho}")
    message(SEND_ERROR "${ETAPA}: ${caminho} should not exist")
  endif()
endfunction()

# Runs the lay-out; the build output it printed goes into SAIDA.
function(dispoe)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DORIGEM=${dist} -DDESTINO=${build} -DREGISTRO=${registro}
            "-DPASTAS=Dat;Estudos" -P ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ETAPA}: the lay-out failed (${rc}): ${out}${err}")
  endif()
  set(SAIDA "${out}${err}" PARENT_SCOPE)
endfunction()

# Whether the output names the file in a message, once.
function(avisa texto arquivo)
  string(FIND "${texto}" "${build}/Dat/${arquivo} foi alterado" p)
  if(p EQUAL -1)
    message(SEND_ERROR "${ETAPA}: no message about ${arquivo} in:\n${texto}")
  endif()
endfunction()

function(sem_aviso texto)
  string(FIND "${texto}" "Quelvar:" p)
  if(NOT p EQUAL -1)
    message(SEND_ERROR "${ETAPA}: unexpected message:\n${texto}")
  endif()
endfunction()

# The shipped data: each file one case.
foreach(nome intocado distribuido usuario ambos antigo igual)
  escreve("${dist}/Dat/${nome}.csv" "a")
endforeach()
escreve("${dist}/Estudos/Sub/.keep" "")
file(MAKE_DIRECTORY "${dist}/Estudos/Vazia")
# A build tree laid out before any record was kept: one copy the program
# changed, one as shipped.
escreve("${build}/Dat/antigo.csv" "u")
escreve("${build}/Dat/igual.csv" "a")

set(ETAPA "first lay-out")
dispoe()
foreach(nome intocado distribuido usuario ambos igual)
  espera("${build}/Dat/${nome}.csv" "a")
  ausente("${build}/Dat/${nome}.csv.novo")
endforeach()
espera("${build}/Dat/antigo.csv" "u")
espera("${build}/Dat/antigo.csv.novo" "a")
avisa("${SAIDA}" "antigo.csv")
string(FIND "${SAIDA}" "igual.csv" p)
if(NOT p EQUAL -1)
  message(SEND_ERROR "${ETAPA}: a copy equal to the shipped file was reported")
endif()
espera("${build}/Estudos/Sub/.keep" "")
if(NOT IS_DIRECTORY "${build}/Estudos/Vazia")
  message(SEND_ERROR "${ETAPA}: the empty study folder was not made")
endif()

# The shipped side changes two files, the program saves over two and saves a
# study case of its own.
escreve("${dist}/Dat/distribuido.csv" "b")
escreve("${dist}/Dat/ambos.csv" "b")
escreve("${build}/Dat/usuario.csv" "u")
escreve("${build}/Dat/ambos.csv" "u")
escreve("${build}/Estudos/Sub/salvo.dat" "caso")

set(ETAPA "second lay-out")
dispoe()
espera("${build}/Dat/intocado.csv" "a")
espera("${build}/Dat/distribuido.csv" "b")
espera("${build}/Dat/usuario.csv" "u")
espera("${build}/Dat/ambos.csv" "u")
espera("${build}/Dat/ambos.csv.novo" "b")
foreach(nome intocado distribuido usuario)
  ausente("${build}/Dat/${nome}.csv.novo")
endforeach()
avisa("${SAIDA}" "ambos.csv")
foreach(nome intocado distribuido usuario)
  string(FIND "${SAIDA}" "${nome}.csv" p)
  if(NOT p EQUAL -1)
    message(SEND_ERROR "${ETAPA}: ${nome}.csv was reported:\n${SAIDA}")
  endif()
endforeach()
espera("${build}/Estudos/Sub/salvo.dat" "caso")

set(ETAPA "lay-out with nothing changed")
dispoe()
sem_aviso("${SAIDA}")
espera("${build}/Dat/ambos.csv" "u")
espera("${build}/Dat/ambos.csv.novo" "b")
espera("${build}/Dat/usuario.csv" "u")
espera("${build}/Dat/distribuido.csv" "b")
espera("${build}/Estudos/Sub/salvo.dat" "caso")

# A shipped file the student deleted from the build tree comes back.
file(REMOVE "${build}/Dat/intocado.csv")
set(ETAPA "lay-out after a deletion")
dispoe()
espera("${build}/Dat/intocado.csv" "a")
