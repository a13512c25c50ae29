// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The network window's study-case record, read through DadosArquivoMod05.
// What the reader promises: a shorter record, one with a value that is not a
// finite number or one with a choice the window could never have saved is
// refused and leaves the data as they were; an accepted one holds finite
// values and choices in range, the voltage and the load no wider than the
// window's edits show them (11 and 12 characters, the angle 7), and saves
// back the same bytes in every field, with blanks in the gaps (bytes 20 to
// 23 and 36 to 39).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "DadosArquivoMod05.h"
#include "FuzzApoio.h"

namespace {
// The length of a value's text with a display format.
size_t Largura(const char* formato, double valor) {
   return static_cast<size_t>(std::snprintf(nullptr, 0, formato, valor));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   if (n < DadosArquivoMod05::Tamanho)
      return 0;
   const TRegistroCaso registro = fuzz::Registro(dados, DadosArquivoMod05::Tamanho);
   DadosArquivoMod05 d;
   d.ligacaoCarga = 1;
   d.faseBobina[2] = 2;
   d.zCarga[3] = {0.5, -1.0};
   const std::string antes = d.MontaRegistro().Bytes();
   if (!d.LeRegistro(registro)) {
      QV_PROMESSA(d.MontaRegistro().Bytes() == antes);
      return 0;
   }
   QV_PROMESSA(d.Valido());
   QV_PROMESSA(std::isfinite(d.vanMod) && std::isfinite(d.vanFas));
   QV_PROMESSA(Largura("%10.3f", d.vanMod) <= 11 && Largura("%7.2f", d.vanFas) <= 7);
   for (const auto& z : d.zCarga)
      QV_PROMESSA(fuzz::Finito(z) && Largura("%8.5f", z.real()) <= 12 &&
                  Largura("%8.5f", z.imag()) <= 12);
   for (const auto& linha : d.zRede) {
      for (const auto& z : linha)
         QV_PROMESSA(fuzz::Finito(z));
   }
   QV_PROMESSA(d.seqFase >= 0 && d.seqFase <= 1 && d.ligacaoCarga >= 0 && d.ligacaoCarga <= 2 &&
               d.numTrechos >= 0);
   for (int k = 0; k < 2; ++k)
      QV_PROMESSA(d.faseBobina[k] >= 0 && d.faseBobina[k] <= 2);
   QV_PROMESSA(fuzz::MesmosCampos(registro, d.MontaRegistro(), DadosArquivoMod05::Campos));
   // A record shorter than the network's is refused.
   QV_PROMESSA(!d.LeRegistro(TRegistroCaso(DadosArquivoMod05::Tamanho - 4)));
   return 0;
}
