// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "Complexo.h"
#include "TRedeTrifasica.h"
#include "VTMatriz.h"

namespace {
using C = std::complex<double>;
// Source voltage magnitude given as vanMod in every case, always at angle 0.
constexpr double kVan = 7967.434;

// Load impedances of phases A, B and C and of the neutral. A zero phase is taken as open (see
// zEstrela 1e10 below), and a zero neutral in a grounded star as a solid ground.
struct Carga {
   C a, b, c, n;
};

// A network of one section: self impedance zs, mutual zm between every pair.
void MontaRedeSimetrica(TRedeTrifasica& rede, C zs, C zm) {
   // Both matrices are filled symmetrically: zs on the diagonal, zm everywhere else.
   double r[3][3], x[3][3];
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         const C z = i == j ? zs : zm;
         r[i][j] = z.real();
         x[i][j] = z.imag();
      }
   }
   // With a length of 1.0, the network matrix equals zs and zm cell for cell, because sections add
   // times their length.
   rede.InsereTrecho(r, x, 1.0);
}

// An untransposed line: every cell its own, the matrix still symmetric.
void MontaRedeAssimetrica(TRedeTrifasica& rede) {
   const double r[3][3] = {{0.186, 0.108, 0.104}, {0.108, 0.190, 0.108}, {0.104, 0.108, 0.186}};
   const double x[3][3] = {{0.724, 0.236, 0.189}, {0.236, 0.716, 0.236}, {0.189, 0.236, 0.724}};
   // The 12.5 length scales every cell of the tables into the network matrix.
   rede.InsereTrecho(r, x, 12.5);
}

// The connection codes follow the case names: 0 is an isolated star, 1 a grounded star, 2 a delta.
// seq 0 is direct and 1 inverse. The wattmeters go back to the connection's defaults each time, so
// a case never inherits a coil choice.
void DefineCarga(TRedeTrifasica& rede, int32_t ligacao, const Carga& z, int32_t seq = 0) {
   rede.seqFase = seq;
   rede.ligacaoCarga = static_cast<TLigacaoCarga>(ligacao);
   rede.vanMod = kVan;
   rede.vanFas = 0.0;
   rede.zA = z.a;
   rede.zB = z.b;
   rede.zC = z.c;
   rede.zN = z.n;
   rede.wattimetros.DefinePelaLigacao(rede.ligacaoCarga);
}

// Real and imaginary parts are checked separately, each against the same absolute tolerance.
void EsperaPerto(C obtido, C esperado, double tol, const std::string& oque) {
   EXPECT_NEAR(obtido.real(), esperado.real(), tol) << oque;
   EXPECT_NEAR(obtido.imag(), esperado.imag(), tol) << oque;
}

// Iᴴ × zRede × I: the power the network impedances take.
C PerdaNaRede(const TRedeTrifasica& rede) {
   // Computed from the phase currents and zRede alone, independent of Calcula's own loss figures.
   // Index 3, the ground current, has no row in the network matrix and is left out.
   C total = 0.0;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         total +=
             std::conj(rede.correntesRede[i]) * rede.ZRede().PM_GetC2(i, j) * rede.correntesRede[j];
   }
   return total;
}

// ---- balanced load ------------------------------------------------------------------

struct CasoEquilibrado {
   const char* nome;
   int32_t ligacao;
   int32_t seq;
};

class BalancedNetwork : public ::testing::TestWithParam<CasoEquilibrado> {};

TEST_P(BalancedNetwork, CurrentsBalancedStarPointAtNeutralLossesEqual) {
   const CasoEquilibrado caso = GetParam();
   TRedeTrifasica rede;
   MontaRedeSimetrica(rede, {0.8, 2.4}, {0.2, 0.9});
   const C z(60.0, 25.0);
   DefineCarga(rede, caso.ligacao, {z, z, z, {}}, caso.seq);
   ASSERT_EQ(rede.Calcula(), TRedeTrifasica::TSolucao::Ok);

   // Indices 0 to 2 are the phase currents and 3 is the ground current.
   const C* i = rede.correntesRede;
   // A leads B by 120° in the direct sequence; in the inverse C and B swap.
   const C passo = caso.seq == 0 ? Alfa2() : Alfa();
   EsperaPerto(i[1], i[0] * passo, 1e-9, "IB");
   EsperaPerto(i[2], i[1] * passo, 1e-9, "IC");
   // Keeps an all-zero solution from passing the rotation checks above trivially.
   EXPECT_GT(std::abs(i[0]), 1.0);
   // A balanced load holds the star point at the neutral whether the star is isolated, grounded or
   // a delta.
   EsperaPerto(rede.tensoesCarga[3], 0.0, 1e-6, "VN'N");
   EsperaPerto(rede.correntesRede[3], 0.0, 1e-9, "ground current");
   EsperaPerto(rede.sPerdas[1], rede.sPerdas[0], 1e-6, "losses B");
   EsperaPerto(rede.sPerdas[2], rede.sPerdas[0], 1e-6, "losses C");
}

