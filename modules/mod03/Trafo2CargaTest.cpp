// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QToolButton>

#include "Mod03Config.h"
#include "Mod03TestApoio.h"
#include "TFormTrafo2Carga.h"

namespace {

// A 10 MVA, 13.8/1.2 kV case on a 50 MVA base. enrolVbase and enrolVaplic pick the winding of the
// given base voltage and of the applied VAB: 0 is the primary and 1 the secondary, going by the
// texts the tests expect. The applied VAB follows that winding, 13.5 kV on the primary or 1.15 kV
// on the secondary.
TCasoTrafo2Carga Caso(int32_t enrolVbase, int32_t enrolVaplic) {
   TCasoTrafo2Carga c;
   c.Ligacao = 0;
   c.Snom = 10.0;
   c.VnomPri = 13.8;
   c.VnomSec = 1.2;
   c.Resist = 0.01;
   c.Reat = 0.05;
   c.seqFase = 0;
   c.Sbase = 50.0;
   c.EnrolVbase = enrolVbase;
   c.VbasePri = 13.8;
   c.VbaseSec = 1.2;
   c.Pcarga = 9.0;
   c.Qcarga = 4.0;
   c.EnrolVaplic = enrolVaplic;
   c.VabAplic = enrolVaplic ? 1.15 : 13.5;
   return c;
}

// Same order as valorCalculado. Rows 9 and 10 are the primary's VAB, given when the voltage is
// applied there.
const char* const kLinhas[] = {"VbaseR",    "Resist",    "Reat",      "VANSecMod", "VANSecFas",
                               "VABSecMod", "VABSecFas", "VANPriMod", "VANPriFas", "VABPriMod",
                               "VABPriFas", "IASecMod",  "IASecFas",  "IAPriMod",  "IAPriFas"};

class FormTrafo2Carga : public TJanelaMod03<TFormTrafo2Carga> {
protected:
   FormTrafo2Carga() : TJanelaMod03(6106) {}
};

}  // namespace

TEST_F(FormTrafo2Carga, FrameOfModule3AndItsNamedControls) {
   EXPECT_EQ(form.windowTitle().toStdString(),
             "Transformador trifásico de 2 enrolamentos em carga");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Valores PU");
   // Fifteen answer rows, submodule 4, the "/T2" folder and 120-byte records; every data edit and
   // computed edit is read-only.
   EXPECT_EQ(form.PM_GetNumLinhas(), 15);
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 4);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod03 + "/T2");
   EXPECT_EQ(form.PM_GetProtocolo().TamanhoRegistro(), 120u);
   for (const char* p : {"PanelTrafo", "PanelCaso", "PanelResultados"})
      EXPECT_NE(form.findChild<QWidget*>(p), nullptr) << p;
   for (const char* e :
        {"EditLigacao", "EditSnom", "EditVnomPri", "EditVnomSec", "EditResist", "EditReat",
         "EditSbase", "EditSequencia", "EditEnrolVbaseD", "EditVbaseD", "EditPcarga", "EditQcarga",
         "EditEnrolVaplic", "EditVABAplicMod", "EditVABAplicFas", "EditEnrolVbaseR"})
      EXPECT_TRUE(Edit(e)->isReadOnly()) << e;
   for (const char* l : kLinhas)
      EXPECT_TRUE(Edit(std::string("EditC") + l)->isReadOnly()) << l;
}

