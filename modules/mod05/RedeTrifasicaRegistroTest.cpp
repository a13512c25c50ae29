// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The network as the window's case: the texts it takes and gives, and the
// study-case record it writes and reads itself, refusing what the window
// could not show and staying as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "CasoTestApoio.h"
#include "DadosArquivoMod05.h"
#include "ExemploRegistroMod05.h"
#include "TRedeTrifasica.h"
#include "VTMatriz.h"

namespace {
using C = std::complex<double>;

// The shared example record's case, set field by field: a delta with W1 on
// C and W2 on A, three sections of distinct cells in all.
void MontaCaso(TRedeTrifasica& rede) {
   rede.IniciaDados();
   rede.seqFase = SequenciaInversa;
   rede.ligacaoCarga = TLigacaoCarga::Triangulo;
   rede.wattimetros.DefinePelaLigacao(rede.ligacaoCarga);
   rede.wattimetros.MudaW1(2);
   rede.wattimetros.MudaW2(0);
   rede.vanMod = 7967.434;
   rede.vanFas = 30.0;
   rede.zA = {10.0, 5.0};
   rede.zC = {-1.5, 2.25};
   rede.zN = {0.5, 0.0};
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         rede.ZRede().PM_SetC2(i, j, C(0.125 * (3 * i + j + 1), -0.5 * (i + j)));
   }
   rede.numTrechos = 3;
}

TEST(RedeTrifasicaRecord, WritesItsInputAndReadsItBack) {
   TRedeTrifasica rede;
   MontaCaso(rede);
   const TRegistroCaso registro = rede.Registro();
   EXPECT_EQ(HexBytes(registro.Bytes()),
             HexBytes(mod05_teste::ExemploRegistro().MontaRegistro().Bytes()));
   EXPECT_EQ(registro.GetInt32(12), 2) << "the delta's code";
   EXPECT_TRUE(rede.RegistroLegivel());

   TRedeTrifasica lida;
   lida.IniciaDados();
   ASSERT_TRUE(lida.LeRegistro(registro));
   EXPECT_EQ(HexBytes(lida.Registro().Bytes()), HexBytes(registro.Bytes()));
   EXPECT_EQ(lida.ligacaoCarga, TLigacaoCarga::Triangulo);
   EXPECT_EQ(lida.seqFase, SequenciaInversa);
   EXPECT_EQ(lida.numTrechos, 3);
   EXPECT_EQ(lida.wattimetros.numWattimetros, 2);
   EXPECT_EQ(lida.wattimetros.faseBobina[0], 2);
   EXPECT_EQ(lida.wattimetros.faseBobina[1], 0);
   EXPECT_EQ(lida.wattimetros.faseComum, 1);
   EXPECT_EQ(lida.zC, C(-1.5, 2.25));
   EXPECT_EQ(lida.ZRede().PM_GetC2(2, 1), C(1.0, -1.5));
   ASSERT_EQ(lida.Calcula(), TRedeTrifasica::TSolucao::Ok);
}

// Each refused record leaves every input and the network matrix as they were.
TEST(RedeTrifasicaRecord, RefusedRecordsLeaveTheNetworkAsItWas) {
   TRedeTrifasica sadia;
   MontaCaso(sadia);
   const TRegistroCaso original = sadia.Registro();
   const struct {
      const char* motivo;
      size_t offset;
      int32_t valor;
   } inteiros[] = {{"ligação 3", 12, 3}, {"W1 = W2", 28, 2}, {"trechos negativos", 16, -1}};
   TRedeTrifasica rede;
   rede.IniciaDados();
   rede.zB = {4.0, -4.0};
   const std::string antes = rede.Registro().Bytes();
   for (const auto& c : inteiros) {
      TRegistroCaso r = original;
      r.PutInt32(c.offset, c.valor);
      EXPECT_FALSE(rede.LeRegistro(r)) << c.motivo;
      EXPECT_EQ(rede.Registro().Bytes(), antes) << c.motivo;
   }
   TRegistroCaso largo = original;
   largo.PutDouble(40, 1e7);  // a voltage wider than its edit
   EXPECT_FALSE(rede.LeRegistro(largo));
   EXPECT_FALSE(rede.LeRegistro(TRegistroCaso(DadosArquivoMod05::Tamanho - 1)));
   EXPECT_EQ(rede.Registro().Bytes(), antes);
}

// Only what the program reads back is saved: a value no number, or wider
// than the edit that would show it, is not.
TEST(RedeTrifasicaRecord, OnlyARecordThatReadsBackIsSaved) {
   TRedeTrifasica rede;
   MontaCaso(rede);
   rede.vanMod = std::numeric_limits<double>::quiet_NaN();
   EXPECT_FALSE(rede.RegistroLegivel());
   rede.vanMod = 1e7;
   EXPECT_FALSE(rede.RegistroLegivel());
   rede.vanMod = -999999.999;
   EXPECT_TRUE(rede.RegistroLegivel());
   rede.zB = {0.0, -123456.0};
   EXPECT_FALSE(rede.RegistroLegivel());
}

TEST(RedeTrifasicaTexts, TypedTextsAndTheTextsShown) {
   TRedeTrifasica rede;
   rede.IniciaDados();
   EXPECT_EQ(rede.Textos().vanMod, "  7967.434");
   EXPECT_EQ(rede.Textos().vanFas, "   0.00");
   TTextosRede t;
   t.vanMod = " 100.5 ";
   t.vanFas = "abc";  // no number: 0
   t.carga[0] = {"40", ""};
   t.carga[1] = {"-0.000001", "12.5"};
   t.carga[3] = {"", "3"};
   rede.LeTextos(t);
   EXPECT_EQ(rede.vanMod, 100.5);
   EXPECT_EQ(rede.vanFas, 0.0);
   EXPECT_EQ(rede.zA, C(40.0, 0.0));
   EXPECT_EQ(rede.zB, C(-0.000001, 12.5));
   EXPECT_EQ(rede.zC, C());
   EXPECT_EQ(rede.zN, C(0.0, 3.0));
   const TTextosRede mostrados = rede.Textos();
   EXPECT_EQ(mostrados.vanMod, "   100.500");
   // A part that is zero at the edit's precision shows empty.
   const std::array<std::array<std::string, 2>, 4> carga{
       {{"40.00000", ""}, {"", "12.50000"}, {"", ""}, {"", " 3.00000"}}};
   EXPECT_EQ(mostrados.carga, carga);
   EXPECT_EQ(TRedeTrifasica::Texto("%8.3f", std::numeric_limits<double>::infinity()), "---");
}

TEST(RedeTrifasicaTexts, SectionsFromTheirTexts) {
   double r[3][3] = {}, x[3][3] = {};
   r[0][1] = 0.18551206;
   x[2][2] = -0.5;
   TTextosTrecho t = TRedeTrifasica::TextosTrecho(r, x);
   EXPECT_EQ(t.rx[2], " 0.18551");
   EXPECT_EQ(t.rx[17], "-0.50000");
   EXPECT_EQ(t.rx[0], " 0.00000");
   t.comprimento = "2";
   t.rx[1] = "";
   TRedeTrifasica rede;
   rede.IniciaDados();
   ASSERT_TRUE(rede.InsereTrecho(t));
   EXPECT_EQ(rede.numTrechos, 1);
   EXPECT_EQ(rede.ZRede().PM_GetC2(0, 1), C(0.37102, 0.0));
   EXPECT_EQ(rede.ZRede().PM_GetC2(2, 2), C(0.0, -1.0));
}

}  // namespace
