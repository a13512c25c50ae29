// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A balanced star load fed with known phase voltages: the drawn data, every
// quantity derived from it and its study-case record. Free of widgets, so a
// test can draw and solve cases without a window. The answers in
// valorCalculado are R, X, then magnitude and angle of IA, IB and IC; the
// given quantity of row 1 is IA.

#include "TCasoCargaEquilibrada.h"

class TCasoEst_VI : public TCasoCargaEquilibrada {
public:
   static constexpr int32_t NumSubmodulo = 2;

   // The given phasor VAN.
   double vanMod = 0.0;  // V
   double vanFas = 0.0;  // degrees

   // Derived by Monta.
   std::array<std::complex<double>, 3> tensaoFase{};  // VAN, VBN, VCN
   std::array<double, 3> tensaoLinhaMod{};            // VAB, VBC, VCA
   std::array<double, 3> tensaoLinhaFas{};
   std::array<double, 3> correnteMod{};  // IA, IB, IC
   std::array<double, 3> correnteFas{};

   void Monta() override;

   // Takes the input data of a record of this exercise and derives the case.
   // A record whose case has no finite solution (a zero impedance, values that
   // are not numbers) is refused and leaves this case as it was.
   bool LeRegistro(const TRegistroCaso& registro) override { return LeRegistroEm(*this, registro); }

   std::vector<ConjuntoFasores> Conjuntos() const override;
   TPainelDados PainelDados() const override {
      return MontaPainel(tensaoFase, tensaoLinhaMod, tensaoLinhaFas);
   }

protected:
   int32_t Submodulo() const override { return NumSubmodulo; }
   double ModuloFornecido() const override { return vanMod; }
   double FaseFornecida() const override { return vanFas; }
   void DefineFornecido(double modulo, double fase) override;
   double SorteiaModuloFornecido() const override;
   double ModuloImpedancia(double potenciaFase) const override;
   bool ImpedanciaAceita() const override;
   bool GrandezasFinitas() const override;
   bool DadosCabem() const override;
};
