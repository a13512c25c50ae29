// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The document decoder: any bytes as a scrambled document that UndoFile
// restores, and the same bytes as a plain document that DoFile scrambles.
// What it promises: both answer at once; a scrambled document is lines of
// capital hexadecimal digits, each ending in a line feed, that restore to
// exactly the bytes that were scrambled; what a restore gives scrambles and
// restores to itself again.

#include <cstdint>
#include <memory>
#include <string>

#include "Cript.h"
#include "FuzzApoio.h"

namespace {

std::string Le(const std::string& path) {
   std::string s;
   QV_PROMESSA(LeArquivoInteiro(path, s));
   return s;
}

bool SoLinhasHexa(const std::string& s) {
   bool inicioLinha = true;
   for (char c : s) {
      if (c == '\n') {
         // No empty line: each line holds at least one byte's two digits.
         if (inicioLinha)
            return false;
         inicioLinha = true;
         continue;
      }
      if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
         return false;
      inicioLinha = false;
   }
   return s.empty() || s.back() == '\n';
}

// Scrambles the file origem and restores it: the same bytes come back.
void IdaEVolta(VTCript& cript, const std::string& origem) {
   const std::string hexa = fuzz::PastaFuzz::Arquivo("ida.hex");
   const std::string volta = fuzz::PastaFuzz::Arquivo("volta.txt");
   QV_PROMESSA(cript.DoFile(origem, hexa));
   const std::string h = Le(hexa);
   QV_PROMESSA(SoLinhasHexa(h));
   QV_PROMESSA(cript.UndoFile(hexa, volta));
   QV_PROMESSA(Le(volta) == Le(origem));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   static std::unique_ptr<VTCript> cript(DLL_NewObjCript(nullptr));
   QV_PROMESSA(cript != nullptr);
   const std::string bytes = fuzz::Texto(dados, n);
   const std::string entrada = fuzz::PastaFuzz::Grava("entrada", bytes);

   // The bytes as a plain document.
   IdaEVolta(*cript, entrada);

   // The bytes as a scrambled document: restored, or refused.
   const std::string restaurado = fuzz::PastaFuzz::Arquivo("restaurado.txt");
   if (cript->UndoFile(entrada, restaurado)) {
      const std::string r = Le(restaurado);
      // Two digits give one byte: never more bytes than half the text.
      QV_PROMESSA(r.size() <= bytes.size() / 2);
      IdaEVolta(*cript, restaurado);
   }
   return 0;
}
