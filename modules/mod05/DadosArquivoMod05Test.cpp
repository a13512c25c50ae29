// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "CasoTestApoio.h"
#include "DadosArquivoMod05.h"
#include "ExemploRegistroMod05.h"

namespace {
using C = std::complex<double>;

// Every test starts from the shared example: sequence 1, connection 2, three sections, coils 2, 0
// and -1, as ReadsBackEveryField expects.
DadosArquivoMod05 Exemplo() {
   return mod05_teste::ExemploRegistro();
}

// Compares the whole record as hex, blanks included, so moving any offset in Campos or changing
// the byte order fails here.
TEST(Mod05DadosArquivo, RecordBytesAtTheirOffsets) {
   const std::string golden =
       "0500000001000000010000000200000003000000202020200200000000000000"
       "ffffffff2020202077be9f1a6f1fbf400000000000003e400000000000002440"
       "000000000000144000000000000000000000000000000000000000000000f8bf"
       "0000000000000240000000000000e03f0000000000000000000000000000c03f"
       "0000000000000080000000000000d03f000000000000e0bf000000000000d83f"
       "000000000000f0bf000000000000e03f000000000000e0bf000000000000e43f"
       "000000000000f0bf000000000000e83f000000000000f8bf000000000000ec3f"
       "000000000000f0bf000000000000f03f000000000000f8bf000000000000f23f"
       "00000000000000c0";
   const TRegistroCaso r = Exemplo().MontaRegistro();
   ASSERT_EQ(r.Tamanho(), 264u);
   EXPECT_EQ(HexBytes(r.Bytes()), golden);
}

TEST(Mod05DadosArquivo, ReadsBackEveryField) {
   const DadosArquivoMod05 original = Exemplo();
   DadosArquivoMod05 lido;
   ASSERT_TRUE(lido.LeRegistro(original.MontaRegistro()));
   EXPECT_EQ(lido.NumModulo, 5);
   EXPECT_EQ(lido.NumSubmodulo, 1);
   EXPECT_EQ(lido.seqFase, 1);
   EXPECT_EQ(lido.ligacaoCarga, 2);
   EXPECT_EQ(lido.numTrechos, 3);
   EXPECT_EQ(lido.faseBobina[0], 2);
   EXPECT_EQ(lido.faseBobina[1], 0);
   EXPECT_EQ(lido.faseBobina[2], -1);
   // Exact equality: the round trip must keep every bit of the doubles.
   EXPECT_EQ(lido.vanMod, 7967.434);
   EXPECT_EQ(lido.vanFas, 30.0);
   for (int k = 0; k < 4; ++k)
      EXPECT_EQ(lido.zCarga[k], original.zCarga[k]);
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         EXPECT_EQ(lido.zRede[i][j], original.zRede[i][j]);
   }
}

// nome becomes the case's test name; estraga spoils a valid record in place.
struct CasoRecusado {
   const char* nome;
   std::function<void(TRegistroCaso&)> estraga;
};

class Mod05DadosArquivoRefused : public ::testing::TestWithParam<CasoRecusado> {};

