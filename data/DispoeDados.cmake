# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the shipped data (data/Dat, data/Estudos) in the build tree without
# ever losing what the program saved there:
#   cmake -DORIGEM=<data folder> -DDESTINO=<build tree> -DREGISTRO=<record folder>
#         -DPASTAS=Dat;Estudos -P DispoeDados.cmake
# REGISTRO keeps each shipped file as it was last laid out. For every shipped
# file:
#   - missing in the build tree: laid out;
#   - the shipped file unchanged since the last lay-out: the build tree's copy
#     stays, whatever the program made of it;
#   - the shipped file changed and the build tree's copy is still the one last
#     laid out: replaced by the new shipped one;
#   - both changed (or a copy from before any record that differs): the build
#     tree's copy stays, the new shipped one goes beside it as "<name>.novo",
#     and a message says so.
# Files that are not shipped (saved study cases) are never touched, and
# nothing is ever deleted.

foreach(v ORIGEM DESTINO REGISTRO PASTAS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "DispoeDados.cmake: ${v} is required")
  endif()
endforeach()

# Whether two files hold the same bytes; a missing file equals none.
function(_qv_iguais a b saida)
  set(${saida} FALSE PARENT_SCOPE)
  if(EXISTS "${a}" AND EXISTS "${b}")
    file(SHA256 "${a}" ha)
    file(SHA256 "${b}" hb)
    if(ha STREQUAL hb)
      set(${saida} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

function(_qv_copia de para)
  get_filename_component(pasta "${para}" DIRECTORY)
  file(MAKE_DIRECTORY "${pasta}")
  file(COPY_FILE "${de}" "${para}")
endfunction()

foreach(pasta IN LISTS PASTAS)
  file(MAKE_DIRECTORY "${DESTINO}/${pasta}")
  file(GLOB_RECURSE itens LIST_DIRECTORIES true RELATIVE "${ORIGEM}" "${ORIGEM}/${pasta}/*")
  list(SORT itens)
  foreach(r IN LISTS itens)
    set(origem "${ORIGEM}/${r}")
    set(destino "${DESTINO}/${r}")
    set(registro "${REGISTRO}/${r}")
    if(IS_DIRECTORY "${origem}")
      file(MAKE_DIRECTORY "${destino}")
      continue()
    endif()
    if(NOT EXISTS "${destino}")
      _qv_copia("${origem}" "${destino}")
      _qv_copia("${origem}" "${registro}")
      continue()
    endif()
    _qv_iguais("${origem}" "${registro}" distribuidoIgual)
    if(distribuidoIgual)
      continue()
    endif()
    _qv_iguais("${destino}" "${registro}" copiaIntacta)
    _qv_iguais("${destino}" "${origem}" copiaAtual)
    if(copiaIntacta)
      _qv_copia("${origem}" "${destino}")
    elseif(NOT copiaAtual)
      _qv_copia("${origem}" "${destino}.novo")
      message(NOTICE
        "Quelvar: ${destino} foi alterado desde a última compilação e a versão distribuída "
        "também mudou. O arquivo alterado foi mantido; a nova versão distribuída está em "
        "${destino}.novo")
    endif()
    _qv_copia("${origem}" "${registro}")
  endforeach()
endforeach()
