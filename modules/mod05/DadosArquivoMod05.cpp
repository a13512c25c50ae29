// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DadosArquivoMod05.h"

#include "FormatoValor.h"
#include "Globais.h"

namespace {
// True for a coil on phase 0, 1 or 2; W3's -1 (two wattmeters) fails here, so Valido checks W3
// apart from W1 and W2.
bool FaseDeCorrente(int32_t fase) {
   return fase >= 0 && fase <= 2;
}

// Compares the raw code read from the record with the enum's value, so any other int32, such as
// four blank bytes, matches no connection.
bool CodigoDe(int32_t codigo, TLigacaoCarga ligacao) {
   return codigo == static_cast<int32_t>(ligacao);
}
}  // namespace

// Starts from a blank record of Tamanho bytes, so the gaps between fields stay blank, then writes
// the two numbers and each field at its offset in Campos.
TRegistroCaso DadosArquivoMod05::MontaRegistro() const {
   TRegistroCaso r(Tamanho);
   GravaNumeros(r, NumModulo, NumSubmodulo);
   GravaCampos<Campos>(r, seqFase, ligacaoCarga, numTrechos, faseBobina, vanMod, vanFas, zCarga,
                       zRede);
   return r;
}

bool DadosArquivoMod05::LeRegistro(const TRegistroCaso& r) {
   if (r.Tamanho() < Tamanho || !DoublesFinitos(r, Campos))
      return false;
   // Reads into a copy and assigns it only after every check passes, so a refused record leaves
   // this object unchanged.
   DadosArquivoMod05 d;
   d.NumModulo = r.NumModulo();
   d.NumSubmodulo = r.NumSubmodulo();
   LeCampos<Campos>(r, d.seqFase, d.ligacaoCarga, d.numTrechos, d.faseBobina, d.vanMod, d.vanFas,
                    d.zCarga, d.zRede);
   if (!d.Valido() || !d.Cabe())
      return false;
   *this = d;
   return true;
}

bool DadosArquivoMod05::Valido() const {
   const bool ligacao = CodigoDe(ligacaoCarga, TLigacaoCarga::EstrelaIsolada) ||
                        CodigoDe(ligacaoCarga, TLigacaoCarga::EstrelaAterrada) ||
                        CodigoDe(ligacaoCarga, TLigacaoCarga::Triangulo);
   if (seqFase < SequenciaDireta || seqFase > SequenciaInversa || !ligacao || numTrechos < 0 ||
       numTrechos > TRedeTrifasica::MaxTrechos)
      return false;
   const int32_t w1 = faseBobina[0], w2 = faseBobina[1], w3 = faseBobina[2];
   if (!FaseDeCorrente(w1) || !FaseDeCorrente(w2) || w1 == w2)
      return false;
   // The phases 0, 1 and 2 sum to 3, so the one W1 and W2 leave out is 3 minus both: W1 2 and W2 0
   // leave 1.
   const int32_t restante = 3 - w1 - w2;
   if (CodigoDe(ligacaoCarga, TLigacaoCarga::EstrelaAterrada))
      return w3 == restante;
   return w3 == -1 || w3 == restante;
}

bool DadosArquivoMod05::Cabe() const {
   // The window widens the voltage's edit for -999999.999 and the load's for
   // -99999.99999.
   if (!CabeNoFormato(vanMod, g_fmt_tensao_v, -999999.999) ||
       !CabeNoFormato(vanFas, g_fmt_angulo_grau))
      return false;
   // The network matrix is not checked here; LeRegistro only requires it to be finite.
   for (const Complexo& z : zCarga)
      if (!CabeNoFormato(z.real(), g_fmt_imped_ohm, -99999.99999) ||
          !CabeNoFormato(z.imag(), g_fmt_imped_ohm, -99999.99999))
         return false;
   return true;
}
