// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A three-phase three-winding transformer, star-star-delta, given by its
// star equivalent (one resistance and one reactance per winding, in per unit
// of the primary's rated power), feeding constant-impedance loads on the
// secondary and the tertiary, with a line voltage VAB applied to the primary
// at angle 0. The student finds the three base voltages, VAN at each winding
// and the losses of each branch. Free of widgets.
//
// EnrolVbase, EnrolVaplic and CargaPri are record fields only: they are read
// and saved back as they stand, while the case always gives the primary's
// base voltage, applies VAB to the primary and has no primary load.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "CasoMod03.h"
#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoTrafo3Carga {
public:
   static constexpr int32_t NumModulo = 3;
   static constexpr int32_t NumSubmodulo = 5;
   static constexpr size_t TamanhoRegistro = 208;
   // The record after the two numbers; bytes 20 to 23 are blank.
   static constexpr auto Campos = TabelaRegistro(
       TamanhoRegistro,
       {{"seqFase", 8, TTipoCampo::Int32},      {"EnrolVbase", 12, TTipoCampo::Int32},
        {"EnrolVaplic", 16, TTipoCampo::Int32}, {"Sbase", 24, TTipoCampo::Double},
        {"VabAplic", 32, TTipoCampo::Double},   {"VbasePri", 40, TTipoCampo::Double},
        {"VbaseSec", 48, TTipoCampo::Double},   {"VbaseTer", 56, TTipoCampo::Double},
        {"CargaPri", 64, TTipoCampo::Complexo}, {"PcargaSec", 80, TTipoCampo::Double},
        {"QcargaSec", 88, TTipoCampo::Double},  {"PcargaTer", 96, TTipoCampo::Double},
        {"QcargaTer", 104, TTipoCampo::Double}, {"SnomPri", 112, TTipoCampo::Double},
        {"SnomSec", 120, TTipoCampo::Double},   {"SnomTer", 128, TTipoCampo::Double},
        {"VnomPri", 136, TTipoCampo::Double},   {"VnomSec", 144, TTipoCampo::Double},
        {"VnomTer", 152, TTipoCampo::Double},   {"ResistPri", 160, TTipoCampo::Double},
        {"ResistSec", 168, TTipoCampo::Double}, {"ResistTer", 176, TTipoCampo::Double},
        {"ReatPri", 184, TTipoCampo::Double},   {"ReatSec", 192, TTipoCampo::Double},
        {"ReatTer", 200, TTipoCampo::Double}});
   static constexpr int numLinhas = 15;

   // A draw takes one column and reads the three windings at it.
   static constexpr std::array<std::array<double, 11>, 3> PotenciaNominal{{
       {4, 8, 10, 12, 15, 18, 20, 25, 30, 40, 120},
       {3.5, 7, 8, 8, 10, 12, 15, 18, 20, 30, 90},
       {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 36},
   }};
   static constexpr std::array<std::array<double, 10>, 3> TensaoNominal{{
       {2.3, 3.8, 11.2, 13.8, 22, 34.5, 138, 230, 345, 500},
       {34.5, 138, 230, 3.8, 11.2, 13.8, 13.8, 22, 138, 230},
       {2.3, 2.3, 3.8, 3.8, 13.8, 11.5, 3.8, 13.8, 13.8, 69},
   }};

   // ---- input data (the record's fields) --------------------------------------
   double SnomPri = 0.0, SnomSec = 0.0, SnomTer = 0.0;        // MVA
   double VnomPri = 0.0, VnomSec = 0.0, VnomTer = 0.0;        // kV
   double ResistPri = 0.0, ResistSec = 0.0, ResistTer = 0.0;  // pu of SnomPri
   double ReatPri = 0.0, ReatSec = 0.0, ReatTer = 0.0;        // pu of SnomPri
   int32_t seqFase = 0;                                       // 0 "direta", otherwise "inversa"
   double Sbase = 0.0;                                        // MVA
   int32_t EnrolVbase = 0;
   double VbasePri = 0.0, VbaseSec = 0.0, VbaseTer = 0.0;  // kV
   std::complex<double> CargaPri;                          // MW + j MVAr
   double PcargaSec = 0.0, QcargaSec = 0.0;                // MW, MVAr
   double PcargaTer = 0.0, QcargaTer = 0.0;                // MW, MVAr
   int32_t EnrolVaplic = 0;
   double VabAplic = 0.0;  // kV, at angle 0, on the primary

   // ---- derived by CalculaRespostas ---------------------------------------------
   double delta = 0.0;               // +30 "direta", -30 "inversa"
   std::complex<double> Zp, Zs, Zt;  // branches, pu of the system base
   std::complex<double> Vp, Vs, Vt;  // per unit
   std::complex<double> Ip, Is, It;  // per unit
   std::array<double, numLinhas> valorCalculado{};

   void SorteiaDadosTransformador();
   void SorteiaDadosCaso();
   void IniciaExercicio();
   void CalculaRespostas();

   TRegistroCaso Registro() const;
   void GravaRegistro(TRegistroCaso& registro) const;
   // Refused, leaving this case as it was: a value that is not finite, a
   // zero primary rated power, base power or base voltage (each one
   // divides), or a case whose values come out not finite.
   bool LeRegistro(const TRegistroCaso& registro);

   // The answer rows as the window sizes their edits, in row order: each
   // one's format and the widest value its cases hold (CasoMod03::LinhasCabem).
   static std::array<CasoMod03::TLinhaExibida, numLinhas> LinhasExibidas();

private:
   // Every value the window shows fits its edit: the rows, as the window
   // sizes them, and the given data.
   bool Cabe() const;
};
