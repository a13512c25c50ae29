// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoTrafo2Carga.h"

namespace {

// A transformer on unit bases: rated power and base power 1 MVA, nominal
// and base voltages 1 kV on both sides, so that its own per-unit values are
// those of the system and the load's admittance is P - jQ.
TCasoTrafo2Carga Unitario(int32_t ligacao, int32_t seq, int32_t aplic, double r, double x, double p,
                          double q) {
   TCasoTrafo2Carga c;
   c.Ligacao = ligacao;
   c.Snom = 1.0;
   c.VnomPri = 1.0;
   c.VnomSec = 1.0;
   c.Resist = r;
   c.Reat = x;
   c.seqFase = seq;
   c.Sbase = 1.0;
   c.EnrolVbase = 0;
   c.VbasePri = 1.0;
   c.VbaseSec = 1.0;
   c.Pcarga = p;
   c.Qcarga = q;
   c.EnrolVaplic = aplic;
   c.VabAplic = 1.0;
   c.CalculaRespostas();
   return c;
}

TCasoTrafo2Carga Golden() {
   TCasoTrafo2Carga c;
   c.seqFase = 1;
   c.EnrolVbase = 1;
   c.EnrolVaplic = 0;
   c.Sbase = 50.0;
   c.VbasePri = 13.8;
   c.VbaseSec = 1.2;
   c.VabAplic = 13.8;
   c.Pcarga = 0.9;
   c.Qcarga = -0.4;
   c.Ligacao = 1;
   c.Snom = 10.0;
   c.VnomPri = 13.8;
   c.VnomSec = 1.2;
   c.Resist = 0.01;
   c.Reat = 0.05;
   c.CalculaRespostas();
   return c;
}

template <size_t N>
int Indice(const std::array<double, N>& tabela, double v) {
   for (size_t i = 0; i < N; ++i)
      if (tabela[i] == v)
         return static_cast<int>(i);
   return -1;
}

}  // namespace

TEST(CasoTrafo2Carga, ShiftsOfTheConnectionAndTheSequence) {
   // No impedance, resistive load of 1 pu: VAN turns only by the connection.
   struct Caso {
      int32_t ligacao, seq, aplic;
      double vanPri, vanSec, vabPri, vabSec;  // degrees
   };
   const Caso casos[] = {
       // DY direct, applied on the primary: VAN there at -30, secondary at 0.
       {0, 0, 0, -30.0, 0.0, 0.0, 30.0},
       {0, 1, 0, 30.0, 0.0, 0.0, -30.0},
       {1, 0, 0, -30.0, -60.0, 0.0, -30.0},
       {1, 1, 0, 30.0, 60.0, 0.0, 30.0},
       // Applied on the secondary: VAN there at -delta, primary turned back.
       {0, 0, 1, -60.0, -30.0, -30.0, 0.0},
       {1, 0, 1, 0.0, -30.0, 30.0, 0.0},
       {0, 1, 1, 60.0, 30.0, 30.0, 0.0},
       {1, 1, 1, 0.0, 30.0, -30.0, 0.0},
   };
   for (const auto& c : casos) {
      SCOPED_TRACE(testing::Message() << c.ligacao << c.seq << c.aplic);
      const TCasoTrafo2Carga t = Unitario(c.ligacao, c.seq, c.aplic, 0.0, 0.0, 1.0, 0.0);
      EXPECT_DOUBLE_EQ(t.valorCalculado[8], c.vanPri);
      EXPECT_DOUBLE_EQ(t.valorCalculado[4], c.vanSec);
      EXPECT_DOUBLE_EQ(t.valorCalculado[10], c.vabPri);
      EXPECT_DOUBLE_EQ(t.valorCalculado[6], c.vabSec);
      EXPECT_EQ(t.LinhaVabAplicada(), c.aplic ? 5 : 9);
      // Both sides at 1 pu: VAN 1/sqrt(3) kV, VAB 1 kV, IA 1/sqrt(3) kA.
      for (int linha : {3, 7})
         EXPECT_DOUBLE_EQ(t.valorCalculado[linha], 0.577);
      for (int linha : {5, 9})
         EXPECT_DOUBLE_EQ(t.valorCalculado[linha], 1.0);
      for (int linha : {11, 13})
         EXPECT_DOUBLE_EQ(t.valorCalculado[linha], 0.57735);
   }
}

