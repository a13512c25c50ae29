// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A balanced delta load with known phase currents: the drawn data, every
// quantity derived from it and its study-case record. Free of widgets, so a
// test can draw and solve cases without a window. The answers in
// valorCalculado are R, X, then magnitude and angle of VAB, VBC and VCA; the
// given quantity of row 1 is VAB.

#include "TCasoCargaEquilibrada.h"

class TCasoTri_VI : public TCasoCargaEquilibrada {
public:
   static constexpr int32_t NumSubmodulo = 4;

   // The given phasor IAB.
   double iabMod = 0.0;  // A
   double iabFas = 0.0;  // degrees

   // Derived by Monta.
   std::array<std::complex<double>, 3> correnteFase{};  // IAB, IBC, ICA
   std::array<double, 3> correnteLinhaMod{};            // IA, IB, IC
   std::array<double, 3> correnteLinhaFas{};
   std::array<double, 3> tensaoMod{};  // VAB, VBC, VCA
   std::array<double, 3> tensaoFas{};

   void Monta() override;

   // Takes the input data of a record of this exercise and derives the case.
   // A record whose values are not all finite numbers is refused and leaves
   // this case as it was.
   bool LeRegistro(const TRegistroCaso& registro) override { return LeRegistroEm(*this, registro); }

   std::vector<ConjuntoFasores> Conjuntos() const override;
   TPainelDados PainelDados() const override {
      return MontaPainel(correnteFase, correnteLinhaMod, correnteLinhaFas);
   }

protected:
   int32_t Submodulo() const override { return NumSubmodulo; }
   double ModuloFornecido() const override { return iabMod; }
   double FaseFornecida() const override { return iabFas; }
   void DefineFornecido(double modulo, double fase) override;
   double SorteiaModuloFornecido() const override;
   double ModuloImpedancia(double potenciaFase) const override;
   bool GrandezasFinitas() const override;
   bool DadosCabem() const override;
};
