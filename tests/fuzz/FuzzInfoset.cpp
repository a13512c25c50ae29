// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The info-set file: any bytes as a file that LoadFromFile reads. What it
// promises: the load answers at once; a value is found by its name whatever
// the case of its ASCII letters; a saved set reads back to the same lines,
// and saving what was read back writes the same bytes again.

#include <cstdint>
#include <string>
#include <vector>

#include "Funcao.h"
#include "FuzzApoio.h"
#include "TInfoset.h"

namespace {

std::string Maiusculas(std::string s) {
   for (char& c : s)
      if (c >= 'a' && c <= 'z')
         c = static_cast<char>(c - 'a' + 'A');
   return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   const std::string bytes = fuzz::Texto(dados, n);
   const std::string arq = fuzz::PastaFuzz::Grava("entrada.dat", bytes);
   TInfoset info("/nada/bin/q");
   const bool ok = info.LoadFromFile(arq);
   // Only lines with a pair make records, so at most one per line.
   const size_t linhas = SeparaLinhas(bytes).size();
   QV_PROMESSA(static_cast<size_t>(info.PM_GetCount()) <= linhas);
   QV_PROMESSA(ok == (info.PM_GetCount() > 0));
   if (!ok)
      return 0;

   // Each pair of each line: the last value of a name is found under the
   // name in any case of its ASCII letters.
   int registro = 0;
   for (const std::string& linha : SeparaLinhas(bytes)) {
      std::vector<std::string> campos;
      ExtraiCampos(linha, "=;", &campos);
      if (campos.size() < 2)
         continue;
      QV_PROMESSA(info.SelectLine(registro++));
      for (size_t i = 0; i + 1 < campos.size(); i += 2) {
         std::string ultimo;
         for (size_t j = i; j + 1 < campos.size(); j += 2)
            if (SameTextIC(campos[j], campos[i]))
               ultimo = campos[j + 1];
         std::string v1, v2;
         QV_PROMESSA(info.GetInfo(campos[i], v1) && v1 == ultimo);
         QV_PROMESSA(info.GetInfo(Maiusculas(campos[i]), v2) && v2 == ultimo);
      }
   }
   QV_PROMESSA(registro == info.PM_GetCount());

   // Save, read back, save again: the same bytes.
   const int registros = info.PM_GetCount();
   const std::string salvo1 = fuzz::PastaFuzz::Arquivo("salvo1.dat");
   QV_PROMESSA(info.SaveToFile(salvo1));
   QV_PROMESSA(info.PM_GetCount() == 0);
   QV_PROMESSA(info.LoadFromFile(salvo1));
   QV_PROMESSA(info.PM_GetCount() == registros);
   const std::string salvo2 = fuzz::PastaFuzz::Arquivo("salvo2.dat");
   QV_PROMESSA(info.SaveToFile(salvo2));
   std::string a, b;
   QV_PROMESSA(LeArquivoInteiro(salvo1, a) && LeArquivoInteiro(salvo2, b));
   QV_PROMESSA(a == b);
   return 0;
}
