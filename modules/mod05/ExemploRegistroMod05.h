// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network window's record that the record's and the network's tests
// share: an inverse sequence, a delta with W1 on C and W2 on A, three
// sections, and values that tell every field apart.

#include "DadosArquivoMod05.h"

namespace mod05_teste {

inline DadosArquivoMod05 ExemploRegistro() {
   DadosArquivoMod05 d;
   d.seqFase = 1;
   d.ligacaoCarga = static_cast<int32_t>(TLigacaoCarga::Triangulo);
   d.numTrechos = 3;
   d.faseBobina[0] = 2;
   d.faseBobina[1] = 0;
   d.faseBobina[2] = -1;
   d.vanMod = 7967.434;
   d.vanFas = 30.0;
   d.zCarga[0] = {10.0, 5.0};
   d.zCarga[2] = {-1.5, 2.25};
   d.zCarga[3] = {0.5, 0.0};
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         d.zRede[i][j] = {0.125 * (3 * i + j + 1), -0.5 * (i + j)};
   }
   return d;
}

}  // namespace mod05_teste
