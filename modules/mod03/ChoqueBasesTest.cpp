// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QStatusBar>
#include <QToolButton>

#include "Mod03Config.h"
#include "Mod03TestApoio.h"
#include "TFormChoqueBases.h"

namespace {

// Two identical transformers of 100 MVA and 13.8/138 kV, with R 0.01 and X 0.08, fed at 13.8 kV in
// sequence 0. Individual tests change the load or one ratio.
TCasoChoqueBases Caso(double pcarga, double qcarga) {
   TCasoChoqueBases c;
   c.seqFase = 0;
   c.VabAplic = 13.8;
   c.Pcarga = pcarga;
   c.Qcarga = qcarga;
   c.SnomT1 = c.SnomT2 = 100.0;
   c.VnomPriT1 = c.VnomPriT2 = 13.8;
   c.VnomSecT1 = 138.0;
   c.VnomSecT2 = 138.0;
   c.ResistT1 = c.ResistT2 = 0.01;
   c.ReatT1 = c.ReatT2 = 0.08;
   return c;
}

// The 15 result rows. Each has an EditU field that the user types into and an EditC field that
// shows the computed value.
const char* const kLinhas[] = {"VabSecMod", "VabSecFas", "IaT1Mod", "IaT1Fas", "IaGerMod",
                               "IaGerFas",  "PT1",       "QT1",     "ST1",     "PT2",
                               "QT2",       "ST2",       "Pcarga",  "Qcarga",  "Scarga"};

// A fixture over the module 3 window. Carga finds the load check box and Visivel looks a widget up
// by name.
class FormChoqueBases : public TJanelaMod03<TFormChoqueBases> {
protected:
   FormChoqueBases() : TJanelaMod03(6108) {}
   QCheckBox* Carga() { return form.findChild<QCheckBox*>("CheckBoxCarga"); }
   bool Visivel(const char* nome) { return !form.findChild<QWidget*>(nome)->isHidden(); }
};

}  // namespace

TEST_F(FormChoqueBases, FrameOfModule3AndItsNamedControls) {
   EXPECT_EQ(form.windowTitle().toStdString(), "Transformadores em paralelo com choque de bases");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Valores PU");
   EXPECT_EQ(form.PM_GetNumLinhas(), 15);
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 7);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod03 + "/TPC");
   // The record of this exercise takes 120 bytes.
   EXPECT_EQ(form.PM_GetProtocolo().TamanhoRegistro(), 120u);
   for (const char* p :
        {"PanelDadosTrafos", "PanelDadosCaso", "PanelResultadosVazio", "PanelResultadosCarga"})
      EXPECT_NE(form.findChild<QWidget*>(p), nullptr) << p;
   ASSERT_NE(Carga(), nullptr);
   EXPECT_EQ(Carga()->text().toStdString(), "Carga no secundário");
   for (const char* l : kLinhas) {
      // Only the answer fields accept typing. The computed fields and EditVanSecMod are read-only.
      EXPECT_FALSE(Edit(std::string("EditU") + l)->isReadOnly()) << l;
      EXPECT_TRUE(Edit(std::string("EditC") + l)->isReadOnly()) << l;
   }
   EXPECT_TRUE(Edit("EditVanSecMod")->isReadOnly());
}

// The load widgets stay hidden until the box is checked, yet the load rows are judged whether
// shown or not.
TEST_F(FormChoqueBases, LoadCheckBoxShowsTheLoadWhichIsJudgedEitherWay) {
   EXPECT_FALSE(Carga()->isChecked());
   for (const char* w : {"LabelCarga", "EditPcarga", "EditQcarga", "PanelResultadosCarga"})
      EXPECT_FALSE(Visivel(w)) << w;
   TCasoChoqueBases caso = Caso(80.0, 30.0);
   caso.VnomSecT2 = 140.0;  // currents circulate
   LeRegistro(caso.Registro());
   ASSERT_TRUE(amb.avisos.empty());
   // Given from the start, not cleared with the answers.
   const std::string van = Texto("EditVanSecMod");
   EXPECT_EQ(van, DoubleToStr("%8.6f", form.PM_GetCaso().VanSecMod));
   // With nothing typed, showing the results marks every answer red.
   Exibe();
   for (const char* l : kLinhas)
      EXPECT_EQ(Cor(std::string("EditU") + l), kVermelho) << l;  // hidden rows too
   Carga()->click();
   EXPECT_TRUE(Carga()->isChecked());
   for (const char* w : {"LabelCarga", "EditPcarga", "EditQcarga", "PanelResultadosCarga"})
      EXPECT_TRUE(Visivel(w)) << w;
   // Checking the box reveals the load row with its answer still empty ("---"), while the given
   // voltage stays as it was.
   EXPECT_EQ(Texto("EditUPcarga"), "---");
   EXPECT_EQ(Texto("EditVanSecMod"), van);
   // The box keeps its state from case to case.
   form.findChild<QToolButton*>("ToolButton3")->click();
   EXPECT_TRUE(Carga()->isChecked());
   EXPECT_TRUE(Visivel("PanelResultadosCarga"));
   Carga()->click();
   EXPECT_FALSE(Visivel("PanelResultadosCarga"));
}

// With equal ratios and no load, the secondary stands at 138 kV. In sequence 0 it is shifted +30
// degrees, and Van is 13.8 / 13.8 = 1 pu.
TEST_F(FormChoqueBases, EqualRatiosAndAZeroLoad) {
   LeRegistro(Caso(0.0, 0.0).Registro());
   ASSERT_TRUE(amb.avisos.empty());
   Digita("EditUVabSecMod", "138");
   Digita("EditUVabSecFas", "30");
   Exibe();
   EXPECT_EQ(Cor("EditUVabSecMod"), kVerde);
   EXPECT_EQ(Cor("EditUVabSecFas"), kVerde);
   // No current circulates, and the empty answers of zero values are right.
   for (const char* l : {"IaT1Mod", "IaGerMod", "Pcarga", "Qcarga", "Scarga", "PT1", "QT2"}) {
      EXPECT_EQ(Cor(std::string("EditU") + l), kVerde) << l;
      // Zero-valued rows still show a number, not "---", and an empty answer to them counts as
      // right.
      EXPECT_NE(Texto(std::string("EditC") + l), "---") << l;
   }
   EXPECT_EQ(Texto("EditCPcarga"), "   0.000");
   EXPECT_EQ(Texto("EditCVabSecMod"), "138.000");
   EXPECT_EQ(Texto("EditVanSecMod"), "1.000000");
}

TEST_F(FormChoqueBases, SaveAndReadGiveTheSameScreenAndBadRecordsAreRefused) {
   VerificaNovosCasosSalvosELidos(5);
   // The screen is captured before the bad read, so the window can be checked to show the same
   // screen after refusing it.
   const auto antes = Tela(form);
   TCasoChoqueBases zero = Caso(10.0, 1.0);
   // A zero primary voltage on T2 makes the record unreadable.
   zero.VnomPriT2 = 0.0;
   VerificaRecusaNaJanela(zero.Registro(), "zero.dat", antes);
}

TEST_F(FormChoqueBases, EveryDrawnValueIsShownWhole) {
   VerificaCasosSorteados(form, 300);
}
