// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoTrafo3Carga.h"

namespace {

// The shift from a star quantity to its delta one, by the phase sequence:
// +30 degrees in direct sequence (0), -30 in inverse (1).
constexpr std::array<std::pair<int32_t, double>, 2> kDeltas{{{0, 30.0}, {1, -30.0}}};

// Every winding on 1 MVA and 1 kV, rated and base: the star equivalent is
// already in the system base and a load's admittance is P - jQ.
TCasoTrafo3Carga Unitario(int32_t seq) {
   TCasoTrafo3Carga c;
   c.SnomPri = c.SnomSec = c.SnomTer = 1.0;
   c.VnomPri = c.VnomSec = c.VnomTer = 1.0;
   c.VbasePri = c.VbaseSec = c.VbaseTer = 1.0;
   c.Sbase = 1.0;
   c.seqFase = seq;
   c.VabAplic = 1.0;
   return c;
}

TCasoTrafo3Carga Golden() {
   TCasoTrafo3Carga c;
   c.seqFase = 1;
   c.Sbase = 10.0;
   c.VabAplic = 13.8;
   c.VbasePri = 13.8;
   c.VbaseSec = 50.0;
   c.VbaseTer = 1.2;
   c.CargaPri = {0.0, 0.0};
   c.PcargaSec = 0.9;
   c.QcargaSec = -0.4;
   c.PcargaTer = 0.5;
   c.QcargaTer = 0.4;
   c.SnomPri = 10.0;
   c.SnomSec = 1.0;
   c.SnomTer = 0.5;
   c.VnomPri = 13.8;
   c.VnomSec = 50.0;
   c.VnomTer = 1.2;
   c.ResistPri = 0.01;
   c.ResistSec = 0.05;
   c.ResistTer = 0.01;
   c.ReatPri = 0.05;
   c.ReatSec = 0.01;
   c.ReatTer = 0.05;
   c.CalculaRespostas();
   return c;
}

}  // namespace

TEST(CasoTrafo3Carga, StarEquivalentWithTheSecondaryLoadOnly) {
   // 0.1 pu of resistance in the primary branch, 1 pu of resistive load on
   // the secondary, nothing on the tertiary: Ip = 1 / 1.1, and the star
   // point, the secondary and the tertiary all stand at 1 / 1.1 pu.
   for (const auto& [seq, delta] : kDeltas) {
      TCasoTrafo3Carga c = Unitario(seq);
      c.ResistPri = 0.1;
      c.PcargaSec = 1.0;
      c.CalculaRespostas();
      const double esperado[] = {1.0,        1.0,     1.0, 1.0, -delta, 0.909, -delta, 0.909,
                                 -2 * delta, 0.08264, 0.0, 0.0, 0.0,    0.0,   0.0};
      for (int k = 0; k < 15; ++k)
         EXPECT_NEAR(c.valorCalculado[k], esperado[k], 1e-9) << "seq " << seq << " row " << k;
   }
}

TEST(CasoTrafo3Carga, BranchesAreReferredThroughThePrimaryRating) {
   // factor(k) = Sbase / Vbase(k)^2 x Vnom(k)^2 / SnomPri; the losses are
   // R |I|^2 Sbase with the branch in the system base.
   const TCasoTrafo3Carga c = Golden();
   EXPECT_NEAR(c.Zp.real(), 0.01, 1e-15);
   EXPECT_NEAR(c.Zs.real(), 0.05, 1e-15);
   EXPECT_NEAR(c.Zt.imag(), 0.05, 1e-15);
   TCasoTrafo3Carga outra = Golden();
   outra.Sbase = 20.0;
   outra.VbaseSec = 25.0;
   outra.CalculaRespostas();
   EXPECT_NEAR(outra.Zs.real(), 0.05 * (20.0 / 625.0) * (2500.0 / 10.0), 1e-12);
   EXPECT_NEAR(outra.Zp.imag(), 0.05 * 2.0, 1e-12);
   for (const TCasoTrafo3Carga* t : {&c, const_cast<const TCasoTrafo3Carga*>(&outra)}) {
      const double i2 = std::norm(t->Is);
      EXPECT_DOUBLE_EQ(t->valorCalculado[10], RoundTo(t->Zs.real() * i2 * t->Sbase, -5));
      EXPECT_DOUBLE_EQ(t->valorCalculado[14],
                       RoundTo(t->Zt.imag() * std::norm(t->It) * t->Sbase, -5));
      // The currents meet at the star point.
      EXPECT_NEAR(std::abs(t->Ip - t->Is - t->It), 0.0, 1e-12);
   }
}

