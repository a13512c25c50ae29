/*
 * Tests a case model that takes a phase current IAB, a phase sequence and a per-phase impedance,
 * and derives line currents and phase voltages. The line currents are sqrt(3) times IAB and
 * shifted 30 degrees the other way from the voltage model. VAB is Z times IAB, with VBC and VCA
 * one sequence step away. As in the voltage model, the inputs are set before Monta fills
 * correnteLinha*, correnteFase and valorCalculado. Hand-worked rows, seeded draws, the 48-byte
 * record and its refusals, and the phasor sets are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "ExercicioTestApoio.h"
#include "Funcao.h"
#include "TCasoTri_VI.h"

namespace {

// Monta must follow the field assignments; gf defaults to 1.
TCasoTri_VI Caso(int32_t seq, double iabMod, double iabFas, double r, double x, int32_t gf = 1) {
   TCasoTri_VI caso;
   caso.grandezaFornecida = gf;
   caso.seqFase = seq;
   caso.iabMod = iabMod;
   caso.iabFas = iabFas;
   caso.zFase = {r, x};
   caso.Monta();
   return caso;
}

// One expected row: the inputs, then one line-current magnitude and three angles, then one
// phase-voltage magnitude and three angles, in degrees.
struct Exemplo {
   int32_t seq;
   double iabMod, iabFas, r, x;
   double iaMod, iaFas, ibFas, icFas;
   double vabMod, vabFas, vbcFas, vcaFas;
};

}  // namespace

TEST(CasoTri_VI, WorkedExamples) {
   // Row 1: VAB = 10 x (8 + j6) is 100 V at 36.87 degrees. IA is 17.3205 A at -30 in direct
   // sequence and +30 in inverse. Row 3: 20 A at -170 times 5 ohm at -53.13 gives 100 V at
   // -223.13, which folds to 136.87. IA at -200 folds to 160.
   const Exemplo exemplos[] = {
       // 10 A at 0 degrees through 8 + j6 ohm
       {0, 10.0, 0.0, 8.0, 6.0, 17.3205, -30.0, -150.0, 90.0, 100.0, 36.87, -83.13, 156.87},
       {1, 10.0, 0.0, 8.0, 6.0, 17.3205, 30.0, 150.0, -90.0, 100.0, 36.87, 156.87, -83.13},
       // a capacitive load, angles folding past 180 degrees
       {0, 20.0, -170.0, 3.0, -4.0, 34.641, 160.0, 40.0, -80.0, 100.0, 136.87, 16.87, -103.13},
   };
   for (const auto& e : exemplos) {
      const TCasoTri_VI caso = Caso(e.seq, e.iabMod, e.iabFas, e.r, e.x);
      SCOPED_TRACE(testing::Message() << "seq " << e.seq << " fas " << e.iabFas);
      for (int i = 0; i < 3; ++i)
         EXPECT_NEAR(caso.correnteLinhaMod[i], e.iaMod, 5e-4);
      EXPECT_NEAR(caso.correnteLinhaFas[0], e.iaFas, 1e-9);
      EXPECT_NEAR(caso.correnteLinhaFas[1], e.ibFas, 1e-9);
      EXPECT_NEAR(caso.correnteLinhaFas[2], e.icFas, 1e-9);
      EXPECT_DOUBLE_EQ(caso.valorCalculado[0], e.r);
      EXPECT_DOUBLE_EQ(caso.valorCalculado[1], e.x);
      const double fas[] = {e.vabFas, e.vbcFas, e.vcaFas};
      for (int i = 0; i < 3; ++i) {
         // Indices 2 to 7 hold magnitude/angle pairs for VAB, VBC and VCA; all three magnitudes
         // are equal.
         EXPECT_NEAR(caso.valorCalculado[2 + 2 * i], e.vabMod, 1e-9);
         EXPECT_NEAR(caso.valorCalculado[3 + 2 * i], fas[i], 5e-3);
      }
   }
}

TEST(CasoTri_VI, DrawnCasesAreConsistent) {
   // The fixed seed keeps these 5000 draws repeatable.
   RandSeed(424242);
   for (int n = 0; n < 5000; ++n) {
      TCasoTri_VI caso;
      caso.IniciaExercicio();
      SCOPED_TRACE(n);
      ASSERT_TRUE(caso.grandezaFornecida == 0 || caso.grandezaFornecida == 1);
      ASSERT_TRUE(caso.seqFase == 0 || caso.seqFase == 1);
      ASSERT_GE(caso.iabMod, 10.0);
      ASSERT_LE(caso.iabMod, 100.0);
      // The current is rounded to 0.001 A, the angle to 0.01 degree, and R and X to 1e-5 ohm.
      ASSERT_NEAR(caso.iabMod * 1000.0, std::round(caso.iabMod * 1000.0), 1e-6);
      ASSERT_GT(caso.iabFas, -180.0);
      ASSERT_LE(caso.iabFas, 180.0);
      ASSERT_NEAR(caso.iabFas * 100.0, std::round(caso.iabFas * 100.0), 1e-6);
      const double r = caso.zFase.real(), x = caso.zFase.imag();
      ASSERT_NEAR(r * 1e5, std::round(r * 1e5), 1e-4);
      ASSERT_NEAR(x * 1e5, std::round(x * 1e5), 1e-4);
      // R is never negative, so the impedance angle stays within +-90 degrees.
      ASSERT_GE(r, 0.0);

      // per-phase apparent power 0.8 to 1.2 times 6000 VA; |Z| >= 0.48 ohm and
      // R, X rounded to 1e-5 ohm leave at most 3e-5 of relative error
      const double vabMod = caso.valorCalculado[2];
      const double s = caso.iabMod * vabMod;
      ASSERT_GT(s, 0.8 * 6000.0 * (1 - 1e-4));
      ASSERT_LT(s, 1.2 * 6000.0 * (1 + 1e-4));

      const std::complex<double> vab =
          std::polar(vabMod, caso.valorCalculado[3] * std::acos(-1.0) / 180.0);
      // Z times the phase-A current phasor must reproduce VAB, rebuilt from its stored magnitude
      // and degrees, within 1e-9 relative.
      ASSERT_LT(std::abs(vab - caso.zFase * caso.correnteFase[0]), 1e-9 * vabMod);
      // Sequence 0 steps -120 degrees per phase; sequence 1 steps +120.
      const double passo = caso.seqFase == 0 ? -120.0 : 120.0;
      for (int i = 0; i < 3; ++i) {
         ASSERT_DOUBLE_EQ(caso.valorCalculado[2 + 2 * i], vabMod);
         // line current = sqrt(3) x phase current, 30 degrees behind (direct) or ahead
         ASSERT_NEAR(caso.correnteLinhaMod[i], std::sqrt(3.0) * caso.iabMod, 1e-9 * caso.iabMod);
         const double esperado =
             Angulo180(caso.iabFas + i * passo + (caso.seqFase == 0 ? -30.0 : 30.0));
         // Folding makes angles a whole turn apart match. The shared 1e-7 shift leaves a zero
         // difference to check within 1e-6.
         ASSERT_NEAR(Angulo180(caso.correnteLinhaFas[i] - esperado + 1e-7), 1e-7, 1e-6);
      }
      // VBC is VAB plus one step and VCA is VAB minus one step, each folded.
      ASSERT_NEAR(Angulo180(caso.valorCalculado[5] - caso.valorCalculado[3] - passo + 1e-7), 1e-7,
                  1e-6);
      ASSERT_NEAR(Angulo180(caso.valorCalculado[7] - caso.valorCalculado[3] + passo + 1e-7), 1e-7,
                  1e-6);
   }
}

TEST(CasoTri_VI, RecordBytesAreTheGoldenOnes) {
   // This record has submodule 4, given quantity 0 and inverse sequence 1, with the four doubles
   // at offsets 16 to 40.
   const TCasoTri_VI caso = Caso(1, 10.0, -90.0, 0.5, -0.25, 0);
   const TRegistroCaso registro = caso.Registro();
   ASSERT_EQ(registro.Tamanho(), 48u);
   EXPECT_EQ(HexBytes(registro.Bytes()),
             "01000000"            // NumModulo
             "04000000"            // NumSubmodulo
             "00000000"            // grandezaFornecida
             "01000000"            // seqFase
             "0000000000002440"    // 10 A
             "00000000008056c0"    // -90 degrees
             "000000000000e03f"    // R 0.5 ohm
             "000000000000d0bf");  // X -0.25 ohm
}

TEST(CasoTri_VI, RecordRoundTripGivesTheSameCase) {
   RandSeed(8);
   for (int n = 0; n < 200; ++n) {
      TCasoTri_VI original;
      original.IniciaExercicio();
      TCasoTri_VI lido;
      ASSERT_TRUE(lido.LeRegistro(original.Registro()));
      // A round trip must reproduce the record bytes and the derived arrays exactly.
      EXPECT_EQ(lido.Registro().Bytes(), original.Registro().Bytes());
      EXPECT_EQ(lido.valorCalculado, original.valorCalculado);
      EXPECT_EQ(lido.correnteLinhaMod, original.correnteLinhaMod);
   }
}

TEST(CasoTri_VI, RecordValuesAreTakenWithoutRangeChecks) {
   TRegistroCaso registro = Caso(0, 10.0, 0.0, 8.0, 6.0, 0).Registro();
   // Out-of-range integers are accepted: 5 still selects row 1, and -1 is nonzero and so inverse
   // with a +120 step.
   registro.PutInt32(8, 5);
   registro.PutInt32(12, -1);
   TCasoTri_VI lido;
   ASSERT_TRUE(lido.LeRegistro(registro));
   EXPECT_EQ(lido.LinhaFornecida(), 1);
   EXPECT_EQ(lido.passoFase, 120.0);
   // a zero impedance is a short circuit: zero voltages, still a finite case
   registro.PutDouble(32, 0.0);
   registro.PutDouble(40, 0.0);
   ASSERT_TRUE(lido.LeRegistro(registro));
   // With zero impedance VAB is the zero phasor, so both its magnitude and its angle read 0.
   EXPECT_EQ(lido.valorCalculado[2], 0.0);
   EXPECT_EQ(lido.valorCalculado[3], 0.0);
}

TEST(CasoTri_VI, RecordsWithValuesThatAreNoNumbersAreRefused) {
   const double inf = std::numeric_limits<double>::infinity();
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const size_t offsets[] = {16, 24, 32, 40};
   // NaN, +inf or -inf at any of the four double offsets must be refused and leave the case's
   // record unchanged.
   for (size_t offset : offsets) {
      for (double mau : {nan, inf, -inf}) {
         TCasoTri_VI caso = Caso(1, 12.5, 45.0, 3.0, 4.0, 0);
         const std::string antes = caso.Registro().Bytes();
         TRegistroCaso registro = Caso(0, 10.0, 0.0, 8.0, 6.0, 1).Registro();
         registro.PutDouble(offset, mau);
         EXPECT_FALSE(caso.LeRegistro(registro)) << offset << " " << mau;
         EXPECT_EQ(caso.Registro().Bytes(), antes);
      }
   }
   // finite inputs whose product overflows
   TCasoTri_VI caso;
   // 1e200 A times 1e200 ohm exceeds the double range, so VAB is not finite and the record is
   // refused.
   TRegistroCaso registro = Caso(0, 1e200, 0.0, 1e200, 0.0).Registro();
   EXPECT_FALSE(caso.LeRegistro(registro));
}

TEST(CasoTri_VI, PhasorSetsFollowTheCase) {
   const TCasoTri_VI caso = Caso(0, 10.0, 0.0, 8.0, 6.0);
   const auto conjuntos = caso.Conjuntos();
   ASSERT_EQ(conjuntos.size(), 3u);
   EXPECT_EQ(conjuntos[0].grupo, 10);
   EXPECT_EQ(conjuntos[0].titulo, "Correntes de fase");
   EXPECT_EQ(conjuntos[0].unidade, "A");
   // Both current sets use 1.25 times the 17.3205 A line-current magnitude as their scale. The
   // voltage set uses the 100 V phase-voltage magnitude.
   EXPECT_NEAR(conjuntos[0].escala, 1.25 * 17.3205, 1e-3);
   EXPECT_EQ(conjuntos[1].grupo, 11);
   EXPECT_EQ(conjuntos[1].titulo, "Correntes de linha");
   EXPECT_EQ(conjuntos[1].unidade, "A");
   EXPECT_NEAR(conjuntos[1].escala, 1.25 * 17.3205, 1e-3);
   EXPECT_EQ(conjuntos[2].grupo, 1);
   EXPECT_EQ(conjuntos[2].titulo, "Tensões de fase/linha");
   EXPECT_EQ(conjuntos[2].unidade, "V");
   EXPECT_NEAR(conjuntos[2].escala, 100.0, 1e-9);
   // In direct sequence IC is 10 A at -240 degrees, which folds to +120, that is 2.0944 rad.
   EXPECT_NEAR(std::abs(conjuntos[0].fasor[2] - std::polar(10.0, 2.0943951023931953)), 0.0, 1e-9);
   EXPECT_NEAR(std::abs(conjuntos[1].fasor[0] - std::polar(17.3205081, -0.5235987755982988)), 0.0,
               1e-6);
   // VAB = 10 x (8 + j6) = 80 + j60.
   EXPECT_NEAR(conjuntos[2].fasor[0].real(), 80.0, 1e-9);
   EXPECT_NEAR(conjuntos[2].fasor[0].imag(), 60.0, 1e-9);
}
