// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrangement database: any bytes as "Dat/Arranjo.csv", read into an
// arrangement list, saved and read back. What it promises: reading answers
// at once with finite values only; a file read without a report holds every
// data line as an arrangement; a saved list reads back as the same
// arrangements, each value as "%9.8f" writes it; saving that list again
// writes the same bytes.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Arranjo.h"
#include "FuzzApoio.h"
#include "Nucleo.h"
#include "Rtl.h"
#include "TApl.h"
#include "TBDado.h"
#include "TInfosetTeste.h"

namespace {

int numAvisos = 0;

// The database without a screen: its messages are counted, not shown.
VTBDado* NovoBDado(VTApl* apl) {
   return NewObjBDado(apl, [](const std::string&) { ++numAvisos; });
}

struct Banco {
   std::unique_ptr<VTApl> apl;
   VTArranjos* arranjos = nullptr;

   Banco() : apl(NewObjApl(nullptr, nullptr)) {
      apl->Add(new TInfosetTeste(fuzz::PastaFuzz::Caminho()));
      apl->Add(arranjos = DLL_NewObjArranjos());
   }
   bool Le() {
      std::unique_ptr<VTBDado> bdado(NovoBDado(apl.get()));
      return bdado->LeArranjos();
   }
   bool Grava() {
      std::unique_ptr<VTBDado> bdado(NovoBDado(apl.get()));
      return bdado->GravaArranjos();
   }
   std::vector<VTArranjo*>& Lista() { return *arranjos->PM_GetLista(); }
};

double Gravado(double v) {
   double lido = 0.0;
   QV_PROMESSA(StrToDouble(DoubleToStr("%9.8f", v, '.'), lido));
   return lido;
}

std::string Gravavel(std::string t) {
   for (char& c : t) {
      if (c == ';')
         c = ',';
      if (c == '\r' || c == '\n')
         c = ' ';
   }
   return Trim(t);
}

void ConfereReleitura(const VTArranjo& antes, const VTArranjo& depois) {
   QV_PROMESSA(depois.TipoRede == Gravavel(antes.TipoRede));
   QV_PROMESSA(depois.ClasseTensao == Gravavel(antes.ClasseTensao));
   QV_PROMESSA(depois.TipoCondutor == Gravavel(antes.TipoCondutor));
   QV_PROMESSA(depois.Bitola == Gravavel(antes.Bitola));
   QV_PROMESSA(depois.Configuracao == Gravavel(antes.Configuracao));
   QV_PROMESSA(depois.Transposicao == antes.Transposicao);
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         QV_PROMESSA(depois.R[i][j] == Gravado(antes.R[i][j]));
         QV_PROMESSA(depois.X[i][j] == Gravado(antes.X[i][j]));
      }
   }
}

// The lines after the header as the reader counts them: a UTF-8 mark at
// the start skipped, CR LF, LF and CR ending a line, a last line without an
// end counted.
size_t LinhasDeDados(const std::string& bytes) {
   size_t i = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
   size_t linhas = 0;
   while (i < bytes.size()) {
      const size_t fim = bytes.find_first_of("\r\n", i);
      ++linhas;
      if (fim == std::string::npos)
         break;
      i = fim + (bytes.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
   }
   return linhas > 0 ? linhas - 1 : 0;
}

std::string Arquivo() {
   std::string s;
   LeArquivoInteiro(fuzz::PastaFuzz::Arquivo("Dat/Arranjo.csv"), s);
   return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   const std::string bytes = fuzz::Texto(dados, n);
   fuzz::PastaFuzz::Grava("Dat/Arranjo.csv", bytes);
   Banco lido;
   numAvisos = 0;
   const bool inteiro = lido.Le();
   QV_PROMESSA(inteiro == lido.arranjos->DanoLeitura.empty());
   if (numAvisos == 0)
      QV_PROMESSA(inteiro && lido.Lista().size() == LinhasDeDados(bytes));
   if (!inteiro)
      return 0;
   for (const VTArranjo* a : lido.Lista()) {
      QV_PROMESSA(a != nullptr);
      for (int i = 0; i < 3; ++i)
         for (int j = 0; j < 3; ++j)
            QV_PROMESSA(std::isfinite(a->R[i][j]) && std::isfinite(a->X[i][j]));
   }

   // A list the table file cannot hold (a line beyond its length) is not
   // saved, and the file that was there stays.
   if (!lido.Grava()) {
      QV_PROMESSA(Arquivo() == bytes);
      return 0;
   }
   const std::string salvo = Arquivo();
   Banco relido;
   QV_PROMESSA(relido.Le());
   QV_PROMESSA(relido.Lista().size() == lido.Lista().size());
   for (size_t k = 0; k < lido.Lista().size(); ++k)
      ConfereReleitura(*lido.Lista()[k], *relido.Lista()[k]);
   QV_PROMESSA(relido.Grava());
   QV_PROMESSA(Arquivo() == salvo);
   return 0;
}
