# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, and the Debian package made from it
# (`cpack -G DEB` in the build folder). The layout is the standard one
# (GNUInstallDirs); every path between installed files is relative, so an
# install works from any prefix. Test, benchmark and fuzz programs are never
# installed; the install test's own program is in the component QV_Teste,
# which only that test installs.

set(QV_ID org.quelvar.Quelvar)
set(QV_RECURSOS ${PROJECT_SOURCE_DIR}/app/resources)

# ---- the program and its private libraries ----------------------------------------
set(QV_BIBLIOTECAS
  QV_Rtl QV_Nucleo QV_Funcao QV_Fasor QV_Arranjo QV_Geral QV_BDado QV_Cript QV_Help
  QV_Mod01 QV_Mod02 QV_Mod03 QV_Mod04 QV_Mod05)
set_target_properties(Quelvar PROPERTIES INSTALL_RPATH "$ORIGIN/${QV_LIBS_RELATIVAS}")
# The libraries find each other beside themselves; the help library also loads
# the browser module from its own folder.
set_target_properties(${QV_BIBLIOTECAS} QV_HelpWeb PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS Quelvar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${QV_BIBLIOTECAS} QV_HelpWeb
  LIBRARY DESTINATION ${QV_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${QV_INSTALL_LIBDIR})

# ---- the shipped data, read-only ----------------------------------------------------
# From the sources, never from the build tree, whose copies the program may
# have saved over.
install(FILES ${PROJECT_SOURCE_DIR}/data/Dat/Arranjo.csv DESTINATION ${QV_INSTALL_DATADIR}/Dat)
# The study folders are the student's, made by the program as it needs them:
# only the files shipped in them are installed, never a folder that would be
# empty (the ".keep" placeholders keep the folders in the sources and in the
# runnable build tree).
file(GLOB_RECURSE QV_ARQUIVOS_ESTUDOS LIST_DIRECTORIES false CONFIGURE_DEPENDS
  RELATIVE ${PROJECT_SOURCE_DIR}/data/Estudos ${PROJECT_SOURCE_DIR}/data/Estudos/*)
foreach(arquivo IN LISTS QV_ARQUIVOS_ESTUDOS)
  get_filename_component(nome ${arquivo} NAME)
  get_filename_component(pasta ${arquivo} DIRECTORY)
  if(NOT nome STREQUAL ".keep")
    install(FILES ${PROJECT_SOURCE_DIR}/data/Estudos/${arquivo}
      DESTINATION ${QV_INSTALL_DATADIR}/Estudos/${pasta})
  endif()
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/Help/ DESTINATION ${QV_INSTALL_DATADIR}/Help)

# ---- desktop integration ------------------------------------------------------------
install(FILES ${QV_RECURSOS}/${QV_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QV_RECURSOS}/${QV_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QV_RECURSOS}/icone.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QV_ID}.svg)
# The bitmap sizes are rendered from the same drawing at build time, so they
# never drift from it.
find_program(QV_RSVG rsvg-convert REQUIRED)
set(QV_ICONES)
foreach(n 16 22 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icones/${n}x${n}/${QV_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icones/${n}x${n}
    COMMAND ${QV_RSVG} -w ${n} -h ${n} -o ${png} ${QV_RECURSOS}/icone.svg
    DEPENDS ${QV_RECURSOS}/icone.svg
    COMMENT "Icon ${n}x${n}"
    VERBATIM)
  list(APPEND QV_ICONES ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps)
endforeach()
add_custom_target(QV_Icones ALL DEPENDS ${QV_ICONES})

# ---- the package's documents: licence, changes, manual page ---------------------------
set(QV_EMPACOTAMENTO ${PROJECT_SOURCE_DIR}/packaging)
# The newest entry of the change log and the newest release of the metainfo
# are the project's version: a new version that forgets either stops here.
file(STRINGS ${QV_EMPACOTAMENTO}/changelog QV_MUDANCA LIMIT_COUNT 1)
if(NOT QV_MUDANCA MATCHES "^quelvar \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not version ${PROJECT_VERSION}")
endif()
file(STRINGS ${QV_RECURSOS}/${QV_ID}.metainfo.xml QV_LANCAMENTO REGEX "<release " LIMIT_COUNT 1)
if(NOT QV_LANCAMENTO MATCHES "version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "${QV_ID}.metainfo.xml: the newest release is not version ${PROJECT_VERSION}")
endif()
# The change log and the manual pages go compressed, reproducibly (no name or
# time in the header): the English page in man1, its Portuguese translation
# in the pt_BR folder, where man finds it for a student's locale.
find_program(QV_GZIP gzip REQUIRED)
set(QV_DOCUMENTOS ${CMAKE_BINARY_DIR}/pacote)
configure_file(${QV_EMPACOTAMENTO}/Quelvar.1.in ${CMAKE_CURRENT_BINARY_DIR}/Quelvar.1 @ONLY)
configure_file(${QV_EMPACOTAMENTO}/Quelvar.pt_BR.1.in ${CMAKE_CURRENT_BINARY_DIR}/pt_BR/Quelvar.1 @ONLY)
add_custom_command(
  OUTPUT ${QV_DOCUMENTOS}/changelog.gz ${QV_DOCUMENTOS}/Quelvar.1.gz ${QV_DOCUMENTOS}/pt_BR/Quelvar.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_DOCUMENTOS}/pt_BR
  COMMAND ${CMAKE_COMMAND} -E copy ${QV_EMPACOTAMENTO}/changelog ${CMAKE_CURRENT_BINARY_DIR}/Quelvar.1
          ${QV_DOCUMENTOS}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/pt_BR/Quelvar.1 ${QV_DOCUMENTOS}/pt_BR
  COMMAND ${QV_GZIP} -9nf ${QV_DOCUMENTOS}/changelog ${QV_DOCUMENTOS}/Quelvar.1
          ${QV_DOCUMENTOS}/pt_BR/Quelvar.1
  DEPENDS ${QV_EMPACOTAMENTO}/changelog ${CMAKE_CURRENT_BINARY_DIR}/Quelvar.1
          ${CMAKE_CURRENT_BINARY_DIR}/pt_BR/Quelvar.1
  COMMENT "Change log and manual pages"
  VERBATIM)
add_custom_target(QV_Documentacao ALL
  DEPENDS ${QV_DOCUMENTOS}/changelog.gz ${QV_DOCUMENTOS}/Quelvar.1.gz
          ${QV_DOCUMENTOS}/pt_BR/Quelvar.1.gz)
# The documents' folder is named after the package, as the distribution's tools expect.
set(QV_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/quelvar)
install(FILES ${QV_EMPACOTAMENTO}/copyright ${QV_DOCUMENTOS}/changelog.gz
  DESTINATION ${QV_INSTALL_DOCDIR})
install(FILES ${QV_DOCUMENTOS}/Quelvar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QV_DOCUMENTOS}/pt_BR/Quelvar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/pt_BR/man1)

# ---- the Debian package ---------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelvar)
set(CPACK_PACKAGE_VENDOR "Quelvar")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# In English, as the distribution's package lists are; the program's own
# texts are Portuguese, which the description says.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "exercises on three-phase circuits, symmetrical components and per-unit values")
# Lines of at most 79 characters, as the package tools show them.
set(CPACK_PACKAGE_DESCRIPTION
  "Quelvar is an educational program for students of three-phase circuits.
Each exercise draws a random but consistent case, checks the typed answers
against the computed values and shows the phasor diagram. A converter takes
phase, symmetrical and Clarke components into one another, and a network
module solves unbalanced three-phase networks built from a database of
conductor arrangements. The program's windows and help are in Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Without the debugging information of a RelWithDebInfo build, nor the
# compilers' notes (RemoveSecoes.cmake runs on the staged files).
set(CPACK_STRIP_FILES ON)
set(CPACK_QV_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/RemoveSecoes.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipe do Quelvar <equipe@quelvar.invalid>")
# Depends from the libraries the files link, so that apt brings in Qt 6. The
# private libraries are found in the package's own staging tree, the folder
# dpkg-shlibdeps runs in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads by name at run time, which shlibdeps cannot see: Qt's
# SVG plugins (the logo, the window icon, the tool-bar pictures), the X
# cursor library and the font that stands for the windows' designed ones
# (PreparaAplicacao). shlibdeps adds its own list to this one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libxcursor1, fonts-liberation | fonts-liberation2")
# Qt's own texts (file dialogs, context menus) in Portuguese; the desktop's
# opener, through which the help viewers hand a page to the browser (a
# screen reader reads it there as a document) and web links leave the viewer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "firefox-esr | chromium | www-browser")
string(REGEX REPLACE "^/" "" QV_PREFIXO_PACOTE "${CPACK_PACKAGING_INSTALL_PREFIX}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${QV_PREFIXO_PACOTE}/${QV_INSTALL_LIBDIR})
# One package of everything installed by default (no test component).
set(CPACK_DEB_COMPONENT_INSTALL OFF)
include(CPack)