INSTANTIATE_TEST_SUITE_P(Connections, BalancedNetwork,
                         ::testing::Values(CasoEquilibrado{"EstrelaIsoladaDireta", 0, 0},
                                           CasoEquilibrado{"EstrelaIsoladaInversa", 0, 1},
                                           CasoEquilibrado{"EstrelaAterradaDireta", 1, 0},
                                           CasoEquilibrado{"TrianguloInversa", 2, 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(RedeTrifasica, InverseSequenceSwapsPhasesBAndC) {
   const C z(40.0, 30.0);
   TRedeTrifasica direta, inversa;
   // Same network and load, only the sequence differs. IA must match, while IB and IC trade
   // places.
   for (auto [rede, seq] : {std::pair{&direta, 0}, std::pair{&inversa, 1}}) {
      MontaRedeSimetrica(*rede, {0.8, 2.4}, {0.2, 0.9});
      DefineCarga(*rede, 0, {z, z, z, {}}, seq);
      ASSERT_EQ(rede->Calcula(), TRedeTrifasica::TSolucao::Ok);
   }
   EsperaPerto(inversa.correntesRede[0], direta.correntesRede[0], 1e-9, "IA");
   EsperaPerto(inversa.correntesRede[1], direta.correntesRede[2], 1e-9, "IB");
   EsperaPerto(inversa.correntesRede[2], direta.correntesRede[1], 1e-9, "IC");
}

// ---- particular loads ---------------------------------------------------------------------

TEST(RedeTrifasica, OpenPhaseCarriesPracticallyNoCurrent) {
   TRedeTrifasica rede;
   MontaRedeSimetrica(rede, {0.8, 2.4}, {0.2, 0.9});
   DefineCarga(rede, 0, {{}, {50.0, 10.0}, {30.0, -20.0}, {}});
   ASSERT_EQ(rede.Calcula(), TRedeTrifasica::TSolucao::Ok);
   const C* i = rede.correntesRede;
   // Not zero: the open phase is solved as 1e10 ohm, so its current is of the order of the voltage
   // over 1e10, about 1e-6 A.
   EXPECT_LT(std::abs(i[0]), 1e-5);
   EXPECT_GT(std::abs(i[1]), 10.0);
   // With no ground path, IB + IC = −IA, so its magnitude cannot exceed |IA|.
   EXPECT_LE(std::abs(i[1] + i[2]), std::abs(i[0]) + 1e-9);
   EXPECT_EQ(rede.zEstrela[0], C(1e10, 0.0));
   // The typed load stays as typed.
   EXPECT_EQ(rede.zA, C(0.0, 0.0));
}

TEST(RedeTrifasica, DeltaOfZEqualsStarOfZOverThree) {
   // A balanced delta of Z equals a star of Z/3: for example, 90+j30 faces 30+j10. The set
   // includes a pure reactance and a capacitive load.
   for (const C z : {C(90.0, 30.0), C(120.0, -45.0), C(0.0, 75.0)}) {
      TRedeTrifasica triangulo, estrela;
      MontaRedeAssimetrica(triangulo);
      MontaRedeAssimetrica(estrela);
      DefineCarga(triangulo, 2, {z, z, z, {}});
      DefineCarga(estrela, 0, {z / 3.0, z / 3.0, z / 3.0, {}});
      ASSERT_EQ(triangulo.Calcula(), TRedeTrifasica::TSolucao::Ok);
      ASSERT_EQ(estrela.Calcula(), TRedeTrifasica::TSolucao::Ok);
      for (int k = 0; k < 3; ++k) {
         EsperaPerto(triangulo.correntesRede[k], estrela.correntesRede[k], 1e-8, "I");
         // The delta's load voltages match the equivalent star's, so the delta reports them on the
         // same phase-to-star basis.
         EsperaPerto(triangulo.tensoesCarga[k], estrela.tensoesCarga[k], 1e-6, "V'");
      }
      EsperaPerto(triangulo.sCargaTotal, estrela.sCargaTotal, 1e-3, "S load");
      EXPECT_NEAR(triangulo.wCargaTotal, estrela.wCargaTotal, 1e-3);
   }
}

TEST(RedeTrifasica, GroundedStarWithEmptyNeutralIsSolidlyGrounded) {
   TRedeTrifasica rede;
   MontaRedeAssimetrica(rede);
   // An empty neutral in a grounded star means a solid ground, so the star point voltage must be
   // exactly zero.
   DefineCarga(rede, 1, {{40.0, 10.0}, {80.0, 0.0}, {25.0, -30.0}, {}});
   ASSERT_EQ(rede.Calcula(), TRedeTrifasica::TSolucao::Ok);
   const C* i = rede.correntesRede;
   EXPECT_EQ(rede.tensoesCarga[3], C(0.0, 0.0));
   // The ground current closes the circuit: it is the sum of the three phase currents.
   EsperaPerto(i[3], i[0] + i[1] + i[2], 1e-9, "ground current");
   EXPECT_GT(std::abs(i[3]), 1.0);
   // Each load phase sees its terminal voltage across its own impedance.
   for (int k = 0; k < 3; ++k)
      EsperaPerto(rede.tensoesCarga[k], rede.zEstrela[k] * i[k], 1e-6, "V'");
}

TEST(RedeTrifasica, GroundedStarThroughNeutralImpedanceObeysKirchhoff) {
   TRedeTrifasica rede;
   MontaRedeAssimetrica(rede);
   const C zn(5.0, 3.0);
   DefineCarga(rede, 1, {{40.0, 10.0}, {80.0, 0.0}, {25.0, -30.0}, zn});
   ASSERT_EQ(rede.Calcula(), TRedeTrifasica::TSolucao::Ok);
   const C* i = rede.correntesRede;
   // The star point rises by the neutral impedance times the ground current.
   EsperaPerto(rede.tensoesCarga[3], zn * i[3], 1e-9, "VN'N");
   for (int k = 0; k < 3; ++k) {
      C queda = 0.0;
      for (int j = 0; j < 3; ++j)
         queda += rede.ZRede().PM_GetC2(k, j) * i[j];
      // Loop for phase k: the source voltage minus the drop across the coupled network equals the
      // load drop plus the star point voltage.
      EsperaPerto(rede.tensaoGerador[k] - queda, rede.zEstrela[k] * i[k] + rede.tensoesCarga[3],
                  1e-6, "loop");
   }
}

// ---- powers, losses and readings in every connection -------------------------------------

struct CasoPotencia {
   const char* nome;
   int32_t ligacao;
   Carga carga;
};

class NetworkPowers : public ::testing::TestWithParam<CasoPotencia> {};

TEST_P(NetworkPowers, LossesAreTheNetworkImpedancesPower) {
   const CasoPotencia caso = GetParam();
   TRedeTrifasica rede;
   MontaRedeAssimetrica(rede);
   DefineCarga(rede, caso.ligacao, caso.carga);
   ASSERT_EQ(rede.Calcula(), TRedeTrifasica::TSolucao::Ok);
   const C perda = PerdaNaRede(rede);
   // The tolerance is relative, 1e-6 of the loss magnitude, since the losses vary by case.
   EXPECT_NEAR(rede.sPerdasTotal.real(), perda.real(), 1e-6 * std::abs(perda));
   EXPECT_NEAR(rede.sPerdasTotal.imag(), perda.imag(), 1e-6 * std::abs(perda));
   // The network has positive resistances everywhere, so it must dissipate real power.
   EXPECT_GT(perda.real(), 0.0);
}

TEST_P(NetworkPowers, WattmeterTotalsAreTheRealPowersForEveryCoilChoice) {
   const CasoPotencia caso = GetParam();
   TRedeTrifasica rede;
   MontaRedeAssimetrica(rede);
   DefineCarga(rede, caso.ligacao, caso.carga);
   // 3 for the grounded star and 2 otherwise, as in the wattmeter tests.
   const int n = TLigacaoWattimetros::NumWattimetros(static_cast<TLigacaoCarga>(caso.ligacao));
   // Every ordered pair of distinct phases for W1 and W2 (W3 the remaining one).
   for (int w1 = 0; w1 < 3; ++w1) {
      for (int w2 = 0; w2 < 3; ++w2) {
         if (w1 == w2)
            continue;
         rede.wattimetros.faseBobina[0] = w1;
         rede.wattimetros.faseBobina[1] = w2;
         // W3 takes the phase left over: indices add to 0+1+2 = 3, so W1 on 2 and W2 on 0 put W3
         // on 1. With two meters, W3 is -1.
         rede.wattimetros.faseBobina[2] = n == 3 ? 3 - w1 - w2 : -1;
         // The coils were written directly, so the common point must be recomputed before Calcula
         // reads it.
         rede.wattimetros.AtualizaFaseComum();
         ASSERT_EQ(rede.Calcula(), TRedeTrifasica::TSolucao::Ok);
         const double tol = 1e-6 * std::abs(rede.sGeracaoTotal);
         // Whatever two or three phases carry the coils, the summed readings must give the total
         // active power.
         EXPECT_NEAR(rede.wGeracaoTotal, rede.sGeracaoTotal.real(), tol) << w1 << w2;
         EXPECT_NEAR(rede.wCargaTotal, rede.sCargaTotal.real(), tol) << w1 << w2;
         if (n == 3) {
            // Each reading is its phase's active power to ground.
            EXPECT_NEAR(rede.wCarga[0], rede.sCarga[w1].real(), tol);
            EXPECT_NEAR(rede.wGeracao[1], rede.sGeracao[w2].real(), tol);
         }
      }
   }
}

INSTANTIATE_TEST_SUITE_P(
    Connections, NetworkPowers,
    ::testing::Values(
        CasoPotencia{"EstrelaIsolada", 0, {{40.0, 10.0}, {80.0, 0.0}, {25.0, -30.0}, {}}},
        CasoPotencia{"EstrelaIsoladaFaseAberta", 0, {{40.0, 10.0}, {}, {25.0, -30.0}, {}}},
        CasoPotencia{"EstrelaAterrada", 1, {{40.0, 10.0}, {80.0, 0.0}, {25.0, -30.0}, {2.0, 1.0}}},
        CasoPotencia{"Triangulo", 2, {{120.0, 30.0}, {200.0, -50.0}, {90.0, 90.0}, {}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RedeTrifasica, IsolatedStarCurrentsSumToZeroAndEachPhaseObeysOhm) {
   TRedeTrifasica rede;
   MontaRedeAssimetrica(rede);
   DefineCarga(rede, 0, {{40.0, 10.0}, {80.0, 0.0}, {25.0, -30.0}, {}});
   ASSERT_EQ(rede.Calcula(), TRedeTrifasica::TSolucao::Ok);
   const C* i = rede.correntesRede;
   // An isolated star has no return path, so the currents sum to zero. The unbalance pushes the
   // star point more than 1 V off the neutral.
   EsperaPerto(i[0] + i[1] + i[2], 0.0, 1e-9, "KCL");
   EXPECT_GT(std::abs(rede.tensoesCarga[3]), 1.0);
   for (int k = 0; k < 3; ++k)
      EsperaPerto(rede.tensoesCarga[k] - rede.tensoesCarga[3], rede.zEstrela[k] * i[k], 1e-6,
                  "Ohm");
}

// ---- systems without a solution -----------------------------------------------------------

struct CasoSemSolucao {
   const char* nome;
   int32_t ligacao;
   Carga carga;
   // When true, the network is built by hand instead of through MontaRedeSimetrica.
   bool redeZeroComCelula;  // zRede zero except (0,0) = -j10
};

class NetworkWithoutSolution : public ::testing::TestWithParam<CasoSemSolucao> {};

TEST_P(NetworkWithoutSolution, IsReportedAndLeavesNoResults) {
   const CasoSemSolucao caso = GetParam();
   TRedeTrifasica rede;
   if (caso.redeZeroComCelula) {
      // A single cell is set and numTrechos forced to 1, without InsereTrecho.
      rede.ZRede().PM_SetC2(0, 0, C(0.0, -10.0));
      rede.numTrechos = 1;
   } else {
      MontaRedeSimetrica(rede, {0.8, 2.4}, {0.2, 0.9});
   }
   DefineCarga(rede, caso.ligacao, caso.carga);
   // When there is no solution, Calcula must leave every current, voltage and total at zero rather
   // than keep partial values.
   EXPECT_EQ(rede.Calcula(), TRedeTrifasica::TSolucao::SemSolucao);
   for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(rede.correntesRede[k], C(0.0, 0.0));
      EXPECT_EQ(rede.tensoesCarga[k], C(0.0, 0.0));
   }
   EXPECT_EQ(rede.sGeracaoTotal, C(0.0, 0.0));
   EXPECT_EQ(rede.wCargaTotal, 0.0);
}

// In the delta case the three impedances themselves sum to zero: j10 + j10 − j20 = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkWithoutSolution,
    ::testing::Values(
        // 1/(j10) + 1/(j10) + 1/(-j5) = 0
        CasoSemSolucao{
            "AdmitanciasQueSeAnulam", 0, {{0.0, 10.0}, {0.0, 10.0}, {0.0, -5.0}, {}}, false},
        CasoSemSolucao{
            "TrianguloDeSomaNula", 2, {{0.0, 10.0}, {0.0, 10.0}, {0.0, -20.0}, {}}, false},
        // Phase A's load cancels the network's only impedance: a zero row.
        CasoSemSolucao{"SistemaSingular", 1, {{0.0, 10.0}, {30.0, 0.0}, {30.0, 0.0}, {}}, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RedeTrifasica, ResultsRecordPointsIntoTheNetwork) {
   TRedeTrifasica rede;
   MontaRedeSimetrica(rede, {0.8, 2.4}, {0.2, 0.9});
   DefineCarga(rede, 1, {{40.0, 10.0}, {80.0, 0.0}, {25.0, -30.0}, {}});
   ASSERT_EQ(rede.Calcula(), TRedeTrifasica::TSolucao::Ok);
   // The record is compared pointer by pointer with the network's arrays, so its fields are valid
   // only while rede lives and show its latest Calcula.
   const strTensoesCorrentes r = rede.Resultados();
   EXPECT_EQ(static_cast<int32_t>(r.ligacao), 1);
   EXPECT_EQ(r.dimensao, 3);
   EXPECT_EQ(r.numWattimetros, 3);
   EXPECT_EQ(r.tensoes, rede.tensoesCarga);
   EXPECT_EQ(r.correntes, rede.correntesRede);
   EXPECT_EQ(r.perdas, rede.sPerdas);
   EXPECT_EQ(r.wattCarga, rede.wCarga);
   EXPECT_EQ(r.potCargaTotal, rede.sCargaTotal);
   EXPECT_EQ(r.wattGeracaoTotal, rede.wGeracaoTotal);
}

TEST(RedeTrifasica, SectionsAddTimesTheirLengthAndResetClears) {
   TRedeTrifasica rede;
   const double r[3][3] = {{1.0, 0.5, 0.25}, {0.5, 1.0, 0.5}, {0.25, 0.5, 1.0}};
   const double x[3][3] = {{2.0, 1.0, 0.5}, {1.0, 2.0, 1.0}, {0.5, 1.0, 2.0}};
   rede.InsereTrecho(r, x, 2.0);
   rede.InsereTrecho(r, x, 0.5);
   EXPECT_EQ(rede.numTrechos, 2);
   // Worked cell (0,2): r 0.25 and x 0.5, times lengths 2.0 + 0.5 = 2.5, give 0.625 + j1.25.
   EXPECT_EQ(rede.ZRede().PM_GetC2(0, 2), C(0.625, 1.25));
   // Resets both the section count and the matrix.
   rede.ReiniciaRede();
   EXPECT_EQ(rede.numTrechos, 0);
   EXPECT_EQ(rede.ZRede().PM_GetC2(0, 2), C(0.0, 0.0));
}

// A count at the bound, or any count a study case could have set beyond it,
// takes no section and never overflows.
TEST(RedeTrifasica, NoSectionIsAddedBeyondTheBound) {
   const double r[3][3] = {{1.0, 0.5, 0.25}, {0.5, 1.0, 0.5}, {0.25, 0.5, 1.0}};
   const double x[3][3] = {{2.0, 1.0, 0.5}, {1.0, 2.0, 1.0}, {0.5, 1.0, 2.0}};
   TRedeTrifasica rede;
   // One below the bound still accepts a section.
   rede.numTrechos = TRedeTrifasica::MaxTrechos - 1;
   EXPECT_TRUE(rede.InsereTrecho(r, x, 1.0));
   EXPECT_EQ(rede.numTrechos, TRedeTrifasica::MaxTrechos);
   for (const int32_t n : {TRedeTrifasica::MaxTrechos, std::numeric_limits<int32_t>::max(), -1}) {
      rede.numTrechos = n;
      EXPECT_FALSE(rede.InsereTrecho(r, x, 1.0)) << n;
      EXPECT_EQ(rede.numTrechos, n);
      // The matrix still holds only the section inserted above (1.0 × (0.25 + j0.5)). The refused
      // inserts, negative count included, changed neither the matrix nor the count.
      EXPECT_EQ(rede.ZRede().PM_GetC2(0, 2), C(0.25, 0.5)) << n;
   }
}

}  // namespace
