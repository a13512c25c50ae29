/*
 * Tests a case model that takes a phase voltage, a phase sequence and a per-phase impedance, and
 * derives line voltages and phase currents. The line voltages are sqrt(3) times the phase voltage
 * and shifted 30 degrees. IA is VAN / Z, and IB and IC are one sequence step away. Inputs are set
 * and then Monta is called, which fills tensaoLinha*, tensaoFase and valorCalculado. The tests
 * check hand-worked values and 5000 seeded random draws. They also check a 48-byte record that
 * must round-trip exactly, and that LeRegistro refuses records with no finite current without
 * changing the case. The last test checks the three phasor sets used for drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "ExercicioTestApoio.h"
#include "Funcao.h"
#include "TCasoEst_VI.h"

namespace {

// Monta must run after every input is set, since it fills the derived arrays from them. gf
// defaults to 1, the current as the given quantity.
TCasoEst_VI Caso(int32_t seq, double vanMod, double vanFas, double r, double x, int32_t gf = 1) {
   TCasoEst_VI caso;
   caso.grandezaFornecida = gf;
   caso.seqFase = seq;
   caso.vanMod = vanMod;
   caso.vanFas = vanFas;
   caso.zFase = {r, x};
   caso.Monta();
   return caso;
}

// One expected row: the inputs, then one line-voltage magnitude shared by all three lines and
// their angles, then one phase-current magnitude shared by all phases and their angles, all in
// degrees.
struct Exemplo {
   int32_t seq;
   double vanMod, vanFas, r, x;
   double vabMod, vabFas, vbcFas, vcaFas;
   double iaMod, iaFas, ibFas, icFas;
};

}  // namespace

TEST(CasoEst_VI, WorkedExamples) {
   // Row 1: Z is 10 ohm at 36.87 degrees, so IA is 22 A at -36.87. Direct steps of -120 give IB at
   // -156.87 and IC at -276.87, which folds to 83.13. VAB is 381.051 V at +30. Row 3: Z = 3 - j4
   // is 5 ohm at -53.13, so IA is 20 A at 223.13, which folds to -136.87. VAB lands at 200, which
   // folds to -160.
   const Exemplo exemplos[] = {
       // 220 V at 0 degrees on 8 + j6 ohm (10 ohm at 36.87 degrees)
       {0, 220.0, 0.0, 8.0, 6.0, 381.051, 30.0, -90.0, 150.0, 22.0, -36.87, -156.87, 83.13},
       {1, 220.0, 0.0, 8.0, 6.0, 381.051, -30.0, 90.0, -150.0, 22.0, -36.87, 83.13, -156.87},
       // a capacitive load and a reference angle that folds past 180 degrees
       {0, 100.0, 170.0, 3.0, -4.0, 173.205, -160.0, 80.0, -40.0, 20.0, -136.87, 103.13, -16.87},
   };
   for (const auto& e : exemplos) {
      const TCasoEst_VI caso = Caso(e.seq, e.vanMod, e.vanFas, e.r, e.x);
      SCOPED_TRACE(testing::Message() << "seq " << e.seq << " fas " << e.vanFas);
      for (int i = 0; i < 3; ++i)
         EXPECT_NEAR(caso.tensaoLinhaMod[i], e.vabMod, 5e-4);
      EXPECT_NEAR(caso.tensaoLinhaFas[0], e.vabFas, 1e-9);
      EXPECT_NEAR(caso.tensaoLinhaFas[1], e.vbcFas, 1e-9);
      EXPECT_NEAR(caso.tensaoLinhaFas[2], e.vcaFas, 1e-9);
      // valorCalculado keeps R and X unchanged at indices 0 and 1, then holds a magnitude/angle
      // pair per phase current at 2-3, 4-5 and 6-7.
      EXPECT_DOUBLE_EQ(caso.valorCalculado[0], e.r);
      EXPECT_DOUBLE_EQ(caso.valorCalculado[1], e.x);
      const double fas[] = {e.iaFas, e.ibFas, e.icFas};
      for (int i = 0; i < 3; ++i) {
         EXPECT_NEAR(caso.valorCalculado[2 + 2 * i], e.iaMod, 1e-9);
         // The 5e-3 degree tolerance matches the two-decimal expected angles.
         EXPECT_NEAR(caso.valorCalculado[3 + 2 * i], fas[i], 5e-3);
      }
   }
}

TEST(CasoEst_VI, AnswerRowsAndAngles) {
   // Only 0 picks row 0; every other value, negative ones included, maps to row 1.
   TCasoEst_VI caso = Caso(0, 220.0, 0.0, 8.0, 6.0, 0);
   EXPECT_EQ(caso.LinhaFornecida(), 0);
   caso.grandezaFornecida = 5;  // any value other than 0 gives the current
   EXPECT_EQ(caso.LinhaFornecida(), 1);
   caso.grandezaFornecida = -3;
   EXPECT_EQ(caso.LinhaFornecida(), 1);
   // R and X are no angles; the second value of each current row is.
   const bool angulo[] = {false, false, false, true, false, true, false, true};
   for (int i = 0; i < 8; ++i)
      EXPECT_EQ(TCasoEst_VI::EhAngulo(i), angulo[i]) << i;
}

TEST(CasoEst_VI, DrawnCasesAreConsistent) {
   // The fixed seed makes the 5000 draws repeatable, and the flags below confirm that both given
   // quantities and both sequences occur.
   RandSeed(20240611);
   bool viuFornecida[2] = {false, false};
   bool viuSeq[2] = {false, false};
   for (int n = 0; n < 5000; ++n) {
      TCasoEst_VI caso;
      caso.IniciaExercicio();
      SCOPED_TRACE(n);
      ASSERT_TRUE(caso.grandezaFornecida == 0 || caso.grandezaFornecida == 1);
      ASSERT_TRUE(caso.seqFase == 0 || caso.seqFase == 1);
      viuFornecida[caso.grandezaFornecida] = true;
      viuSeq[caso.seqFase] = true;
      ASSERT_GE(caso.vanMod, 100.0);
      ASSERT_LE(caso.vanMod, 1000.0);
      // Drawn values are rounded: the magnitude to 0.001 V, the angle to 0.01 degree, and R and X
      // to 1e-5 ohm. Each is checked by scaling it and comparing with the nearest integer.
      ASSERT_NEAR(caso.vanMod * 1000.0, std::round(caso.vanMod * 1000.0), 1e-6);
      ASSERT_GT(caso.vanFas, -180.0);
      ASSERT_LE(caso.vanFas, 180.0);
      ASSERT_NEAR(caso.vanFas * 100.0, std::round(caso.vanFas * 100.0), 1e-6);
      const double r = caso.zFase.real(), x = caso.zFase.imag();
      ASSERT_NEAR(r * 1e5, std::round(r * 1e5), 1e-4);
      ASSERT_NEAR(x * 1e5, std::round(x * 1e5), 1e-4);
      ASSERT_GE(r, 0.0);  // the load angle lies within +-90 degrees
      ASSERT_GT(std::abs(caso.zFase), 0.0);

      // per-phase apparent power 0.8 to 1.2 times 6000 VA (R, X rounded)
      const double iaMod = caso.valorCalculado[2];
      const double s = caso.vanMod * iaMod;
      // The 1e-4 relative slack allows for R and X being rounded, which moves |Z| and so the
      // current slightly.
      ASSERT_GT(s, 0.8 * 6000.0 * (1 - 1e-4));
      ASSERT_LT(s, 1.2 * 6000.0 * (1 + 1e-4));

      // IA = VAN / Z, the others a sequence step apart with the same magnitude
      const std::complex<double> ia =
          std::polar(iaMod, caso.valorCalculado[3] * std::acos(-1.0) / 180.0);
      // Rebuilding IA from its stored degrees and multiplying by Z must give back the phase-A
      // voltage phasor, within 1e-9 of its magnitude.
      ASSERT_LT(std::abs(ia * caso.zFase - caso.tensaoFase[0]), 1e-9 * caso.vanMod);
      // Sequence 0 (direct) steps each phase by -120 degrees; sequence 1 (inverse) by +120.
      const double passo = caso.seqFase == 0 ? -120.0 : 120.0;
      for (int i = 0; i < 3; ++i) {
         ASSERT_DOUBLE_EQ(caso.valorCalculado[2 + 2 * i], iaMod);
         ASSERT_GT(caso.valorCalculado[3 + 2 * i], -180.0);
         ASSERT_LE(caso.valorCalculado[3 + 2 * i], 180.0);
         // line voltage = sqrt(3) x phase voltage, 30 degrees ahead (direct) or behind
         ASSERT_NEAR(caso.tensaoLinhaMod[i], std::sqrt(3.0) * caso.vanMod, 1e-9 * caso.vanMod);
         const double esperado =
             Angulo180(caso.vanFas + i * passo + (caso.seqFase == 0 ? 30.0 : -30.0));
         // Both sides carry the same 1e-7 shift, so this asserts a folded difference of zero
         // within 1e-6 degrees. Folding lets angles a whole turn apart, such as 180 and -180,
         // match.
         ASSERT_NEAR(Angulo180(caso.tensaoLinhaFas[i] - esperado + 1e-7), 1e-7, 1e-6);
      }
      // IB is IA plus one step and IC is IA minus one step, folded. With a step of -120, IB = IA -
      // 120 and IC = IA + 120.
      ASSERT_NEAR(Angulo180(caso.valorCalculado[5] - caso.valorCalculado[3] - passo + 1e-7), 1e-7,
                  1e-6);
      ASSERT_NEAR(Angulo180(caso.valorCalculado[7] - caso.valorCalculado[3] + passo + 1e-7), 1e-7,
                  1e-6);
   }
   EXPECT_TRUE(viuFornecida[0] && viuFornecida[1]);
   EXPECT_TRUE(viuSeq[0] && viuSeq[1]);
}

TEST(CasoEst_VI, DrawIsRepeatableForASeed) {
   RandSeed(99);
   TCasoEst_VI a;
   a.IniciaExercicio();
   RandSeed(99);
   TCasoEst_VI b;
   b.IniciaExercicio();
   // The same seed must give the same draw, compared through the record bytes.
   EXPECT_EQ(a.Registro().Bytes(), b.Registro().Bytes());
}

TEST(CasoEst_VI, RecordBytesAreTheGoldenOnes) {
   // The record is 48 little-endian bytes: four 32-bit integers, then magnitude, angle, R and X as
   // doubles at offsets 16, 24, 32 and 40.
   const TCasoEst_VI caso = Caso(0, 220.0, 0.0, 8.0, 6.0, 1);
   const TRegistroCaso registro = caso.Registro();
   ASSERT_EQ(registro.Tamanho(), 48u);
   EXPECT_EQ(HexBytes(registro.Bytes()),
             "01000000"            // NumModulo
             "02000000"            // NumSubmodulo
             "01000000"            // grandezaFornecida
             "00000000"            // seqFase
             "0000000000806b40"    // 220 V
             "0000000000000000"    // 0 degrees
             "0000000000002040"    // R 8 ohm
             "0000000000001840");  // X 6 ohm
}

TEST(CasoEst_VI, RecordRoundTripGivesTheSameCase) {
   RandSeed(7);
   for (int n = 0; n < 200; ++n) {
      TCasoEst_VI original;
      original.IniciaExercicio();
      TCasoEst_VI lido;
      // The derived arrays must match exactly, not just closely, so reading a record must rebuild
      // them from the same stored inputs.
      ASSERT_TRUE(lido.LeRegistro(original.Registro()));
      EXPECT_EQ(lido.Registro().Bytes(), original.Registro().Bytes());
      EXPECT_EQ(lido.valorCalculado, original.valorCalculado);
      EXPECT_EQ(lido.tensaoLinhaMod, original.tensaoLinhaMod);
   }
}

// LeRegistro keeps integers as read. A 5 at offset 8 still picks row 1. A -1 at offset 12 is
// nonzero and so inverse, which puts VAB 30 degrees behind VAN at 0, that is at -30.
TEST(CasoEst_VI, RecordValuesAreTakenWithoutRangeChecks) {
   TCasoEst_VI caso = Caso(0, 220.0, 0.0, 8.0, 6.0, 0);
   TRegistroCaso registro = caso.Registro();
   registro.PutInt32(8, 5);
   registro.PutInt32(12, -1);
   TCasoEst_VI lido;
   ASSERT_TRUE(lido.LeRegistro(registro));
   EXPECT_EQ(lido.LinhaFornecida(), 1);
   EXPECT_EQ(lido.passoFase, 120.0);  // -1 is an inverse sequence
   EXPECT_NEAR(lido.tensaoLinhaFas[0], -30.0, 1e-9);
}

TEST(CasoEst_VI, RecordsWithoutAFiniteCaseAreRefused) {
   const double inf = std::numeric_limits<double>::infinity();
   const double nan = std::numeric_limits<double>::quiet_NaN();
   struct Recusa {
      const char* nome;
      double van, fas, r, x;
   };
   // 1e-320 is subnormal, so 220 / 1e-320 is about 2.2e322, beyond the largest double, and the
   // current is not finite.
   const Recusa recusas[] = {
       {"zero impedance", 220.0, 0.0, 0.0, 0.0},
       {"negative zero impedance", 220.0, 0.0, -0.0, -0.0},
       {"impedance so small the current overflows", 220.0, 0.0, 1e-320, 0.0},
       {"magnitude nan", nan, 0.0, 8.0, 6.0},
       {"magnitude inf", inf, 0.0, 8.0, 6.0},
       {"angle inf", 220.0, -inf, 8.0, 6.0},
       {"resistance nan", 220.0, 0.0, nan, 6.0},
       {"reactance inf", 220.0, 0.0, 8.0, inf},
   };
   for (const auto& r : recusas) {
      TCasoEst_VI caso = Caso(1, 127.0, 45.0, 3.0, 4.0, 0);
      const std::string antes = caso.Registro().Bytes();
      const auto valores = caso.valorCalculado;
      // The record is built by hand so that zero, NaN and infinite values reach LeRegistro
      // unchanged.
      TRegistroCaso registro(48);
      registro.PutInt32(0, 1);
      registro.PutInt32(4, 2);
      registro.PutInt32(8, 1);
      registro.PutInt32(12, 0);
      registro.PutDouble(16, r.van);
      registro.PutDouble(24, r.fas);
      registro.PutDouble(32, r.r);
      registro.PutDouble(40, r.x);
      // A refused record must leave the stored inputs and the derived values as they were.
      EXPECT_FALSE(caso.LeRegistro(registro)) << r.nome;
      EXPECT_EQ(caso.Registro().Bytes(), antes) << r.nome;
      EXPECT_EQ(caso.valorCalculado, valores) << r.nome;
   }
   // a pure reactance still has a current
   TCasoEst_VI caso;
   // With R = 0 and X = 10, IA = 220 / j10 = 22 A at -90 degrees.
   EXPECT_TRUE(caso.LeRegistro(Caso(0, 220.0, 0.0, 0.0, 10.0).Registro()));
   EXPECT_NEAR(caso.valorCalculado[2], 22.0, 1e-9);
   EXPECT_NEAR(caso.valorCalculado[3], -90.0, 1e-9);
}

TEST(CasoEst_VI, PhasorSetsFollowTheCase) {
   const TCasoEst_VI caso = Caso(0, 220.0, 0.0, 8.0, 6.0);
   const auto conjuntos = caso.Conjuntos();
   ASSERT_EQ(conjuntos.size(), 3u);
   EXPECT_EQ(conjuntos[0].grupo, 0);
   EXPECT_EQ(conjuntos[0].titulo, "Tensões de fase");
   EXPECT_EQ(conjuntos[0].unidade, "V");
   // Both voltage sets use the line magnitude 381.051 V as their scale. The current set's scale is
   // 55, which is 2.5 times the 22 A current.
   EXPECT_NEAR(conjuntos[0].escala, 381.051, 5e-4);
   EXPECT_EQ(conjuntos[1].grupo, 1);
   EXPECT_EQ(conjuntos[1].titulo, "Tensões de linha");
   EXPECT_EQ(conjuntos[1].unidade, "V");
   EXPECT_NEAR(conjuntos[1].escala, 381.051, 5e-4);
   EXPECT_EQ(conjuntos[2].grupo, 11);
   EXPECT_EQ(conjuntos[2].titulo, "Correntes de fase/linha");
   EXPECT_EQ(conjuntos[2].unidade, "A");
   EXPECT_NEAR(conjuntos[2].escala, 55.0, 1e-9);
   // In direct sequence the phase-B voltage is 220 V at -120 degrees, that is -2.0944 rad.
   EXPECT_NEAR(std::abs(conjuntos[0].fasor[1] - std::polar(220.0, -2.0943951023931953)), 0.0, 1e-9);
   EXPECT_NEAR(std::abs(conjuntos[1].fasor[0] - std::polar(381.0512, 0.5235987755982988)), 0.0,
               1e-3);
   // IA = 22 A at -36.87 degrees is 17.6 - j13.2
   EXPECT_NEAR(conjuntos[2].fasor[0].real(), 17.6, 1e-9);
   EXPECT_NEAR(conjuntos[2].fasor[0].imag(), -13.2, 1e-9);
}
