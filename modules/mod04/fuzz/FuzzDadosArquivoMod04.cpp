// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's study-case record, read through DadosArquivoMod04. What
// the reader promises: a shorter record or one with a value that is not a
// finite number is refused and leaves the data as they were; an accepted one
// holds finite sequence and matrix values, shows those of the sections
// switched on in both display forms as texts no wider than the edits' 14
// characters (never "---"), and saves back the same bytes in every field,
// with blanks in the gaps (bytes 10, 11 and 36 to 39). The converter's case
// takes the records the data take, and leaves itself as it was on the others.

#include <cmath>
#include <cstdint>

#include "DadosArquivoMod04.h"
#include "FuzzApoio.h"
#include "TCasoConversao.h"
#include "TConversor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   if (n < DadosArquivoMod04::Tamanho)
      return 0;
   const TRegistroCaso registro = fuzz::Registro(dados, DadosArquivoMod04::Tamanho);
   DadosArquivoMod04 d;
   d.formaSeqD = 7;
   d.seq[1] = {1.5, -2.0};
   const std::string antes = d.MontaRegistro().Bytes();
   TCasoConversao caso;
   caso.origem[0] = "1.5";
   const TCasoConversao::Textos textosAntes = caso.origem;
   const bool aceito = d.LeRegistro(registro);
   QV_PROMESSA(caso.LeRegistro(registro) == aceito);
   if (!aceito) {
      QV_PROMESSA(d.MontaRegistro().Bytes() == antes);
      QV_PROMESSA(caso.origem == textosAntes && caso.sequencia && !caso.matriz);
      return 0;
   }
   for (int i = 0; i < 3; ++i) {
      QV_PROMESSA(fuzz::Finito(d.seq[i]));
      for (int j = 0; j < 3; ++j)
         QV_PROMESSA(fuzz::Finito(d.mat[i][j]));
   }
   TConversor conversor;
   const auto mostra = [&conversor](std::complex<double> v) {
      for (int forma : {TConversor::Polar, TConversor::Retangular}) {
         const auto [a, b] = conversor.EscrevePar(v, forma);
         QV_PROMESSA(a != TConversor::TextoSemValor && a.size() <= 14 && b.size() <= 14);
      }
   };
   for (int i = 0; i < 3; ++i) {
      if (d.sequencia != 0)
         mostra(d.seq[i]);
      for (int j = 0; j < 3 && d.matriz != 0; ++j)
         mostra(d.mat[i][j]);
   }
   QV_PROMESSA(fuzz::MesmosCampos(registro, d.MontaRegistro(), DadosArquivoMod04::Campos));
   // A record shorter than the converter's is refused.
   TRegistroCaso curto(DadosArquivoMod04::Tamanho - 4);
   QV_PROMESSA(!d.LeRegistro(curto));
   return 0;
}
