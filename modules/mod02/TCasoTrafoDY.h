// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A delta / solidly grounded star transformer feeding one of three
// unbalanced loads on its secondary, solved with sequence networks in per
// unit on the transformer's rating: the load currents, the secondary phase
// voltages, the delta winding currents and the primary line currents. Free
// of widgets.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>

#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoTrafoDY {
public:
   static constexpr int32_t NumModulo = 2;
   static constexpr int32_t NumSubmodulo = 4;
   static constexpr size_t TamanhoRegistro = 120;
   // The record after the two numbers; bytes 12 to 15 are blank.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"tipoCarga", 8, TTipoCampo::Int32},
                                        {"Snom", 16, TTipoCampo::Double},
                                        {"Vnomp", 24, TTipoCampo::Double},
                                        {"Vnoms", 32, TTipoCampo::Double},
                                        {"modVab", 40, TTipoCampo::Double},
                                        {"angVab", 48, TTipoCampo::Double},
                                        {"z0", 56, TTipoCampo::Complexo},
                                        {"z1", 72, TTipoCampo::Complexo},
                                        {"Zcarga1", 88, TTipoCampo::Complexo},
                                        {"Zcarga2", 104, TTipoCampo::Complexo}});
   static constexpr int numLinhas = 12;
   static constexpr int numSnom = 10;
   static constexpr int numTensoes = 13;

   // 0: an impedance from phase A to ground; 1: between phases B and C;
   // 2: from B and from C to a point N', and from N' to ground.
   enum Carga : int32_t { FaseTerra = 0, DuplaFase = 1, DuplaFaseTerra = 2 };

   static constexpr std::array<double, numSnom> tabSnom = {0.4,  0.8,  1.0,  2.0,  5.0,
                                                           10.0, 15.0, 20.0, 50.0, 75.0};
   static constexpr std::array<double, numTensoes> tabVnomp = {
       0.22, 0.38, 0.44, 2.2, 3.8, 13.8, 22.0, 34.5, 69.0, 138.0, 230.0, 345.0, 230.0};
   static constexpr std::array<double, numTensoes> tabVnoms = {
       0.44, 1.2, 3.8, 13.8, 22.0, 34.5, 34.5, 69.0, 69.0, 69.0, 138.0, 138.0, 34.5};

   static bool CargaValida(int32_t tipo) { return tipo >= FaseTerra && tipo <= DuplaFaseTerra; }

   // ---- input data (the record's fields) -------------------------------------
   int32_t tipoCarga = FaseTerra;
   double Snom = 0.0;                          // MVA
   double Vnomp = 0.0;                         // kV, primary (delta)
   double Vnoms = 0.0;                         // kV, secondary (star)
   double modVab = 0.0;                        // per unit
   double angVab = 0.0;                        // degrees; never drawn
   std::complex<double> z0{}, z1{};            // per unit; z2 = z1
   std::complex<double> Zcarga1{}, Zcarga2{};  // ohm

   // ---- derived ----------------------------------------------------------------
   std::array<std::complex<double>, 3> Isec{};    // kA: Ia, Ib, Ic
   std::array<std::complex<double>, 3> Vsec{};    // pu: VAN, VBN, VCN
   std::array<std::complex<double>, 3> Idelta{};  // kA: IAB, IBC, ICA
   std::array<std::complex<double>, 3> Ilinha{};  // kA: IA, IB, IC
   std::array<std::complex<double>, 3> Iseq{};    // pu: I0, I1, I2 of the secondary
   // Per answer row, as the window keeps them: rounded magnitude and angle.
   std::array<double, numLinhas> modulo{};
   std::array<double, numLinhas> angulo{};

   // A new random case of the current load kind, solved at once.
   void IniciaExercicio();
   // Solves the case; false, with nothing changed, for a kind outside 0..2,
   // a rating, a voltage or an impedance sum that leaves a division by zero,
   // or a solution that is not finite.
   bool CalculaRede();

   // Which answer rows the kind shows (all rows are judged).
   bool LinhaVisivel(int linha) const;

   // The whole record: the module and the exercise, then the input fields.
   TRegistroCaso Registro() const;
   // The input fields after the two identifiers. A record is refused, and
   // the case left as it was, when its kind lies outside 0..2, a value is not
   // finite, the case cannot be solved (CalculaRede) or would not show whole.
   void GravaRegistro(TRegistroCaso& registro) const;
   bool LeRegistro(const TRegistroCaso& registro);

private:
   // Every value the window shows fits its edit: the rows and the given data.
   bool Cabe() const;
   void MontaVetorResultados();
};
