// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The complex power of a three-phase load from the sequence components of
// its voltages (kV) and phase currents (A): the active, reactive and
// apparent power of each sequence and of the whole load. Free of widgets.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Nucleo.h"
#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoPotencia {
public:
   static constexpr int32_t NumModulo = 2;
   static constexpr int32_t NumSubmodulo = 3;
   static constexpr size_t TamanhoRegistro = 112;
   // The record after the two numbers; bytes 12 to 15 are blank.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"ligacaoCarga", 8, TTipoCampo::Int32},
                                        {"Iseq", 16, TTipoCampo::Complexo, 3},
                                        {"Vseq", 64, TTipoCampo::Complexo, 3}});
   static constexpr int numLinhas = 12;
   static constexpr int numTensoes = 10;

   // The record keeps the connection as its own code: 0 a delta, 1 an
   // isolated star, 2 a grounded star. A code it does not name stands for a
   // connection of no name (shown as "*"), kept as the same value of
   // TLigacaoCarga, so that it is saved back as it was read.
   static constexpr int32_t CodigoRegistro(TLigacaoCarga ligacao);
   static constexpr TLigacaoCarga LigacaoDoRegistro(int32_t codigo);

   // Line voltages in kV; the stars take them divided by root 3.
   static constexpr std::array<double, numTensoes> tabTensao = {0.22, 0.44,  3.8,   13.8,  34.5,
                                                                69.0, 138.0, 230.0, 345.0, 500.0};

   // ---- input data (the record's fields) -------------------------------------
   TLigacaoCarga ligacaoCarga = TLigacaoCarga::Triangulo;
   std::array<std::complex<double>, 3> Iseq{};  // I0, I1, I2 (A)
   std::array<std::complex<double>, 3> Vseq{};  // V0, V1, V2 (kV)

   // ---- derived ----------------------------------------------------------------
   std::array<std::complex<double>, 3> Sseq{};  // S0, S1, S2 (MVA)
   // P0, P1, P2, Ptot, Q0, Q1, Q2, Qtot, S0, S1, S2, Stot; each rounded once.
   std::array<double, numLinhas> valorCalculado{};

   // A new random case, derived at once.
   void IniciaExercicio();
   // Derives every value from the input data; draws nothing.
   void Monta();

   // The panel's texts for the connection and the kind of voltages ("*" for
   // a connection outside 0..2).
   std::string TextoLigacao() const;
   std::string TextoTipoTensoes() const;

   // The whole record: the module and the exercise, then the input fields.
   TRegistroCaso Registro() const;
   // The input fields after the two identifiers. A record whose values are not
   // finite, or whose powers would not be, is refused and leaves the case as
   // it was; a connection outside 0..2 is taken as it is.
   void GravaRegistro(TRegistroCaso& registro) const;
   bool LeRegistro(const TRegistroCaso& registro);

private:
   // The record's code of each connection TLigacaoCarga names.
   struct TCodigoLigacao {
      TLigacaoCarga ligacao;
      int32_t codigo;
   };
   static constexpr std::array<TCodigoLigacao, 3> kCodigosLigacao = {
       {{TLigacaoCarga::Triangulo, 0},
        {TLigacaoCarga::EstrelaIsolada, 1},
        {TLigacaoCarga::EstrelaAterrada, 2}}};

   // Every value the window shows fits its edit: the twelve powers and the
   // sequence voltages and currents of the given data.
   bool Cabe() const;
};

constexpr int32_t TCasoPotencia::CodigoRegistro(TLigacaoCarga ligacao) {
   for (const TCodigoLigacao& c : kCodigosLigacao)
      if (c.ligacao == ligacao)
         return c.codigo;
   return static_cast<int32_t>(ligacao);
}

constexpr TLigacaoCarga TCasoPotencia::LigacaoDoRegistro(int32_t codigo) {
   for (const TCodigoLigacao& c : kCodigosLigacao)
      if (c.codigo == codigo)
         return c.ligacao;
   return static_cast<TLigacaoCarga>(codigo);
}
