// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <string_view>
#include <vector>

#include "CasoMod03.h"
#include "Nucleo.h"
#include "TCasoChoqueBases.h"
#include "TCasoRelacoesGrandezasBase.h"
#include "TCasoTrafo2Banco.h"
#include "TCasoTrafo2Carga.h"
#include "TCasoTrafo3Banco.h"
#include "TCasoTrafo3Carga.h"
#include "TCasoValoresBaseImpedancias.h"

namespace {

// Each exercise, with fields of its record that the window shows with a
// fixed-point format: a value too wide for them cannot be a case. (The base
// quantities of TCasoRelacoesGrandezasBase show in floating point, which
// takes any finite number; their overflow in a formula is tested with it.)
template <class T>
struct TCampos;
template <>
struct TCampos<TCasoTrafo2Banco> {
   static std::vector<size_t> Offsets() {
      const auto& c = TCasoTrafo2Banco::Campos;
      return {c.Campo("snomUnidade").offset, c.Campo("vnomPriUnidade").offset,
              c.Campo("resistencia").offset};
   }
};
template <>
struct TCampos<TCasoTrafo3Banco> {
   static std::vector<size_t> Offsets() {
      const auto& c = TCasoTrafo3Banco::Campos;
      return {c.Campo("snomUnidade").offset, c.Campo("vnomUnidade").offset + 8,
              c.Campo("ensaioX").offset + 16};
   }
};
template <>
struct TCampos<TCasoValoresBaseImpedancias> {
   static std::vector<size_t> Offsets() {
      const auto& c = TCasoValoresBaseImpedancias::Campos;
      return {c.Campo("Sbase").offset, c.Campo("GerVnom").offset, c.Campo("T2Reat").offset};
   }
};
template <>
struct TCampos<TCasoTrafo2Carga> {
   static std::vector<size_t> Offsets() {
      const auto& c = TCasoTrafo2Carga::Campos;
      return {c.Campo("VabAplic").offset, c.Campo("Pcarga").offset, c.Campo("Reat").offset};
   }
};
template <>
struct TCampos<TCasoTrafo3Carga> {
   static std::vector<size_t> Offsets() {
      const auto& c = TCasoTrafo3Carga::Campos;
      return {c.Campo("VabAplic").offset, c.Campo("QcargaSec").offset, c.Campo("ReatPri").offset};
   }
};
template <>
struct TCampos<TCasoChoqueBases> {
   static std::vector<size_t> Offsets() {
      const auto& c = TCasoChoqueBases::Campos;
      return {c.Campo("VabAplic").offset, c.Campo("Qcarga").offset, c.Campo("ResistT2").offset};
   }
};

template <class T>
class Mod03WideCases : public ::testing::Test {};
using Exercicios = ::testing::Types<TCasoTrafo2Banco, TCasoTrafo3Banco, TCasoValoresBaseImpedancias,
                                    TCasoTrafo2Carga, TCasoTrafo3Carga, TCasoChoqueBases>;
TYPED_TEST_SUITE(Mod03WideCases, Exercicios);

// Every drawn case, saved, loads again: the widths its rows and data need
// are within what its edits show.
TYPED_TEST(Mod03WideCases, DrawnCasesLoadAgain) {
   RandSeed(2026);
   for (int n = 0; n < 300; ++n) {
      TypeParam caso;
      caso.IniciaExercicio();
      TypeParam lido;
      ASSERT_TRUE(lido.LeRegistro(CasoMod03::RegistroCompleto(caso))) << n;
   }
}

// A record with a huge value, or one too wide for its edit, is refused and
// leaves the case as it was.
TYPED_TEST(Mod03WideCases, ValuesTooWideForTheirEditsAreRefused) {
   RandSeed(7);
   TypeParam caso;
   caso.IniciaExercicio();
   const TRegistroCaso sadio = CasoMod03::RegistroCompleto(caso);
   for (size_t offset : TCampos<TypeParam>::Offsets()) {
      for (double valor : {DBL_MAX, 1e308, -1e308, -1e7}) {
         TRegistroCaso r = sadio;
         r.PutDouble(offset, valor);
         TypeParam lido = caso;
         EXPECT_FALSE(lido.LeRegistro(r)) << offset << " " << valor;
         EXPECT_EQ(CasoMod03::RegistroCompleto(lido).Bytes(), sadio.Bytes()) << offset;
      }
   }
}

// Finite data whose base quantities overflow in a formula: the current
// divides the power by the voltage, the admittance inverts the impedance.
TEST(Mod03WideRelacoesGrandezasBase, BaseQuantitiesThatOverflowInAFormulaAreRefused) {
   const struct {
      double sBase, vBase;
      bool aceito;
   } casos[] = {
       {100.0, 13.8, true},    {DBL_MAX, 1e-10, false}, {1e308, 1e-308, false},
       {1e-300, 1e300, false}, {4.9e-324, 1.0, false},  {1e-3, 1e-3, true},
   };
   for (const auto& c : casos) {
      TCasoRelacoesGrandezasBase caso;
      caso.tipoSistema = TCasoRelacoesGrandezasBase::Trifasico;
      caso.sBase = c.sBase;
      caso.vBase = c.vBase;
      TCasoRelacoesGrandezasBase lido;
      EXPECT_EQ(lido.LeRegistro(CasoMod03::RegistroCompleto(caso)), c.aceito)
          << c.sBase << " " << c.vBase;
   }
}

}  // namespace
