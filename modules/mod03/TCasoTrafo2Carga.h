// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A three-phase two-winding transformer, "DY" or "YD", feeding a
// constant-impedance load on its secondary, with a line voltage VAB applied
// at angle 0 to one winding. In the system base of the case the student finds
// the other winding's base voltage, the transformer's resistance and
// reactance, and VAN, VAB and IA on both sides. Free of widgets.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "CasoMod03.h"
#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoTrafo2Carga {
public:
   static constexpr int32_t NumModulo = 3;
   static constexpr int32_t NumSubmodulo = 4;
   static constexpr size_t TamanhoRegistro = 120;
   // The record after the two numbers; bytes 20 to 23 and 76 to 79 are blank.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"seqFase", 8, TTipoCampo::Int32},
                                        {"EnrolVbase", 12, TTipoCampo::Int32},
                                        {"EnrolVaplic", 16, TTipoCampo::Int32},
                                        {"Sbase", 24, TTipoCampo::Double},
                                        {"VbasePri", 32, TTipoCampo::Double},
                                        {"VbaseSec", 40, TTipoCampo::Double},
                                        {"VabAplic", 48, TTipoCampo::Double},
                                        {"Pcarga", 56, TTipoCampo::Double},
                                        {"Qcarga", 64, TTipoCampo::Double},
                                        {"Ligacao", 72, TTipoCampo::Int32},
                                        {"Snom", 80, TTipoCampo::Double},
                                        {"VnomPri", 88, TTipoCampo::Double},
                                        {"VnomSec", 96, TTipoCampo::Double},
                                        {"Resist", 104, TTipoCampo::Double},
                                        {"Reat", 112, TTipoCampo::Double}});
   static constexpr int numLinhas = 15;

   static constexpr std::array<double, 11> PotenciaNominal{0.4, 0.8, 1,  2,   5,  10,
                                                           25,  40,  75, 100, 225};
   static constexpr std::array<double, 13> TensaoNominal{0.22, 0.38, 0.44, 1.2, 3.8, 13.8, 22,
                                                         34.5, 69,   138,  230, 345, 0.6};

   // ---- input data (the record's fields) --------------------------------------
   // The integer fields count as 0 or not 0 and are saved back as read.
   int32_t Ligacao = 0;      // 0 "DY", otherwise "YD"
   double Snom = 0.0;        // MVA
   double VnomPri = 0.0;     // kV
   double VnomSec = 0.0;     // kV
   double Resist = 0.0;      // pu of the transformer's ratings
   double Reat = 0.0;        // pu of the transformer's ratings
   int32_t seqFase = 0;      // 0 "direta", otherwise "inversa"
   double Sbase = 0.0;       // MVA
   int32_t EnrolVbase = 0;   // winding of the given base voltage: 0 primary, else secondary
   double VbasePri = 0.0;    // kV
   double VbaseSec = 0.0;    // kV
   double Pcarga = 0.0;      // MW at nominal secondary voltage
   double Qcarga = 0.0;      // MVAr, negative for a capacitive load
   int32_t EnrolVaplic = 0;  // winding of the applied VAB: 0 primary, else secondary
   double VabAplic = 0.0;    // kV, at angle 0

   // ---- derived by CalculaRespostas ---------------------------------------------
   double delta = 0.0;                   // +30 "direta", -30 "inversa"
   double Rs = 0.0, Xs = 0.0;            // transformer, pu of the system base
   std::complex<double> Vp, Vs, Ip, Is;  // per unit
   std::array<double, numLinhas> valorCalculado{};

   bool LigacaoDY() const { return Ligacao == 0; }
   bool AplicadaNoSecundario() const { return EnrolVaplic != 0; }
   bool VbaseDadaNoPrimario() const { return EnrolVbase == 0; }
   // The base voltage given to the student, of the winding EnrolVbase names.
   double VbaseDada() const { return VbaseDadaNoPrimario() ? VbasePri : VbaseSec; }
   // The rows of the applied VAB: 5 and 6 on the secondary, else 9 and 10.
   int LinhaVabAplicada() const { return AplicadaNoSecundario() ? 5 : 9; }

   // The secondary's voltage entry: drawn with sorteio(12) until it differs
   // from the primary's, at most 1000 draws; should every draw hit the
   // primary's entry, the next entry of the table is taken, so that a case
   // never keeps the previous case's secondary data.
   static int SorteiaIndiceSecundario(int indicePrimario, const std::function<int(int)>& sorteio);

   void SorteiaDadosTransformador();
   void SorteiaDadosCaso();
   // A new case: transformer and case data, derived.
   void IniciaExercicio();
   // Every derived value from the input data; draws nothing.
   void CalculaRespostas();

   TRegistroCaso Registro() const;
   void GravaRegistro(TRegistroCaso& registro) const;
   // Refused, leaving this case as it was: a value that is not finite, a
   // zero rated power, base power or base voltage (each one divides), a
   // zero secondary rated voltage (a load of no impedance), or a case whose
   // values come out not finite.
   bool LeRegistro(const TRegistroCaso& registro);

   // The answer rows as the window sizes their edits, in row order: each
   // one's format and the widest value its cases hold (CasoMod03::LinhasCabem).
   static std::array<CasoMod03::TLinhaExibida, numLinhas> LinhasExibidas();

private:
   // Every value the window shows fits its edit: the rows, as the window
   // sizes them, and the given data.
   bool Cabe() const;
};