TEST_P(Mod05DadosArquivoRefused, TakesNothing) {
   TRegistroCaso r = Exemplo().MontaRegistro();
   GetParam().estraga(r);
   DadosArquivoMod05 lido;
   // The example holds 3 sections, so 42 marks this object: if a refused read took any field,
   // numTrechos or the default zero network cell would change.
   lido.numTrechos = 42;
   EXPECT_FALSE(lido.LeRegistro(r));
   EXPECT_EQ(lido.numTrechos, 42);
   EXPECT_EQ(lido.zRede[2][2], C(0.0, 0.0));
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Offsets follow Campos: 8 sequence, 12 connection, 16 sections, 24, 28 and 32 the coils W1 to W3,
// 40 voltage, 48 angle, 56 onward the load at 16 bytes a complex (so 112 is zN's imaginary part),
// 120 onward the network, 256 its last cell's imaginary part. Curto is one byte short of Tamanho,
// and 0x20202020 is what a blank field reads as.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mod05DadosArquivoRefused,
    ::testing::Values(
        CasoRecusado{"Curto", [](TRegistroCaso& r) { r = TRegistroCaso(263); }},
        CasoRecusado{"SequenciaDois", [](TRegistroCaso& r) { r.PutInt32(8, 2); }},
        CasoRecusado{"SequenciaNegativa", [](TRegistroCaso& r) { r.PutInt32(8, -1); }},
        CasoRecusado{"LigacaoTres", [](TRegistroCaso& r) { r.PutInt32(12, 3); }},
        CasoRecusado{"LigacaoEmBrancos", [](TRegistroCaso& r) { r.PutInt32(12, 0x20202020); }},
        CasoRecusado{"TrechosNegativos", [](TRegistroCaso& r) { r.PutInt32(16, -1); }},
        CasoRecusado{"TrechosAlemDoLimite",
                     [](TRegistroCaso& r) { r.PutInt32(16, TRedeTrifasica::MaxTrechos + 1); }},
        CasoRecusado{"TrechosInt32Maximo",
                     [](TRegistroCaso& r) { r.PutInt32(16, std::numeric_limits<int32_t>::max()); }},
        CasoRecusado{"W1ForaDasFases", [](TRegistroCaso& r) { r.PutInt32(24, 3); }},
        CasoRecusado{"W2Negativo", [](TRegistroCaso& r) { r.PutInt32(28, -1); }},
        CasoRecusado{"W1IgualW2", [](TRegistroCaso& r) { r.PutInt32(28, 2); }},
        CasoRecusado{"W3NaFaseDeW1", [](TRegistroCaso& r) { r.PutInt32(32, 2); }},
        CasoRecusado{"EstrelaAterradaSemW3",
                     [](TRegistroCaso& r) { r.PutInt32(12, 1); }},  // W3 stays -1
        CasoRecusado{"TensaoNaN", [](TRegistroCaso& r) { r.PutDouble(40, kNaN); }},
        CasoRecusado{"AnguloInfinito", [](TRegistroCaso& r) { r.PutDouble(48, -kInf); }},
        CasoRecusado{"NeutroNaN", [](TRegistroCaso& r) { r.PutDouble(112, kNaN); }},
        CasoRecusado{"UltimaCelulaInfinita", [](TRegistroCaso& r) { r.PutDouble(256, kInf); }},
        // Values too wide for the edits that show them as read.
        CasoRecusado{"TensaoMaxima", [](TRegistroCaso& r) { r.PutDouble(40, DBL_MAX); }},
        CasoRecusado{"TensaoDeDezMilhoes", [](TRegistroCaso& r) { r.PutDouble(40, 1e7); }},
        CasoRecusado{"Angulo1e308", [](TRegistroCaso& r) { r.PutDouble(48, 1e308); }},
        CasoRecusado{"AnguloDezMilGraus", [](TRegistroCaso& r) { r.PutDouble(48, -1e4); }},
        CasoRecusado{"CargaMenos1e308", [](TRegistroCaso& r) { r.PutDouble(64, -1e308); }},
        CasoRecusado{"CargaDeUmMilhaoDeOhms", [](TRegistroCaso& r) { r.PutDouble(72, 1e6); }}),
    [](const auto& info) { return std::string(info.param.nome); });

// The widest values the window's edits show whole, and denormals, which
// read as zero, still load.
TEST(Mod05DadosArquivo, TheWidestValuesTheEditsShowStillLoad) {
   // 40 and 48 hold the voltage and angle at their widest, 56 and 64 zA's real and imaginary
   // parts, 112 zN's imaginary part with the smallest denormal, and 256 the last network cell at
   // DBL_MAX, taken because Cabe never looks at the network.
   const struct {
      size_t offset;
      double valor;
   } casos[] = {{40, 999999.999},   {40, -99999.999}, {48, -999.99}, {56, 999999.99999},
                {64, -99999.99999}, {112, 4.9e-324},  {256, DBL_MAX}};  // the network is not shown
   // Each case changes a fresh record in one place only, so a refusal points at that value.
   for (const auto& c : casos) {
      TRegistroCaso r = Exemplo().MontaRegistro();
      r.PutDouble(c.offset, c.valor);
      DadosArquivoMod05 lido;
      EXPECT_TRUE(lido.LeRegistro(r)) << c.offset << " " << c.valor;
   }
}

TEST(Mod05DadosArquivo, SectionCountReadsUpToWhatANetworkHolds) {
   // Both ends of the section range are inclusive: 0 and MaxTrechos read back, while MaxTrechos +
   // 1 is refused above.
   for (const int32_t n : {0, 1, TRedeTrifasica::MaxTrechos}) {
      DadosArquivoMod05 d = Exemplo();
      d.numTrechos = n;
      DadosArquivoMod05 lido;
      ASSERT_TRUE(lido.LeRegistro(d.MontaRegistro())) << n;
      EXPECT_EQ(lido.numTrechos, n);
   }
}

TEST(Mod05DadosArquivo, AcceptsEveryCoilChoiceTheWindowCanSave) {
   // Three connections times six ordered pairs of distinct phases give 18 records, each one
   // expected to load.
   for (int32_t ligacao = 0; ligacao < 3; ++ligacao) {
      for (int32_t w1 = 0; w1 < 3; ++w1) {
         for (int32_t w2 = 0; w2 < 3; ++w2) {
            if (w1 == w2)
               continue;
            DadosArquivoMod05 d = Exemplo();
            d.ligacaoCarga = ligacao;
            d.faseBobina[0] = w1;
            d.faseBobina[1] = w2;
            // Connection 1 gets W3 on the remaining phase, e.g. W1 0 and W2 2 give 1; the other
            // connections get -1, which Valido also allows for them.
            d.faseBobina[2] = ligacao == 1 ? 3 - w1 - w2 : -1;
            DadosArquivoMod05 lido;
            EXPECT_TRUE(lido.LeRegistro(d.MontaRegistro())) << ligacao << w1 << w2;
         }
      }
   }
}

}  // namespace