TEST(CasoTrafo2Carga, ImpedanceAndLoadOnTheSystemBase) {
   // 10 MVA, 13.8/1.2 kV, 0.01 + j0.05 pu; base 50 MVA with 1.2 kV on the
   // secondary: Zn/Zb = (1.44/10) / (1.44/50) = 5.
   const TCasoTrafo2Carga t = Golden();
   EXPECT_DOUBLE_EQ(t.valorCalculado[0], 13.8);  // the primary's base: the secondary is given
   EXPECT_DOUBLE_EQ(t.valorCalculado[1], 0.05);
   EXPECT_DOUBLE_EQ(t.valorCalculado[2], 0.25);
   // Applied on the primary: Ip = Vp / (Z + zL), zL = 50 / (0.9 + j0.4).
   const std::complex<double> zl = 50.0 / std::complex<double>(0.9, 0.4);
   const std::complex<double> vp = std::polar(1.0, 30.0 * M_PI / 180.0);  // inverse: -delta = +30
   const std::complex<double> ip = vp / (std::complex<double>(0.05, 0.25) + zl);
   // YD: phi = -delta = +30.
   const std::complex<double> giro = std::polar(1.0, 30.0 * M_PI / 180.0);
   const std::complex<double> vs = zl * ip * giro;
   EXPECT_DOUBLE_EQ(t.valorCalculado[3], RoundTo(std::abs(vs) * 1.2 / std::sqrt(3.0), -3));
   EXPECT_DOUBLE_EQ(t.valorCalculado[4], RoundTo(std::arg(vs) * 180.0 / M_PI, -2));
   EXPECT_DOUBLE_EQ(t.valorCalculado[5], RoundTo(std::abs(vs) * 1.2, -3));
   EXPECT_DOUBLE_EQ(t.valorCalculado[6], RoundTo(std::arg(vs) * 180.0 / M_PI - 30.0, -2));
   EXPECT_DOUBLE_EQ(t.valorCalculado[9], 13.8);
   EXPECT_DOUBLE_EQ(t.valorCalculado[10], 0.0);
   EXPECT_DOUBLE_EQ(t.valorCalculado[11],
                    RoundTo(std::abs(ip) * 50.0 / (std::sqrt(3.0) * 1.2), -5));
   EXPECT_DOUBLE_EQ(t.valorCalculado[14], RoundTo(std::arg(ip) * 180.0 / M_PI, -2));
   EXPECT_DOUBLE_EQ(t.valorCalculado[12], RoundTo(std::arg(ip * giro) * 180.0 / M_PI, -2));
   // The load draws its nominal power at nominal voltage: 1 MW at 13.8 kV
   // and 1 pu is 1 / (sqrt(3) 13.8) kA.
   TCasoTrafo2Carga nominal = Unitario(0, 0, 0, 0.0, 0.0, 1.0, 0.0);
   nominal.VnomPri = nominal.VnomSec = nominal.VbasePri = nominal.VbaseSec = 13.8;
   nominal.Sbase = nominal.Snom = 100.0;
   nominal.VabAplic = 13.8;
   nominal.CalculaRespostas();
   EXPECT_DOUBLE_EQ(nominal.valorCalculado[11], RoundTo(1.0 / (std::sqrt(3.0) * 13.8), -5));
}

TEST(CasoTrafo2Carga, VabAngleOfTheOtherSideIsNotFolded) {
   // YD direct, applied on the secondary, a reactance of 2 pu and a load
   // admitting 0.1 + j1: Vp = Vs (1 + Z yL) turned by +30 lies at 168.69
   // degrees, so VAB on the primary lies at 198.69.
   const TCasoTrafo2Carga t = Unitario(1, 0, 1, 0.0, 2.0, 0.1, -1.0);
   EXPECT_DOUBLE_EQ(t.valorCalculado[8], 168.69);
   EXPECT_DOUBLE_EQ(t.valorCalculado[10], 198.69);
}