// The applied winding's VAB modulus and angle rows are given. Both columns show the applied value
// and 0.00, the typed edits are locked, and those rows stay black after Exibe, while every other
// empty row turns red. The other winding's VAB stays open to answer.
TEST_F(FormTrafo2Carga, AppliedVoltageRowsAreGivenAndNeverColoured) {
   struct Caso_ {
      int32_t enrolVbase, enrolVaplic;
      const char* dada;      // the winding of the given base voltage
      const char* pedida;    // row 0's winding
      const char* aplicada;  // "Tensão VAB aplicada no "
      const char* vbaseD;
      const char* vbaseR;
      const char* fornecidaMod;
      const char* fornecidaFas;
      const char* livreMod;
   };
   const Caso_ casos[] = {
       {0, 0, "primário", "secundário", "primário", " 13.800", "  1.200", "VABPriMod", "VABPriFas",
        "VABSecMod"},
       {1, 1, "secundário", "primário", "secundário", "  1.200", " 13.800", "VABSecMod",
        "VABSecFas", "VABPriMod"},
   };
   for (const auto& c : casos) {
      SCOPED_TRACE(c.aplicada);
      LeRegistro(Caso(c.enrolVbase, c.enrolVaplic).Registro());
      EXPECT_EQ(Texto("EditEnrolVbaseD"), c.dada);
      EXPECT_EQ(Texto("EditEnrolVbaseR"), c.pedida);
      EXPECT_EQ(Texto("EditEnrolVaplic"), c.aplicada);
      EXPECT_EQ(Texto("EditVbaseD"), c.vbaseD);
      const std::string vab = c.enrolVaplic ? "  1.150" : " 13.500";
      EXPECT_EQ(Texto("EditVABAplicMod"), vab);
      EXPECT_EQ(Texto("EditVABAplicFas"), "   0.00");
      for (const char* coluna : {"EditU", "EditC"}) {
         EXPECT_EQ(Texto(coluna + std::string(c.fornecidaMod)), vab);
         EXPECT_EQ(Texto(coluna + std::string(c.fornecidaFas)), "   0.00");
      }
      EXPECT_TRUE(Edit(std::string("EditU") + c.fornecidaMod)->isReadOnly());
      EXPECT_TRUE(Edit(std::string("EditU") + c.fornecidaFas)->isReadOnly());
      EXPECT_FALSE(Edit(std::string("EditU") + c.livreMod)->isReadOnly());
      // Nothing typed: every row but the two given ones is red.
      Exibe();
      for (const char* l : kLinhas) {
         const std::string nome = std::string("EditU") + l;
         const bool dada = std::string(l) == c.fornecidaMod || std::string(l) == c.fornecidaFas;
         EXPECT_EQ(Cor(nome), dada ? kPreto : kVermelho) << l;
      }
      // The unasked winding's base follows the rated ratio: 13.8 on one side gives 1.2 on the
      // other. Per-unit values move to the 50 MVA base: 0.01 × 50/10 = 0.05 and 0.05 × 50/10 =
      // 0.25.
      EXPECT_EQ(Texto("EditCVbaseR"), c.vbaseR);
      EXPECT_EQ(Texto("EditCResist"), "0.05000");
      EXPECT_EQ(Texto("EditCReat"), "0.25000");
   }
}

TEST_F(FormTrafo2Carga, RightAnswersAreGreen) {
   LeRegistro(Caso(0, 0).Registro());
   const TCasoTrafo2Carga& caso = form.PM_GetCaso();
   // Types every row that isn't given with its computed value to six decimals, so every one of
   // them should come out green.
   for (int linha = 0; linha < 15; ++linha)
      if (linha != 9 && linha != 10)
         Digita(std::string("EditU") + kLinhas[linha],
                DoubleToStr("%.6f", caso.valorCalculado[static_cast<size_t>(linha)]));
   // Angles are compared as typed, with no wrap: 330 points the same way as −30 but is red.
   Digita("EditUVANPriFas", "330");  // -30 a full turn away is wrong
   Exibe();
   for (int linha = 0; linha < 15; ++linha) {
      const std::string nome = std::string("EditU") + kLinhas[linha];
      if (linha == 8) {
         EXPECT_EQ(Cor(nome), kVermelho);
      } else if (linha != 9 && linha != 10) {
         EXPECT_EQ(Cor(nome), kVerde) << nome;
      }
   }
   EXPECT_EQ(Texto("EditCVANPriFas"), " -30.00");
}

// Five new cases must round-trip through save and read. A zero secondary base is refused and
// leaves the screen unchanged. A zero load reads with no warning and gives zero current on both
// sides.
TEST_F(FormTrafo2Carga, SaveAndReadGiveTheSameScreenAndBadRecordsAreRefused) {
   VerificaNovosCasosSalvosELidos(5);
   const auto antes = Tela(form);
   TCasoTrafo2Carga zero = Caso(0, 1);
   zero.VbaseSec = 0.0;
   VerificaRecusaNaJanela(zero.Registro(), "zero.dat", antes);
   // A zero load is an open secondary: no current.
   TCasoTrafo2Carga vazio = Caso(0, 0);
   vazio.Pcarga = vazio.Qcarga = 0.0;
   amb.avisos.clear();
   LeRegistro(vazio.Registro(), "vazio.dat");
   EXPECT_TRUE(amb.avisos.empty());
   Exibe();
   EXPECT_EQ(Texto("EditCIASecMod"), " 0.00000");
   EXPECT_EQ(Texto("EditCIAPriMod"), " 0.00000");
}

TEST_F(FormTrafo2Carga, EveryDrawnValueIsShownWhole) {
   // Runs the shared check over 300 drawn cases of this window.
   VerificaCasosSorteados(form, 300);
}
