// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The case of the two twin exercises on phase and line quantities of a
// balanced connection: star voltages (VAN..VCN, VAB..VCA) and delta currents
// (IAB..ICA, IA..IC). One quantity is given; the other five follow from the
// phase sequence, the 30 degree shift and the factor of root 3.

#include <cstdint>
#include <string>

#include "Nucleo.h"
#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoFaseLinha {
public:
   // The star's exercise and the delta's: one module, two exercises.
   static constexpr int32_t NumModulo = 1;
   static constexpr int32_t NumSubmoduloEstrela = 1;
   static constexpr int32_t NumSubmoduloTriangulo = 3;
   static constexpr int NumLinhas = 6;
   static constexpr size_t TamanhoRegistro = 32;
   // The record after the two numbers.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"seqFase", 8, TTipoCampo::Int32},
                                        {"grandezaFornecida", 12, TTipoCampo::Int32},
                                        {"moduloFornecido", 16, TTipoCampo::Double},
                                        {"faseFornecida", 24, TTipoCampo::Double}});

   // A star (either: grounded or not, its voltages relate alike) gives the
   // voltage exercise, a delta the current one.
   explicit TCasoFaseLinha(TLigacaoCarga ligacao) : ligacao_(ligacao) {}

   TLigacaoCarga Ligacao() const { return ligacao_; }
   bool Estrela() const { return ligacao_ != TLigacaoCarga::Triangulo; }
   int32_t Submodulo() const { return Estrela() ? NumSubmoduloEstrela : NumSubmoduloTriangulo; }

   // ---- input data (the record's fields) -------------------------------------
   int32_t seqFase = 0;            // 0 direct, any other value inverse
   int32_t grandezaFornecida = 0;  // given row; outside 0..5 no row is given
   double moduloFornecido = 0.0;
   double faseFornecida = 0.0;  // degrees

   // ---- derived ----------------------------------------------------------------
   double faseReferencia = 0.0;
   double passoFase = 0.0;
   double passoLinha = 0.0;
   double moduloFase = 0.0;
   double moduloLinha = 0.0;
   double modulo[NumLinhas] = {};
   double angulo[NumLinhas] = {};  // degrees, in (-180, 180]

   // Draws the sequence and the given row at random, then the given value.
   void Sorteia();
   // Draws the sequence, takes the given row, then draws the given value.
   void SorteiaComLinha(int linha);
   // Draws the given magnitude and then its angle.
   void SorteiaValorFornecido();
   // Derives every row from the input data; draws nothing.
   void Calcula();

   // Rounding decimals and display format of the magnitudes.
   int DecimaisModulo() const;
   const std::string& FormatoModulo() const;
   bool LinhaValida(int linha) const { return linha >= 0 && linha < NumLinhas; }

   // The whole record: the module and the exercise, then the input fields.
   TRegistroCaso Registro() const;
   // The input fields at offsets 8 to 31; the two numbers before them are the
   // protocol's. Le refuses a record whose doubles are not finite, or whose
   // rows hold a value wider than its edit, and then leaves the case as it
   // was; a record it takes is derived at once.
   void GravaRegistro(TRegistroCaso& registro) const;
   bool LeRegistro(const TRegistroCaso& registro);

private:
   // Every row's magnitude and angle fits its edit.
   bool Cabe() const;

   TLigacaoCarga ligacao_;
};