TEST(CasoTrafo2Carga, ZeroLoadIsAnOpenSecondary) {
   for (int32_t ligacao : {0, 1}) {
      for (int32_t seq : {0, 1}) {
         const TCasoTrafo2Carga t = Unitario(ligacao, seq, 0, 0.01, 0.05, 0.0, 0.0);
         EXPECT_NEAR(t.valorCalculado[11], 0.0, 1e-9);
         EXPECT_NEAR(t.valorCalculado[13], 0.0, 1e-9);
         EXPECT_NEAR(t.valorCalculado[3], t.valorCalculado[7], 1e-9);
         const double phi = ligacao == 0 ? t.delta : -t.delta;
         EXPECT_NEAR(t.valorCalculado[4], t.valorCalculado[8] + phi, 1e-9);
      }
   }
}

TEST(CasoTrafo2Carga, SecondaryEntryNeverRepeatsThePrimaryOne) {
   for (int i = 0; i < 13; ++i) {
      int sorteios = 0;
      const int j = TCasoTrafo2Carga::SorteiaIndiceSecundario(i, [&](int n) {
         EXPECT_EQ(n, 12);
         ++sorteios;
         return i;
      });
      EXPECT_EQ(sorteios, 1000);
      EXPECT_EQ(j, (i + 1) % 13);
      sorteios = 0;
      const int outra = (i + 5) % 13;
      EXPECT_EQ(TCasoTrafo2Carga::SorteiaIndiceSecundario(
                    i, [&](int) { return ++sorteios < 3 ? i : outra; }),
                outra);
   }
}

TEST(CasoTrafo2Carga, DrawnCasesKeepTheirRules) {
   RandSeed(6106);
   int capacitivas = 0;
   for (int n = 0; n < 3000; ++n) {
      SCOPED_TRACE(n);
      TCasoTrafo2Carga c;
      c.IniciaExercicio();
      const int i = Indice(c.TensaoNominal, c.VnomPri);
      const int j = Indice(c.TensaoNominal, c.VnomSec);
      ASSERT_GE(i, 0);
      ASSERT_GE(j, 0);
      ASSERT_NE(i, j);
      ASSERT_GE(Indice(c.PotenciaNominal, c.Snom), 0);
      ASSERT_GE(c.Resist, 0.005);
      ASSERT_LE(c.Resist, 0.02);
      ASSERT_GE(c.Reat, 0.02);
      ASSERT_LE(c.Reat, 0.08);
      ASSERT_EQ(c.Sbase, std::round(c.Sbase));
      ASSERT_GE(c.Sbase, 1.0);
      ASSERT_LE(c.Sbase, 100.0);
      // The bases keep the transformer's ratio, up to the rounding.
      if (c.VbaseDadaNoPrimario())
         ASSERT_EQ(c.VbaseSec, RoundTo(c.VbasePri * c.VnomSec / c.VnomPri, -3));
      else
         ASSERT_EQ(c.VbasePri, RoundTo(c.VbaseSec * c.VnomPri / c.VnomSec, -3));
      const double k = (c.VbaseDadaNoPrimario() ? c.VbasePri / c.VnomPri : c.VbaseSec / c.VnomSec);
      ASSERT_GE(k, 0.5 - 5e-3);
      ASSERT_LE(k, 1.2 + 5e-3);
      const double vnom = c.AplicadaNoSecundario() ? c.VnomSec : c.VnomPri;
      ASSERT_GE(c.VabAplic, 0.7 * vnom - 5e-4);
      ASSERT_LE(c.VabAplic, (c.AplicadaNoSecundario() ? 1.05 : 1.1) * vnom + 5e-4);
      ASSERT_GE(c.Pcarga, 0.7 * c.Snom - 5e-4);
      ASSERT_LE(c.Pcarga, 1.2 * c.Snom + 5e-4);
      if (c.Qcarga < 0)
         ++capacitivas;
      ASSERT_EQ(c.valorCalculado[c.LinhaVabAplicada()], c.VabAplic);
      ASSERT_EQ(c.valorCalculado[c.LinhaVabAplicada() + 1], 0.0);
      ASSERT_EQ(c.valorCalculado[0], c.EnrolVbase == 0 ? c.VbaseSec : c.VbasePri);
      for (double v : c.valorCalculado)
         ASSERT_TRUE(std::isfinite(v));
   }
   EXPECT_GT(capacitivas, 900);
   EXPECT_LT(capacitivas, 1200);
}

