// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: packs a help page and its pictures into an MHTML web archive.
//    qv_mhtml <root folder> <page.html> <archive.mht>

#include <cstdio>
#include <string>

#include "ArquivoSeguro.h"
#include "Rtl.h"
#include "TPacoteMhtml.h"

int main(int argc, char** argv) {
   if (argc != 4) {
      std::fprintf(stderr, "uso: %s <pasta raiz> <página.html> <arquivo.mht>\n", argv[0]);
      return 2;
   }
   std::string mhtml, erro;
   if (!TPacoteMhtml(argv[1]).Monta(argv[2], mhtml, erro)) {
      std::fprintf(stderr, "%s: %s\n", argv[0], erro.c_str());
      return 1;
   }
   std::string motivo;
   if (!GravaArquivoSeguro(argv[3], mhtml, motivo)) {
      std::fprintf(stderr, "%s: não foi possível gravar %s: %s\n", argv[0], argv[3],
                   motivo.c_str());
      return 1;
   }
   return 0;
}
