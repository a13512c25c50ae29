// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the scrambled document of a text file with the library's
// built-in key, so that the help viewers of the same build can restore it.
//    qv_cripta <source> <target>

#include <cstdio>
#include <memory>

#include "Cript.h"

int main(int argc, char** argv) {
   if (argc != 3) {
      std::fprintf(stderr, "uso: %s <arquivo de origem> <documento de destino>\n", argv[0]);
      return 2;
   }
   std::unique_ptr<VTCript> cript(DLL_NewObjCript(nullptr));
   if (!cript || !cript->DoFile(argv[1], argv[2])) {
      std::fprintf(stderr, "%s: não foi possível gerar %s a partir de %s\n", argv[0], argv[2],
                   argv[1]);
      return 1;
   }
   return 0;
}