TEST(CasoTrafo2Carga, RecordBytesAreTheGoldenOnes) {
   const TRegistroCaso r = Golden().Registro();
   ASSERT_EQ(r.Tamanho(), 120u);
   EXPECT_EQ(HexBytes(r.Bytes()),
             "03000000"            // NumModulo
             "04000000"            // NumSubmodulo
             "01000000"            // seqFase
             "01000000"            // EnrolVbase
             "00000000"            // EnrolVaplic
             "20202020"            // padding
             "0000000000004940"    // Sbase 50
             "9a99999999992b40"    // VbasePri 13.8
             "333333333333f33f"    // VbaseSec 1.2
             "9a99999999992b40"    // VabAplic 13.8
             "cdccccccccccec3f"    // Pcarga 0.9
             "9a9999999999d9bf"    // Qcarga -0.4
             "01000000"            // Ligacao
             "20202020"            // padding
             "0000000000002440"    // Snom 10
             "9a99999999992b40"    // VnomPri 13.8
             "333333333333f33f"    // VnomSec 1.2
             "7b14ae47e17a843f"    // Resist 0.01
             "9a9999999999a93f");  // Reat 0.05
}

TEST(CasoTrafo2Carga, RecordRoundTripKeepsEveryField) {
   VerificaIdaEVolta<TCasoTrafo2Carga>(61060, 300);
   // Integer fields count as 0 or not 0 and are saved back as read.
   TCasoTrafo2Carga estranho = Golden();
   estranho.Ligacao = 7;
   estranho.seqFase = -3;
   estranho.EnrolVbase = 2;
   estranho.EnrolVaplic = 9;
   TCasoTrafo2Carga lido;
   ASSERT_TRUE(lido.LeRegistro(estranho.Registro()));
   EXPECT_EQ(lido.Registro().Bytes(), estranho.Registro().Bytes());
   EXPECT_EQ(lido.delta, -30.0);
   EXPECT_TRUE(lido.AplicadaNoSecundario());
   EXPECT_FALSE(lido.VbaseDadaNoPrimario());
}

TEST(CasoTrafo2Carga, RecordsThatCannotBeShownSoundlyAreRefused) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   VerificaRecusas(Golden(), Unitario(0, 0, 0, 0.0, 0.0, 1.0, 0.0).Registro(),
                   {
                       {"base power 0", 24, 0.0},
                       {"primary base 0", 32, 0.0},
                       {"secondary base 0", 40, 0.0},
                       {"rated power 0", 80, 0.0},
                       {"secondary rating 0", 96, 0.0},
                       {"applied voltage nan", 48, nan},
                       {"load inf", 56, inf},
                       {"load -inf", 64, -inf},
                       {"primary rating nan", 88, nan},
                       {"resistance nan", 104, nan},
                       {"reactance inf", 112, inf},
                       // Z + zL = 0: a resistance of -zL shorts the applied voltage.
                       {"impedance that cancels the load", 104, -1.0},
                       {"secondary base that squares to 0", 40, 1e-300},
                   });
   TCasoTrafo2Carga caso;
   EXPECT_FALSE(caso.LeRegistro(TRegistroCaso(119)));
   // A zero primary rating divides nothing and is shown as it stands.
   TRegistroCaso semPrimario = Golden().Registro();
   semPrimario.PutDouble(88, 0.0);
   EXPECT_TRUE(caso.LeRegistro(semPrimario));
}
