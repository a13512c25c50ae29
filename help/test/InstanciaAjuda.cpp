// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second program on the same "Tmp" folder, for the tests of the help's
// pages: it takes its own folder there, restores one page into it as a
// viewer would, says where, and waits. On a line "sair" (or the end of its
// input) it removes its page, as a closed viewer does, and ends normally:
// its pages' owner goes, and their folder with it. A test that kills it
// instead leaves what a crash leaves.
//
//    QV_Help_instancia <pasta Tmp> <nome da página> <conteúdo>

#include <cstdio>
#include <iostream>
#include <string>

#include "ArquivoSeguro.h"
#include "Rtl.h"
#include "TArquivosTmp.h"

int main(int argc, char** argv) {
   if (argc != 4)
      return 2;
   TArquivosTmp paginas;
   const std::string pasta = paginas.PastaInstancia(argv[1]);
   if (pasta.empty())
      return 1;
   const std::string pagina = pasta + "/" + argv[2];
   if (!GravaArquivoSeguro(pagina, argv[3]))
      return 1;
   std::cout << pagina << std::endl;
   std::string linha;
   while (std::getline(std::cin, linha) && linha != "sair") {
   }
   std::remove(pagina.c_str());
   return 0;
}
