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
  QV_Rtl QV_Funcao QV_Fasor QV_Arranjo QV_Geral QV_BDado QV_Cript QV_Help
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
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Estudos/ DESTINATION ${QV_INSTALL_DATADIR}/Estudos
  PATTERN ".keep" EXCLUDE)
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

# ---- the Debian package ---------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelvar)
set(CPACK_PACKAGE_VENDOR "Quelvar")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "exercícios de circuitos trifásicos, componentes simétricas e valores por unidade")
set(CPACK_PACKAGE_DESCRIPTION
  "Programa educacional para estudantes de circuitos trifásicos. Cada exercício sorteia um caso,
confere as respostas digitadas com os valores calculados e mostra o diagrama fasorial. Há um
conversor de componentes de fase, simétricas e de Clarke, e um módulo de redes trifásicas
desequilibradas com um cadastro de arranjos de condutores.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Without the debugging information of a RelWithDebInfo build.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipe do Quelvar <equipe@quelvar.invalid>")
# Depends from the libraries the files link, so that apt brings in Qt 6. The
# private libraries are found in the package's own staging tree, the folder
# dpkg-shlibdeps runs in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REGEX REPLACE "^/" "" QV_PREFIXO_PACOTE "${CPACK_PACKAGING_INSTALL_PREFIX}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${QV_PREFIXO_PACOTE}/${QV_INSTALL_LIBDIR})
# One package of everything installed by default (no test component).
set(CPACK_DEB_COMPONENT_INSTALL OFF)
include(CPack)