TEST(CasoTrafo3Carga, PrimaryVanAtMinusDeltaAndTheTertiaryShownShifted) {
   RandSeed(6107);
   for (int n = 0; n < 2000; ++n) {
      SCOPED_TRACE(n);
      TCasoTrafo3Carga c;
      c.IniciaExercicio();
      const double delta = kDeltas.at(static_cast<size_t>(c.seqFase)).second;
      ASSERT_EQ(c.valorCalculado[4], -delta);
      ASSERT_NEAR(c.valorCalculado[3], c.VabAplic / c.VbasePri, 5e-4 + 1e-12);
      ASSERT_DOUBLE_EQ(c.valorCalculado[8], RoundTo(std::arg(c.Vt) * 180.0 / M_PI - delta, -2));
      // Bases as drawn: rows 0 to 2 are the fields themselves.
      ASSERT_EQ(c.valorCalculado[0], c.VbasePri);
      ASSERT_EQ(c.valorCalculado[1], c.VbaseSec);
      ASSERT_EQ(c.valorCalculado[2], c.VbaseTer);
      for (double v : c.valorCalculado)
         ASSERT_TRUE(std::isfinite(v));
      for (int k = 9; k < 15; ++k)
         ASSERT_GE(c.valorCalculado[k], 0.0);
   }
}

TEST(CasoTrafo3Carga, DrawsReadOneColumnAndKeepTheRecordOnlyFields) {
   RandSeed(61070);
   bool secundarioMaior = false;
   for (int n = 0; n < 2000; ++n) {
      SCOPED_TRACE(n);
      TCasoTrafo3Carga c;
      c.IniciaExercicio();
      int coluna = -1;
      for (size_t i = 0; i < 10; ++i)
         if (c.TensaoNominal[0][i] == c.VnomPri && c.TensaoNominal[1][i] == c.VnomSec &&
             c.TensaoNominal[2][i] == c.VnomTer)
            coluna = static_cast<int>(i);
      ASSERT_GE(coluna, 0);
      secundarioMaior |= c.VnomSec > c.VnomPri;
      coluna = -1;
      for (size_t j = 0; j < 11; ++j)
         if (c.PotenciaNominal[0][j] == c.SnomPri && c.PotenciaNominal[1][j] == c.SnomSec &&
             c.PotenciaNominal[2][j] == c.SnomTer)
            coluna = static_cast<int>(j);
      ASSERT_GE(coluna, 0);
      ASSERT_EQ(c.Sbase, std::round(c.Sbase));
      ASSERT_GE(c.Sbase, std::round(0.5 * c.SnomPri) - 1);
      ASSERT_LE(c.Sbase, std::round(1.2 * c.SnomPri) + 1);
      ASSERT_EQ(c.VbaseSec, RoundTo(c.VbasePri * c.VnomSec / c.VnomPri, -3));
      ASSERT_EQ(c.VbaseTer, RoundTo(c.VbasePri * c.VnomTer / c.VnomPri, -3));
      ASSERT_EQ(c.EnrolVbase, 0);
      ASSERT_EQ(c.EnrolVaplic, 0);
      ASSERT_EQ(c.CargaPri, std::complex<double>(0.0, 0.0));
   }
   EXPECT_TRUE(secundarioMaior);
}

TEST(CasoTrafo3Carga, NoLoadsMeanNoLosses) {
   TCasoTrafo3Carga c = Golden();
   c.PcargaSec = c.QcargaSec = c.PcargaTer = c.QcargaTer = 0.0;
   TCasoTrafo3Carga lido;
   ASSERT_TRUE(lido.LeRegistro(c.Registro()));
   for (int k = 9; k < 15; ++k)
      EXPECT_NEAR(lido.valorCalculado[k], 0.0, 1e-12) << k;
   for (int k : {3, 5, 7})
      EXPECT_NEAR(lido.valorCalculado[k], RoundTo(13.8 / 13.8, -3), 1e-12) << k;
}

