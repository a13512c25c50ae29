// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table file: any bytes as a semicolon-separated file read through
// TArqCsv. What it promises: reading ends (at most one record per line),
// every record has as many fields as the header, the damage names a
// line exactly when it counts one, FieldByName finds
// the first column of a name whatever its letter case, a second pass reads
// the same records, and the names and records written back read back the
// same whenever every line could be written and the first name does not
// begin like a byte-order mark.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzApoio.h"
#include "TArqCsv.h"

namespace {

struct Tabela {
   std::vector<std::string> nomes;
   std::vector<std::vector<std::string>> registros;
   bool operator==(const Tabela&) const = default;
};

Tabela Le(TArqCsv& csv, size_t limite) {
   Tabela t;
   t.nomes = *csv.GetFieldNames();
   for (std::vector<std::string>* r = csv.GetFirst(); r; r = csv.GetNext()) {
      QV_PROMESSA(!csv.Eof());
      QV_PROMESSA(r->size() == t.nomes.size());
      t.registros.push_back(*r);
      QV_PROMESSA(t.registros.size() <= limite);
      for (size_t i = 0; i < t.nomes.size(); ++i) {
         size_t primeira = 0;
         while (!SameTextIC(t.nomes[primeira], t.nomes[i]))
            ++primeira;
         QV_PROMESSA(csv.FieldByName(t.nomes[i]) == (*r)[primeira]);
         QV_PROMESSA(csv.FieldByIndex(static_cast<int>(i)) == (*r)[i]);
      }
      QV_PROMESSA(csv.FieldByIndex(-1).empty());
      QV_PROMESSA(csv.FieldByIndex(static_cast<int>(t.nomes.size())).empty());
   }
   QV_PROMESSA(csv.Eof());
   QV_PROMESSA(csv.GetNext() == nullptr);
   QV_PROMESSA(csv.Dano().numLinhas >= 0 && (csv.Dano().numLinhas == 0) == (csv.Dano().linha == 0));
   return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   const std::string bytes = fuzz::Texto(dados, n);
   const std::string arq = fuzz::PastaFuzz::Grava("tabela.csv", bytes);
   // Each record comes from a line or a piece of one: never more than the bytes.
   const size_t limite = n + 1;
   TArqCsv csv;
   if (!csv.Open(arq, VTArqCsv::modoLeitura))
      return 0;
   const Tabela lida = Le(csv, limite);
   QV_PROMESSA(Le(csv, limite) == lida);
   csv.Close();
   if (lida.nomes.empty())
      return 0;
   // A file that begins with a byte-order mark is read as marked text: a
   // first name that begins like one cannot be written back as a name.
   const std::string& primeiro = lida.nomes.front();
   for (const char* marca : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
      if (primeiro.starts_with(marca))
         return 0;
   }

   const std::string copia = fuzz::PastaFuzz::Arquivo("copia.csv");
   QV_PROMESSA(csv.Open(copia, VTArqCsv::modoEscrita));
   bool escreveu = csv.SetFieldNames(&lida.nomes);
   for (const auto& r : lida.registros)
      escreveu = escreveu && csv.SetNext(&r);
   csv.Close();
   if (!escreveu)
      return 0;
   QV_PROMESSA(csv.Open(copia, VTArqCsv::modoLeitura));
   QV_PROMESSA(Le(csv, limite) == lida);
   return 0;
}
