# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The help documents of the runnable tree: each page of data/help/<set>/ is
# packed with its pictures into a web archive (qv_mhtml) and scrambled with
# the library's built-in key (qv_cripta) into Help/<set>/<document name>.
# The document names are the viewers' list entries: "__" reads ": ", "_" a
# blank, and names holding "Apresentação" come first.

set(QV_AJUDA_FONTES ${PROJECT_SOURCE_DIR}/data/help)
file(GLOB_RECURSE QV_AJUDA_ARQUIVOS CONFIGURE_DEPENDS ${QV_AJUDA_FONTES}/*)
set(QV_AJUDA_SAIDAS)

# qv_conjunto_ajuda(<set> <page> <document name> [<page> <document name> ...])
function(qv_conjunto_ajuda conjunto)
  set(destino ${CMAKE_BINARY_DIR}/Help/${conjunto})
  set(mht ${CMAKE_CURRENT_BINARY_DIR}/mht/${conjunto})
  set(comandos
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${destino} ${mht}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${destino} ${mht})
  set(saidas)
  list(LENGTH ARGN n)
  math(EXPR ultimo "${n} - 1")
  foreach(i RANGE 0 ${ultimo} 2)
    math(EXPR j "${i} + 1")
    list(GET ARGN ${i} pagina)
    list(GET ARGN ${j} nome)
    list(APPEND comandos
      COMMAND qv_mhtml ${QV_AJUDA_FONTES} ${QV_AJUDA_FONTES}/${conjunto}/${pagina} ${mht}/${nome}.mht
      COMMAND qv_cripta ${mht}/${nome}.mht ${destino}/${nome})
    list(APPEND saidas ${destino}/${nome})
  endforeach()
  add_custom_command(OUTPUT ${saidas}
    ${comandos}
    DEPENDS ${QV_AJUDA_ARQUIVOS} qv_mhtml qv_cripta QV_Cript
    COMMENT "Help documents: ${conjunto}"
    VERBATIM)
  set(QV_AJUDA_SAIDAS ${QV_AJUDA_SAIDAS} ${saidas} PARENT_SCOPE)
endfunction()

# Document names are unique across the sets: the viewers other than the
# manual name their temporary files after the document alone.
qv_conjunto_ajuda(Livro
  apresentacao.html    "Apresentação_do_Livro.qvd"
  trifasicos.html      "Parte_1__Circuitos_Trifásicos.qvd"
  componentes.html     "Parte_2__Componentes_Simétricas.qvd"
  pu.html              "Parte_3__Valores_Por_Unidade.qvd")
qv_conjunto_ajuda(Autores
  autoria.html         "Apresentação_dos_Autores.qvd")
qv_conjunto_ajuda(Manual
  apresentacao.html    "Apresentação.qvd"
  modulo1.html         "Módulo_1__Trifásicos_Equilibrados.qvd"
  modulo2.html         "Módulo_2__Componentes_Simétricas.qvd"
  modulo3.html         "Módulo_3__Valores_Por_Unidade.qvd"
  modulo4.html         "Módulo_4__Conversão_de_Componentes.qvd"
  modulo5.html         "Módulo_5__Trifásicos_Desequilibrados.qvd"
  respostas.html       "Recursos__Respostas_e_Cores.qvd"
  fasores.html         "Recursos__Janela_de_Fasores.qvd"
  casos.html           "Recursos__Casos_de_Estudo.qvd")
qv_conjunto_ajuda(Programa
  quelvar.html         "Quelvar.qvd")

add_custom_target(QV_HelpDocumentos ALL DEPENDS ${QV_AJUDA_SAIDAS})
