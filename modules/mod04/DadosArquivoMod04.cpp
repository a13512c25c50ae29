// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DadosArquivoMod04.h"

#include "TConversor.h"

// The module and submodule numbers take offsets 0 and 4, ahead of the Campos table, which starts
// at 8.
TRegistroCaso DadosArquivoMod04::MontaRegistro() const {
   TRegistroCaso r(Tamanho);
   GravaNumeros(r, NumModulo, NumSubmodulo);
   // The values are listed in the same order as the entries of Campos.
   GravaCampos<Campos>(r, sequencia, matriz, formaSeqD, formaSeqR, formaMatD, formaMatR, compD,
                       compR, seq, mat);
   return r;
}

bool DadosArquivoMod04::LeRegistro(const TRegistroCaso& r) {
   // A longer record still passes, and only its first Tamanho bytes are read; one NaN or infinity
   // anywhere in the complex fields refuses the whole record.
   if (r.Tamanho() < Tamanho || !DoublesFinitos(r, Campos))
      return false;
   // Fields are read into a local copy, so a refused record leaves *this as it was.
   DadosArquivoMod04 d;
   d.NumModulo = r.NumModulo();
   d.NumSubmodulo = r.NumSubmodulo();
   LeCampos<Campos>(r, d.sequencia, d.matriz, d.formaSeqD, d.formaSeqR, d.formaMatD, d.formaMatR,
                    d.compD, d.compR, d.seq, d.mat);
   // Only the sections switched on reach the screen.
   if (!TConversor::CasoCabe(d.sequencia != 0 ? d.seq : nullptr, d.matriz != 0 ? d.mat : nullptr))
      return false;
   *this = d;
   // The copy is assigned only after every check has passed.
   return true;
}
