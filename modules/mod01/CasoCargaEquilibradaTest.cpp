// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The star and delta voltage-current cases are duals: one typed suite runs
// on both, each twin stating its own quantities, examples and golden record.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoEst_VI.h"
#include "TCasoTri_VI.h"

namespace {

// One worked example: the given phasor and impedance, then the line
// quantities of the data panel and the three answers.
struct TExemplo {
   int32_t seq;
   double mod, fas, r, x;
   double linhaMod, linhaFas[3];
   double respostaMod, respostaFas[3];
};

struct TRotulo {
   int grupo;
   const char* titulo;
   const char* unidade;
   double escala;
};

// Star: VAN given, line voltages 30 degrees ahead (direct), IA = VAN / Z.
struct Estrela {
   using TCaso = TCasoEst_VI;
   static constexpr double minimo = 100.0, maximo = 1000.0, desvioLinha = 30.0;
   static void Fornece(TCaso& c, double mod, double fas) {
      c.vanMod = mod;
      c.vanFas = fas;
   }
   static double Modulo(const TCaso& c) { return c.vanMod; }
   static double Fase(const TCaso& c) { return c.vanFas; }
   static const auto& LinhaMod(const TCaso& c) { return c.tensaoLinhaMod; }
   static const auto& LinhaFas(const TCaso& c) { return c.tensaoLinhaFas; }
   static std::complex<double> Resposta(const TCaso& c) { return c.tensaoFase[0] / c.zFase; }
   static std::vector<TExemplo> Exemplos() {
      return {
          // 220 V at 0 degrees on 8 + j6 ohm (10 ohm at 36.87 degrees)
          {0, 220.0, 0.0, 8.0, 6.0, 381.051, {30.0, -90.0, 150.0}, 22.0, {-36.87, -156.87, 83.13}},
          {1, 220.0, 0.0, 8.0, 6.0, 381.051, {-30.0, 90.0, -150.0}, 22.0, {-36.87, 83.13, -156.87}},
          // a capacitive load and a reference angle that folds past 180 degrees
          {0,
           100.0,
           170.0,
           3.0,
           -4.0,
           173.205,
           {-160.0, 80.0, -40.0},
           20.0,
           {-136.87, 103.13, -16.87}},
      };
   }
   // The record of seq 0, 220 V at 0 degrees, 8 + j6 ohm, the current given.
   static constexpr TExemplo golden = {0, 220.0, 0.0, 8.0, 6.0, 0, {}, 0, {}};
   static constexpr int32_t goldenFornecida = 1;
   static constexpr const char* goldenHex =
       "01000000"           // NumModulo
       "02000000"           // NumSubmodulo
       "01000000"           // grandezaFornecida
       "00000000"           // seqFase
       "0000000000806b40"   // 220 V
       "0000000000000000"   // 0 degrees
       "0000000000002040"   // R 8 ohm
       "0000000000001840";  // X 6 ohm
   // 220 V at 0 degrees on 8 + j6 ohm.
   static std::vector<TRotulo> Rotulos() {
      return {{0, "Tensões de fase", "V", 381.051},
              {1, "Tensões de linha", "V", 381.051},
              {11, "Correntes de fase/linha", "A", 55.0}};
   }
   static constexpr double exemploMod = 220.0;
   // IA = 22 A at -36.87 degrees is 17.6 - j13.2.
   static constexpr std::complex<double> terceiroConjunto{17.6, -13.2};
};

// Delta: IAB given, line currents 30 degrees behind (direct), VAB = Z IAB.
struct Triangulo {
   using TCaso = TCasoTri_VI;
   static constexpr double minimo = 10.0, maximo = 100.0, desvioLinha = -30.0;
   static void Fornece(TCaso& c, double mod, double fas) {
      c.iabMod = mod;
      c.iabFas = fas;
   }
   static double Modulo(const TCaso& c) { return c.iabMod; }
   static double Fase(const TCaso& c) { return c.iabFas; }
   static const auto& LinhaMod(const TCaso& c) { return c.correnteLinhaMod; }
   static const auto& LinhaFas(const TCaso& c) { return c.correnteLinhaFas; }
   static std::complex<double> Resposta(const TCaso& c) { return c.zFase * c.correnteFase[0]; }
   static std::vector<TExemplo> Exemplos() {
      return {
          // 10 A at 0 degrees through 8 + j6 ohm
          {0, 10.0, 0.0, 8.0, 6.0, 17.3205, {-30.0, -150.0, 90.0}, 100.0, {36.87, -83.13, 156.87}},
          {1, 10.0, 0.0, 8.0, 6.0, 17.3205, {30.0, 150.0, -90.0}, 100.0, {36.87, 156.87, -83.13}},
          // a capacitive load, angles folding past 180 degrees
          {0,
           20.0,
           -170.0,
           3.0,
           -4.0,
           34.641,
           {160.0, 40.0, -80.0},
           100.0,
           {136.87, 16.87, -103.13}},
      };
   }
   static constexpr TExemplo golden = {1, 10.0, -90.0, 0.5, -0.25, 0, {}, 0, {}};
   static constexpr int32_t goldenFornecida = 0;
   static constexpr const char* goldenHex =
       "01000000"           // NumModulo
       "04000000"           // NumSubmodulo
       "00000000"           // grandezaFornecida
       "01000000"           // seqFase
       "0000000000002440"   // 10 A
       "00000000008056c0"   // -90 degrees
       "000000000000e03f"   // R 0.5 ohm
       "000000000000d0bf";  // X -0.25 ohm
   // 10 A at 0 degrees through 8 + j6 ohm.
   static std::vector<TRotulo> Rotulos() {
      return {{10, "Correntes de fase", "A", 1.25 * 17.3205},
              {11, "Correntes de linha", "A", 1.25 * 17.3205},
              {1, "Tensões de fase/linha", "V", 100.0}};
   }
   static constexpr double exemploMod = 10.0;
   // VAB = 100 V at 36.87 degrees is 80 + j60.
   static constexpr std::complex<double> terceiroConjunto{80.0, 60.0};
};

template <class T>
class CasoCargaEquilibrada : public ::testing::Test {
protected:
   using TCaso = typename T::TCaso;
   static TCaso Caso(int32_t seq, double mod, double fas, double r, double x, int32_t gf = 1) {
      TCaso caso;
      caso.grandezaFornecida = gf;
      caso.seqFase = seq;
      T::Fornece(caso, mod, fas);
      caso.zFase = {r, x};
      caso.Monta();
      return caso;
   }
   static TCaso Caso(const TExemplo& e, int32_t gf = 1) {
      return Caso(e.seq, e.mod, e.fas, e.r, e.x, gf);
   }
};

using Ligacoes = ::testing::Types<Estrela, Triangulo>;
TYPED_TEST_SUITE(CasoCargaEquilibrada, Ligacoes);

TYPED_TEST(CasoCargaEquilibrada, WorkedExamples) {
   for (const TExemplo& e : TypeParam::Exemplos()) {
      const auto caso = TestFixture::Caso(e);
      SCOPED_TRACE(testing::Message() << "seq " << e.seq << " fas " << e.fas);
      for (int i = 0; i < 3; ++i) {
         EXPECT_NEAR(TypeParam::LinhaMod(caso)[i], e.linhaMod, 5e-4);
         EXPECT_NEAR(TypeParam::LinhaFas(caso)[i], e.linhaFas[i], 1e-9);
      }
      EXPECT_DOUBLE_EQ(caso.valorCalculado[0], e.r);
      EXPECT_DOUBLE_EQ(caso.valorCalculado[1], e.x);
      for (int i = 0; i < 3; ++i) {
         EXPECT_NEAR(caso.valorCalculado[2 + 2 * i], e.respostaMod, 1e-9);
         EXPECT_NEAR(caso.valorCalculado[3 + 2 * i], e.respostaFas[i], 5e-3);
      }
   }
}

TYPED_TEST(CasoCargaEquilibrada, AnswerRowsAndAngles) {
   auto caso = TestFixture::Caso(TypeParam::Exemplos()[0], 0);
   EXPECT_EQ(caso.LinhaFornecida(), 0);
   caso.grandezaFornecida = 5;  // any value other than 0 gives the answer of row 1
   EXPECT_EQ(caso.LinhaFornecida(), 1);
   caso.grandezaFornecida = -3;
   EXPECT_EQ(caso.LinhaFornecida(), 1);
   // R and X are no angles; the second value of each answer row is.
   const bool angulo[] = {false, false, false, true, false, true, false, true};
   for (int i = 0; i < 8; ++i)
      EXPECT_EQ(TCasoCargaEquilibrada::EhAngulo(i), angulo[i]) << i;
}

TYPED_TEST(CasoCargaEquilibrada, DrawnCasesAreConsistent) {
   RandSeed(20240611);
   bool viuFornecida[2] = {false, false};
   bool viuSeq[2] = {false, false};
   for (int n = 0; n < 5000; ++n) {
      typename TestFixture::TCaso caso;
      caso.IniciaExercicio();
      SCOPED_TRACE(n);
      ASSERT_TRUE(caso.grandezaFornecida == 0 || caso.grandezaFornecida == 1);
      ASSERT_TRUE(caso.seqFase == 0 || caso.seqFase == 1);
      viuFornecida[caso.grandezaFornecida] = true;
      viuSeq[caso.seqFase] = true;
      const double mod = TypeParam::Modulo(caso), fas = TypeParam::Fase(caso);
      ASSERT_GE(mod, TypeParam::minimo);
      ASSERT_LE(mod, TypeParam::maximo);
      ASSERT_NEAR(mod * 1000.0, std::round(mod * 1000.0), 1e-6);
      ASSERT_GT(fas, -180.0);
      ASSERT_LE(fas, 180.0);
      ASSERT_NEAR(fas * 100.0, std::round(fas * 100.0), 1e-6);
      const double r = caso.zFase.real(), x = caso.zFase.imag();
      ASSERT_NEAR(r * 1e5, std::round(r * 1e5), 1e-4);
      ASSERT_NEAR(x * 1e5, std::round(x * 1e5), 1e-4);
      ASSERT_GE(r, 0.0);  // the load angle lies within +-90 degrees
      ASSERT_GT(std::abs(caso.zFase), 0.0);

      // per-phase apparent power 0.8 to 1.2 times 6000 VA (R, X rounded)
      const double respostaMod = caso.valorCalculado[2];
      const double s = mod * respostaMod;
      ASSERT_GT(s, 0.8 * 6000.0 * (1 - 1e-4));
      ASSERT_LT(s, 1.2 * 6000.0 * (1 + 1e-4));

      // the first answer from the given phasor and Z; the others a sequence
      // step apart with the same magnitude
      const std::complex<double> resposta =
          std::polar(respostaMod, caso.valorCalculado[3] * std::acos(-1.0) / 180.0);
      ASSERT_LT(std::abs(resposta - TypeParam::Resposta(caso)), 1e-9 * respostaMod);
      // The sequence step and the line quantity's shift, by drawn sequence.
      const double kPasso[] = {-120.0, 120.0};
      const double kDesvio[] = {TypeParam::desvioLinha, -TypeParam::desvioLinha};
      const double passo = kPasso[caso.seqFase];
      const double desvio = kDesvio[caso.seqFase];
      for (int i = 0; i < 3; ++i) {
         ASSERT_DOUBLE_EQ(caso.valorCalculado[2 + 2 * i], respostaMod);
         ASSERT_GT(caso.valorCalculado[3 + 2 * i], -180.0);
         ASSERT_LE(caso.valorCalculado[3 + 2 * i], 180.0);
         // the line quantity is sqrt(3) times the phase one, 30 degrees off
         ASSERT_NEAR(TypeParam::LinhaMod(caso)[i], std::sqrt(3.0) * mod, 1e-9 * mod);
         const double esperado = Angulo180(fas + i * passo + desvio);
         ASSERT_NEAR(Angulo180(TypeParam::LinhaFas(caso)[i] - esperado + 1e-7), 1e-7, 1e-6);
      }
      ASSERT_NEAR(Angulo180(caso.valorCalculado[5] - caso.valorCalculado[3] - passo + 1e-7), 1e-7,
                  1e-6);
      ASSERT_NEAR(Angulo180(caso.valorCalculado[7] - caso.valorCalculado[3] + passo + 1e-7), 1e-7,
                  1e-6);
   }
   EXPECT_TRUE(viuFornecida[0] && viuFornecida[1]);
   EXPECT_TRUE(viuSeq[0] && viuSeq[1]);
}

TYPED_TEST(CasoCargaEquilibrada, DrawIsRepeatableForASeed) {
   RandSeed(99);
   typename TestFixture::TCaso a;
   a.IniciaExercicio();
   RandSeed(99);
   typename TestFixture::TCaso b;
   b.IniciaExercicio();
   EXPECT_EQ(a.Registro().Bytes(), b.Registro().Bytes());
}

TYPED_TEST(CasoCargaEquilibrada, RecordBytesAreTheGoldenOnes) {
   const auto caso = TestFixture::Caso(TypeParam::golden, TypeParam::goldenFornecida);
   const TRegistroCaso registro = caso.Registro();
   ASSERT_EQ(registro.Tamanho(), 48u);
   EXPECT_EQ(HexBytes(registro.Bytes()), TypeParam::goldenHex);
}

TYPED_TEST(CasoCargaEquilibrada, RecordRoundTripGivesTheSameCase) {
   RandSeed(7);
   for (int n = 0; n < 200; ++n) {
      typename TestFixture::TCaso original;
      original.IniciaExercicio();
      typename TestFixture::TCaso lido;
      ASSERT_TRUE(lido.LeRegistro(original.Registro()));
      EXPECT_EQ(lido.Registro().Bytes(), original.Registro().Bytes());
      EXPECT_EQ(lido.valorCalculado, original.valorCalculado);
      EXPECT_EQ(TypeParam::LinhaMod(lido), TypeParam::LinhaMod(original));
   }
}

TYPED_TEST(CasoCargaEquilibrada, RecordValuesAreTakenWithoutRangeChecks) {
   TRegistroCaso registro = TestFixture::Caso(TypeParam::Exemplos()[0], 0).Registro();
   registro.PutInt32(8, 5);
   registro.PutInt32(12, -1);
   typename TestFixture::TCaso lido;
   ASSERT_TRUE(lido.LeRegistro(registro));
   EXPECT_EQ(lido.LinhaFornecida(), 1);
   EXPECT_EQ(lido.passoFase, 120.0);  // -1 is an inverse sequence
   EXPECT_NEAR(TypeParam::LinhaFas(lido)[0], -TypeParam::desvioLinha, 1e-9);
}

TYPED_TEST(CasoCargaEquilibrada, RecordsWithValuesThatAreNoNumbersAreRefused) {
   const double inf = std::numeric_limits<double>::infinity();
   const double nan = std::numeric_limits<double>::quiet_NaN();
   for (size_t offset : {16u, 24u, 32u, 40u}) {
      for (double mau : {nan, inf, -inf}) {
         auto caso = TestFixture::Caso(1, 12.5, 45.0, 3.0, 4.0, 0);
         const std::string antes = caso.Registro().Bytes();
         const auto valores = caso.valorCalculado;
         TRegistroCaso registro = TestFixture::Caso(TypeParam::Exemplos()[0]).Registro();
         registro.PutDouble(offset, mau);
         EXPECT_FALSE(caso.LeRegistro(registro)) << offset << " " << mau;
         EXPECT_EQ(caso.Registro().Bytes(), antes);
         EXPECT_EQ(caso.valorCalculado, valores);
      }
   }
}

TYPED_TEST(CasoCargaEquilibrada, PhasorSetsFollowTheCase) {
   const auto caso = TestFixture::Caso(TypeParam::Exemplos()[0]);
   const auto conjuntos = caso.Conjuntos();
   const auto rotulos = TypeParam::Rotulos();
   ASSERT_EQ(conjuntos.size(), rotulos.size());
   for (size_t i = 0; i < rotulos.size(); ++i) {
      EXPECT_EQ(conjuntos[i].grupo, rotulos[i].grupo) << i;
      EXPECT_EQ(conjuntos[i].titulo, rotulos[i].titulo) << i;
      EXPECT_EQ(conjuntos[i].unidade, rotulos[i].unidade) << i;
      EXPECT_NEAR(conjuntos[i].escala, rotulos[i].escala, 1e-3) << i;
   }
   // The given set: the given phasor a sequence step on, then its line set.
   const double mod = TypeParam::exemploMod;
   EXPECT_NEAR(std::abs(conjuntos[0].fasor[1] - std::polar(mod, -2.0943951023931953)), 0.0, 1e-9);
   EXPECT_NEAR(
       std::abs(conjuntos[1].fasor[0] -
                std::polar(std::sqrt(3.0) * mod, TypeParam::desvioLinha * std::acos(-1.0) / 180.0)),
       0.0, 1e-9 * mod);
   EXPECT_NEAR(conjuntos[2].fasor[0].real(), TypeParam::terceiroConjunto.real(), 1e-9);
   EXPECT_NEAR(conjuntos[2].fasor[0].imag(), TypeParam::terceiroConjunto.imag(), 1e-9);
}

// What tells the twins apart on reading: a star with no impedance has no
// current, a delta with none is a short circuit with zero voltages.
TEST(CasoEst_VI, RecordsWithoutAFiniteCaseAreRefused) {
   struct TRecusa {
      const char* nome;
      double r, x;
   };
   const TRecusa recusas[] = {
       {"zero impedance", 0.0, 0.0},
       {"negative zero impedance", -0.0, -0.0},
       {"impedance so small the current overflows", 1e-320, 0.0},
   };
   for (const auto& r : recusas) {
      TCasoEst_VI caso;
      caso.vanMod = 127.0;
      caso.Monta();
      const std::string antes = caso.Registro().Bytes();
      TRegistroCaso registro = caso.Registro();
      registro.PutDouble(16, 220.0);
      registro.PutDouble(32, r.r);
      registro.PutDouble(40, r.x);
      EXPECT_FALSE(caso.LeRegistro(registro)) << r.nome;
      EXPECT_EQ(caso.Registro().Bytes(), antes) << r.nome;
   }
   // a pure reactance still has a current
   TRegistroCaso registro(48);
   registro.PutInt32(0, 1);
   registro.PutInt32(4, 2);
   registro.PutInt32(8, 1);
   registro.PutInt32(12, 0);
   registro.PutDouble(16, 220.0);
   registro.PutDouble(24, 0.0);
   registro.PutDouble(32, 0.0);
   registro.PutDouble(40, 10.0);
   TCasoEst_VI caso;
   EXPECT_TRUE(caso.LeRegistro(registro));
   EXPECT_NEAR(caso.valorCalculado[2], 22.0, 1e-9);
   EXPECT_NEAR(caso.valorCalculado[3], -90.0, 1e-9);
}

TEST(CasoTri_VI, ZeroImpedanceIsAShortCircuitAndOverflowsAreRefused) {
   TCasoTri_VI caso;
   caso.iabMod = 10.0;
   caso.zFase = {8.0, 6.0};
   caso.Monta();
   TRegistroCaso registro = caso.Registro();
   registro.PutDouble(32, 0.0);
   registro.PutDouble(40, 0.0);
   ASSERT_TRUE(caso.LeRegistro(registro));
   EXPECT_EQ(caso.valorCalculado[2], 0.0);
   EXPECT_EQ(caso.valorCalculado[3], 0.0);
   // finite inputs whose product overflows
   registro.PutDouble(16, 1e200);
   registro.PutDouble(32, 1e200);
   const std::string antes = caso.Registro().Bytes();
   EXPECT_FALSE(caso.LeRegistro(registro));
   EXPECT_EQ(caso.Registro().Bytes(), antes);
}

}  // namespace
