// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <string>

#include "TConversor.h"
#include "VTMatriz.h"

namespace {
using C = std::complex<double>;
using Matriz3 = std::array<std::array<C, 3>, 3>;

// Short names for the three systems (phase, symmetrical, Clarke) and the two display forms, used
// in the tables below.
constexpr int F = TConversor::Fase;
constexpr int S = TConversor::Simetricas;
constexpr int K = TConversor::Clarke;
constexpr int P = TConversor::Polar;
constexpr int R = TConversor::Retangular;

// Rounding noise may print a zero part with a minus sign; both read as zero.
std::string SemSinalNoZero(std::string t) {
   // The minus sign is replaced only when "-0.000000" is the first non-blank text, that is, the
   // whole number. Replacing it with a space, rather than erasing it, keeps the padded width, so "
   // -0.000000" becomes "    0.000000".
   const auto p = t.find("-0.000000");
   if (p != std::string::npos && t.find_first_not_of(' ') == p)
      t[p] = ' ';
   return t;
}

// Writes each element through `PM_SetC2`, row by row.
void Preenche(VTMatriz* m, const Matriz3& v) {
   for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
         m->PM_SetC2(i, j, v[i][j]);
}

Matriz3 Diagonal(C a, C b, C c) {
   return {{{a, 0.0, 0.0}, {0.0, b, 0.0}, {0.0, 0.0, c}}};
}

// Self value on the diagonal and the same mutual value everywhere off it, as in a transposed line.
Matriz3 ProprioMutuo(C zs, C zm) {
   return {{{zs, zm, zm}, {zm, zs, zm}, {zm, zm, zs}}};
}

// One sequence case: systems, display forms, and three origin pairs and three destination pairs
// laid flat as six texts.
struct CasoSequencia {
   const char* nome;
   int origem, destino, formaOrigem, formaDestino;
   std::array<const char*, 6> entrada;
   std::array<const char*, 6> saida;
};
// GoogleTest calls this to name a failing parameter by its `nome` instead of dumping its bytes.
void PrintTo(const CasoSequencia& c, std::ostream* os) {
   *os << c.nome;
}

class SequenceConversion : public ::testing::TestWithParam<CasoSequencia> {};

// Reads each origin pair in its own form with `LePar`, converts the whole vector at once, and
// writes each destination pair in its form with `EscrevePar`.
TEST_P(SequenceConversion, PrintsTheDestinationPairs) {
   const CasoSequencia& c = GetParam();
   TConversor conv;
   for (int k = 0; k < 3; ++k)
      conv.vetOrigem[k] = TConversor::LePar(c.entrada[2 * k], c.entrada[2 * k + 1], c.formaOrigem);
   conv.ConverteSequencia(c.origem, c.destino);
   for (int k = 0; k < 3; ++k) {
      const auto [a, b] = conv.EscrevePar(conv.vetDestino[k], c.formaDestino);
      EXPECT_EQ(SemSinalNoZero(a), c.saida[2 * k]) << "value " << k;
      EXPECT_EQ(SemSinalNoZero(b), c.saida[2 * k + 1]) << "value " << k;
   }
}

// Worked number for the last case: "", "abc", "1,5" and "x1" read as 0, so the phases are 0, 2 and
// 0; the zero sequence is (0 + 2 + 0) / 3 = 0.666667 and the positive is 2/3 at 120°, that is
// -0.333333 + j0.577350. The Clarke-back case takes the phase-to-Clarke output as input and
// returns the phases to six places.
INSTANTIATE_TEST_SUITE_P(
    Mod04, SequenceConversion,
    ::testing::Values(CasoSequencia{"BalancedPhaseToSymmetricalPolar",
                                    F,
                                    S,
                                    P,
                                    P,
                                    {"100", "0", "100", "-120", "100", "120"},
                                    {"    0.000000", "   0.00", "  100.000000", "   0.00",
                                     "    0.000000", "   0.00"}},
                      CasoSequencia{"PositiveSequenceToPhasePolar",
                                    S,
                                    F,
                                    P,
                                    P,
                                    {"0", "0", "1", "0", "0", "0"},
                                    {"    1.000000", "   0.00", "    1.000000", "-120.00",
                                     "    1.000000", " 120.00"}},
                      CasoSequencia{"PhaseToClarkeRectangular",
                                    F,
                                    K,
                                    R,
                                    R,
                                    {"1", "0", "-0.5", "-0.8660254", "-0.5", "0.8660254"},
                                    {"    0.000000", "    0.000000", "    1.000000", "    0.000000",
                                     "    0.000000", "   -1.000000"}},
                      CasoSequencia{"ClarkeBackToPhaseRectangular",
                                    K,
                                    F,
                                    R,
                                    R,
                                    {"    0.000000", "    0.000000", "    1.000000", "    0.000000",
                                     "    0.000000", "   -1.000000"},
                                    {"    1.000000", "    0.000000", "   -0.500000", "   -0.866025",
                                     "   -0.500000", "    0.866025"}},
                      CasoSequencia{"SymmetricalToClarkeThroughPhase",
                                    S,
                                    K,
                                    R,
                                    R,
                                    {"0", "0", "1", "0", "0", "0"},
                                    {"    0.000000", "    0.000000", "    1.000000", "    0.000000",
                                     "    0.000000", "   -1.000000"}},
                      CasoSequencia{"ClarkeToSymmetricalThroughPhase",
                                    K,
                                    S,
                                    R,
                                    R,
                                    {"0", "0", "1", "0", "0", "-1"},
                                    {"    0.000000", "    0.000000", "    1.000000", "    0.000000",
                                     "    0.000000", "    0.000000"}},
                      CasoSequencia{"PolarOriginToRectangularDestination",
                                    F,
                                    S,
                                    P,
                                    R,
                                    {"100", "0", "100", "-120", "100", "120"},
                                    {"    0.000000", "    0.000000", "  100.000000", "    0.000000",
                                     "    0.000000", "    0.000000"}},
                      CasoSequencia{"EmptyAndUnparsableTextsCountAsZero",
                                    F,
                                    S,
                                    R,
                                    R,
                                    {"", "abc", "2", "", "1,5", "x1"},
                                    {"    0.666667", "    0.000000", "   -0.333333", "    0.577350",
                                     "   -0.333333", "   -0.577350"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Equal systems and systems out of range (-1, 3) write nothing: slot 0 keeps its default zero
// instead of the origin's 5 + j1, and slot 1 keeps its 7 - j7, for both the vector and the matrix.
TEST(Mod04Conversor, EqualOrUnknownSystemsLeaveTheDestinationAsItWas) {
   TConversor conv;
   conv.vetOrigem[0] = {5.0, 1.0};
   conv.vetDestino[1] = {7.0, -7.0};
   conv.MatOrigem()->PM_SetC2(0, 0, {5.0, 1.0});
   conv.MatDestino()->PM_SetC2(2, 1, {7.0, -7.0});
   for (const auto& [o, d] :
        {std::pair{S, S}, std::pair{K, K}, std::pair{-1, S}, std::pair{F, 3}}) {
      conv.ConverteSequencia(o, d);
      conv.ConverteMatriz(o, d);
      EXPECT_EQ(conv.vetDestino[0], C(0.0, 0.0));
      EXPECT_EQ(conv.vetDestino[1], C(7.0, -7.0));
      EXPECT_EQ(conv.MatDestino()->PM_GetC2(0, 0), C(0.0, 0.0));
      EXPECT_EQ(conv.MatDestino()->PM_GetC2(2, 1), C(7.0, -7.0));
   }
}

// One matrix case: the origin and destination systems, and the 3 × 3 matrix given and expected.
struct CasoMatriz {
   const char* nome;
   int origem, destino;
   Matriz3 entrada, saida;
};
void PrintTo(const CasoMatriz& c, std::ostream* os) {
   *os << c.nome;
}

class MatrixConversion : public ::testing::TestWithParam<CasoMatriz> {};

// Compares each element part by part within 1e-12, then checks that the origin matrix was only
// read.
TEST_P(MatrixConversion, SimilarityTransformGivesTheExpectedMatrix) {
   const CasoMatriz& c = GetParam();
   TConversor conv;
   Preenche(conv.MatOrigem(), c.entrada);
   conv.ConverteMatriz(c.origem, c.destino);
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         const C v = conv.MatDestino()->PM_GetC2(i, j);
         EXPECT_NEAR(v.real(), c.saida[i][j].real(), 1e-12) << i << "," << j;
         EXPECT_NEAR(v.imag(), c.saida[i][j].imag(), 1e-12) << i << "," << j;
      }
   }
   // The origin is an input only.
   for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
         EXPECT_EQ(conv.MatOrigem()->PM_GetC2(i, j), c.entrada[i][j]);
}

const C z{2.0, 5.0};
// Worked number: with zs = 2 + j5 and zm = 0.5 + j1, the zero sequence is zs + 2zm = 3 + j7, and
// positive and negative are zs - zm = 1.5 + j4, which is `kSequencia`.
const C zs{2.0, 5.0};
const C zm{0.5, 1.0};
const Matriz3 kDiagZ = Diagonal(z, z, z);
const Matriz3 kFase = ProprioMutuo(zs, zm);
const Matriz3 kSequencia = Diagonal({3.0, 7.0}, {1.5, 4.0}, {1.5, 4.0});
// Distinct positive and negative (alfa and beta) values tell a transform from its inverse.
const Matriz3 kDistintos = Diagonal(1.0, 2.0, {3.0, 1.0});
// Its diagonal 2 + j/3 is the mean of `kDistintos`'s diagonal (1 + 2 + 3 + j) / 3.
const Matriz3 kFaseDeSequencias = {{{C(2.0, 1.0 / 3.0), C(-0.211324865405187, -0.455341801261480),
                                     C(-0.788675134594813, 0.122008467928146)},
                                    {C(-0.788675134594813, 0.122008467928146), C(2.0, 1.0 / 3.0),
                                     C(-0.211324865405187, -0.455341801261480)},
                                    {C(-0.211324865405187, -0.455341801261480),
                                     C(-0.788675134594813, 0.122008467928146), C(2.0, 1.0 / 3.0)}}};
// The trace, 5/3 + 13/6 + 13/6 = 6 plus j(0.5 + 0.5), equals `kDistintos`'s trace 6 + j, as a
// similarity transform keeps it.
const Matriz3 kFaseDeClarke = {{{C(5.0 / 3.0, 0.0), C(-1.0 / 3.0, 0.0), C(-1.0 / 3.0, 0.0)},
                                {C(-1.0 / 3.0, 0.0), C(13.0 / 6.0, 0.5), C(-5.0 / 6.0, -0.5)},
                                {C(-1.0 / 3.0, 0.0), C(-5.0 / 6.0, -0.5), C(13.0 / 6.0, 0.5)}}};

// Each unbalanced pair is listed in both directions, so that a transform swapped with its inverse
// would fail on the distinct positive and negative values.
INSTANTIATE_TEST_SUITE_P(
    Mod04, MatrixConversion,
    ::testing::Values(
        CasoMatriz{"DiagonalPhaseToSymmetrical", F, S, kDiagZ, kDiagZ},
        CasoMatriz{"DiagonalPhaseToClarke", F, K, kDiagZ, kDiagZ},
        CasoMatriz{"SelfMutualPhaseToSymmetrical", F, S, kFase, kSequencia},
        CasoMatriz{"SelfMutualPhaseToClarke", F, K, kFase, kSequencia},
        CasoMatriz{"SymmetricalToPhase", S, F, kSequencia, kFase},
        CasoMatriz{"ClarkeToPhase", K, F, kSequencia, kFase},
        CasoMatriz{"SymmetricalToClarke", S, K, kSequencia, kSequencia},
        CasoMatriz{"ClarkeToSymmetrical", K, S, kSequencia, kSequencia},
        CasoMatriz{"UnbalancedPhaseToSymmetrical", F, S, kFaseDeSequencias, kDistintos},
        CasoMatriz{"SymmetricalToUnbalancedPhase", S, F, kDistintos, kFaseDeSequencias},
        CasoMatriz{"UnbalancedPhaseToClarke", F, K, kFaseDeClarke, kDistintos},
        CasoMatriz{"ClarkeToUnbalancedPhase", K, F, kDistintos, kFaseDeClarke}),
    [](const auto& info) { return std::string(info.param.nome); });

// `ConverteMatriz` reads only the origin, so each step's destination is copied back into the
// origin before the next step. Both loops F→S→K→F and F→K→S→F must return the matrix within 1e-12.
TEST(Mod04Conversor, UnbalancedMatrixGoesRoundTripThroughEveryPath) {
   const Matriz3 zab = {{{C(1.0, 2.0), C(0.3, -0.1), C(0.0, 0.7)},
                         {C(-0.4, 0.2), C(2.5, 1.0), C(0.1, 0.1)},
                         {C(0.9, 0.0), C(0.0, -0.6), C(3.0, 3.0)}}};
   for (const auto& [ida, volta] : {std::pair{S, K}, std::pair{K, S}}) {
      TConversor conv;
      Preenche(conv.MatOrigem(), zab);
      conv.ConverteMatriz(F, ida);
      for (int i = 0; i < 3; ++i)
         for (int j = 0; j < 3; ++j)
            conv.MatOrigem()->PM_SetC2(i, j, conv.MatDestino()->PM_GetC2(i, j));
      conv.ConverteMatriz(ida, volta);
      for (int i = 0; i < 3; ++i)
         for (int j = 0; j < 3; ++j)
            conv.MatOrigem()->PM_SetC2(i, j, conv.MatDestino()->PM_GetC2(i, j));
      conv.ConverteMatriz(volta, F);
      for (int i = 0; i < 3; ++i) {
         for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(std::abs(conv.MatDestino()->PM_GetC2(i, j) - zab[i][j]), 0.0, 1e-12)
                << ida << "->" << volta << " at " << i << "," << j;
         }
      }
   }
}

// Cases: "2", "90" polar gives j2, and "2", "-180" gives -2. "1e400", out of range like an
// unparsable text, reads as 0, and form 7 reads as rectangular.
TEST(Mod04Conversor, ReadsPairsInEitherForm) {
   struct {
      const char *a, *b;
      int forma;
      C esperado;
   } casos[] = {
       {"3", "4", R, {3.0, 4.0}},     {" 1.5 ", "", R, {1.5, 0.0}},    {"2", "90", P, {0.0, 2.0}},
       {"2", "-180", P, {-2.0, 0.0}}, {"abc", "1e400", R, {0.0, 0.0}}, {"", "", P, {0.0, 0.0}},
       {"1", "45", 7, {1.0, 45.0}},  // any form but polar reads as rectangular
   };
   for (const auto& c : casos) {
      const C v = TConversor::LePar(c.a, c.b, c.forma);
      EXPECT_NEAR(v.real(), c.esperado.real(), 1e-12) << c.a << " " << c.b;
      EXPECT_NEAR(v.imag(), c.esperado.imag(), 1e-12) << c.a << " " << c.b;
   }
}

TEST(Mod04Conversor, WritesNeitherInfinityNorNotANumber) {
   TConversor conv;
   // Values typed near the largest double overflow in the sums of a transform.
   conv.vetOrigem[0] = conv.vetOrigem[1] = conv.vetOrigem[2] = {1e308, 0.0};
   conv.ConverteSequencia(F, S);
   for (int forma : {P, R}) {
      // In either display form, both parts of a non-finite value become `TextoSemValor`.
      const auto [a, b] = conv.EscrevePar(conv.vetDestino[0], forma);
      EXPECT_EQ(a, TConversor::TextoSemValor);
      EXPECT_EQ(b, TConversor::TextoSemValor);
   }
   const auto [a, b] = conv.EscrevePar({std::nan(""), 1.0}, R);
   EXPECT_EQ(a, TConversor::TextoSemValor);
   EXPECT_EQ(b, TConversor::TextoSemValor);
}

// What an edit shows whole: the limits the refusal names, and the number
// that goes past them in each display form.
TEST(Mod04Conversor, NamesTheNumberThatWouldNotShowWhole) {
   // The limits the refusal names: at most 9999999.999999 and at least -999999.999999.
   TConversor conv;
   EXPECT_TRUE(conv.ParCabe({TConversor::MaiorValorInteiro, TConversor::MenorValorInteiro}, R));
   EXPECT_TRUE(conv.ParCabe({TConversor::MaiorValorInteiro, 0.0}, P));
   EXPECT_EQ(conv.NumeroQueNaoCabe({1.0, 1e7}, R), 1e7);
   // -1e6 fails as a rectangular part, but in polar its magnitude 1e6 with angle 180° fits.
   EXPECT_EQ(conv.NumeroQueNaoCabe({-1e6, 0.0}, R), -1e6);
   EXPECT_EQ(conv.NumeroQueNaoCabe({-1e6, 0.0}, P), std::nullopt);
   // 6e6 + j8e6: each rectangular part fits, yet its polar magnitude is 1e7, one past the
   // greatest.
   EXPECT_EQ(conv.NumeroQueNaoCabe({6e6, 8e6}, P), 1e7);
   EXPECT_EQ(conv.NumeroQueNaoCabe({6e6, 8e6}, R), std::nullopt);
   EXPECT_FALSE(conv.ParCabe({6e6, 8e6}));
   // Infinity and NaN are themselves named as the number that does not fit.
   EXPECT_TRUE(std::isinf(*conv.NumeroQueNaoCabe({INFINITY, 0.0}, P)));
   EXPECT_TRUE(std::isnan(*conv.NumeroQueNaoCabe({0.0, NAN}, R)));
}

}  // namespace
