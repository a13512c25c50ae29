#pragma once
// A balanced star load fed with known phase voltages: the drawn data, every
// quantity derived from it and its study-case record. Free of widgets, so a
// test can draw and solve cases without a window.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RegistroCaso.h"
#include "VTFasores.h"

class TCasoEst_VI {
public:
   static constexpr int32_t NumModulo = 1;
   static constexpr int32_t NumSubmodulo = 2;
   static constexpr size_t TamanhoRegistro = 48;
   static constexpr int numLinhas = 4;

   // Input data: what a draw sets and a study-case record holds.
   int32_t grandezaFornecida = 0;  // 0: the impedance is given; else IA
   int32_t seqFase = 0;            // 0 direct, else inverse
   double vanMod = 0.0;            // V
   double vanFas = 0.0;            // degrees
   std::complex<double> zFase;     // ohm

   // Derived by Monta.
   double passoFase = 0.0;
   std::array<std::complex<double>, 3> tensaoFase{};  // VAN, VBN, VCN
   std::array<double, 3> tensaoLinhaMod{};            // VAB, VBC, VCA
   std::array<double, 3> tensaoLinhaFas{};
   std::array<double, 3> correnteMod{};  // IA, IB, IC
   std::array<double, 3> correnteFas{};
   // R, X, then magnitude and angle of IA, IB and IC.
   std::array<double, 2 * numLinhas> valorCalculado{};

   // A new random case, derived at once.
   void IniciaExercicio();
   // Derives every quantity from the input data; draws nothing.
   void Monta();

   // The answer row that holds the given quantity.
   int LinhaFornecida() const { return grandezaFornecida == 0 ? 0 : 1; }
   // Whether value i of valorCalculado is an angle (folded before the check).
   static bool EhAngulo(int i) { return i >= 2 && i % 2 == 1; }

   // The whole record: the two identifiers, then the fields.
   TRegistroCaso Registro() const;
   // The input data at their offsets, after the identifiers (offset 8 on).
   void GravaRegistro(TRegistroCaso& registro) const;
   // Takes the input data of a record of this exercise and derives the case.
   // A record whose case has no finite solution (a zero impedance, values that
   // are not numbers) is refused and leaves this case as it was.
   bool LeRegistro(const TRegistroCaso& registro);

   // The phasor sets of the diagram, in display order.
   std::vector<ConjuntoFasores> Conjuntos() const;

private:
   bool Finito() const;
};