TEST(CasoTrafo3Carga, RecordBytesAreTheGoldenOnes) {
   TCasoTrafo3Carga c = Golden();
   c.EnrolVbase = 1;
   c.EnrolVaplic = 2;
   c.CargaPri = {1.0, -0.5};
   const TRegistroCaso r = c.Registro();
   ASSERT_EQ(r.Tamanho(), 208u);
   EXPECT_EQ(HexBytes(r.Bytes()),
             "03000000"            // NumModulo
             "05000000"            // NumSubmodulo
             "01000000"            // seqFase
             "01000000"            // EnrolVbase
             "02000000"            // EnrolVaplic
             "20202020"            // padding
             "0000000000002440"    // Sbase 10
             "9a99999999992b40"    // VabAplic 13.8
             "9a99999999992b40"    // VbasePri 13.8
             "0000000000004940"    // VbaseSec 50
             "333333333333f33f"    // VbaseTer 1.2
             "000000000000f03f"    // CargaPri 1
             "000000000000e0bf"    //          -j0.5
             "cdccccccccccec3f"    // PcargaSec 0.9
             "9a9999999999d9bf"    // QcargaSec -0.4
             "000000000000e03f"    // PcargaTer 0.5
             "9a9999999999d93f"    // QcargaTer 0.4
             "0000000000002440"    // SnomPri 10
             "000000000000f03f"    // SnomSec 1
             "000000000000e03f"    // SnomTer 0.5
             "9a99999999992b40"    // VnomPri 13.8
             "0000000000004940"    // VnomSec 50
             "333333333333f33f"    // VnomTer 1.2
             "7b14ae47e17a843f"    // ResistPri 0.01
             "9a9999999999a93f"    // ResistSec 0.05
             "7b14ae47e17a843f"    // ResistTer 0.01
             "9a9999999999a93f"    // ReatPri 0.05
             "7b14ae47e17a843f"    // ReatSec 0.01
             "9a9999999999a93f");  // ReatTer 0.05
}

TEST(CasoTrafo3Carga, RecordRoundTripKeepsTheRecordOnlyFields) {
   VerificaIdaEVolta<TCasoTrafo3Carga>(61071, 300);
   // EnrolVbase, EnrolVaplic and CargaPri come back as read and change
   // nothing that is computed.
   TCasoTrafo3Carga estranho = Golden();
   estranho.EnrolVbase = 1;
   estranho.EnrolVaplic = -4;
   estranho.CargaPri = {3.0, 2.0};
   TCasoTrafo3Carga lido;
   ASSERT_TRUE(lido.LeRegistro(estranho.Registro()));
   EXPECT_EQ(lido.Registro().Bytes(), estranho.Registro().Bytes());
   EXPECT_EQ(lido.valorCalculado, Golden().valorCalculado);
}

TEST(CasoTrafo3Carga, RecordsThatCannotBeShownSoundlyAreRefused) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   VerificaRecusas(Golden(), Golden().Registro(),
                   {
                       {"base power 0", 24, 0.0},
                       {"applied voltage nan", 32, nan},
                       {"primary base 0", 40, 0.0},
                       {"secondary base 0", 48, 0.0},
                       {"tertiary base 0", 56, 0.0},
                       {"primary load nan", 64, nan},
                       {"primary load inf", 72, inf},
                       {"secondary load inf", 80, inf},
                       {"tertiary load nan", 104, nan},
                       {"primary rating 0", 112, 0.0},
                       {"tertiary rating inf", 128, inf},
                       {"nominal voltage nan", 144, nan},
                       {"reactance -inf", 200, -inf},
                   });
   TCasoTrafo3Carga caso;
   EXPECT_FALSE(caso.LeRegistro(TRegistroCaso(207)));
   // A primary branch that cancels the two loads in parallel leaves no
   // input impedance to divide by.
   TCasoTrafo3Carga curto = Unitario(0);
   curto.PcargaSec = curto.PcargaTer = 1.0;
   curto.ResistPri = -0.5;
   EXPECT_FALSE(caso.LeRegistro(curto.Registro()));
   curto.ResistPri = 0.5;
   EXPECT_TRUE(caso.LeRegistro(curto.Registro()));
}
