# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files, after they are installed and stripped and
# before they are packed: removes from every program and library the
# sections that only tell which compiler made them (.comment, .note), as a
# distribution's own packages do.
file(GLOB_RECURSE QV_ARQUIVOS LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(arquivo IN LISTS QV_ARQUIVOS)
  if(IS_SYMLINK "${arquivo}")
    continue()
  endif()
  file(READ "${arquivo}" QV_MAGICO LIMIT 4 HEX)
  if(QV_MAGICO STREQUAL "7f454c46")
    execute_process(
      COMMAND "${CPACK_QV_OBJCOPY}" --remove-section=.comment --remove-section=.note "${arquivo}"
      RESULT_VARIABLE QV_RESULTADO)
    if(NOT QV_RESULTADO EQUAL 0)
      message(FATAL_ERROR "objcopy could not clean ${arquivo}")
    endif()
  endif()
endforeach()
