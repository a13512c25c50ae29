// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QToolButton>

#include "Mod03Config.h"
#include "Mod03TestApoio.h"
#include "TFormTrafo3Carga.h"

namespace {

// Inverse sequence (shown as "inversa") on a 12 MVA base, with base voltages equal to the rated
// ones. The load sits on the secondary and tertiary, and the tertiary takes negative reactive
// power.
TCasoTrafo3Carga Caso() {
   TCasoTrafo3Carga c;
   c.seqFase = 1;
   c.Sbase = 12.0;
   c.VabAplic = 13.5;
   c.VbasePri = 13.8;
   c.VbaseSec = 138.0;
   c.VbaseTer = 3.8;
   c.PcargaSec = 6.0;
   c.QcargaSec = 3.0;
   c.PcargaTer = 2.0;
   c.QcargaTer = -1.0;
   c.SnomPri = 12.0;
   c.SnomSec = 8.0;
   c.SnomTer = 4.0;
   c.VnomPri = 13.8;
   c.VnomSec = 138.0;
   c.VnomTer = 3.8;
   c.ResistPri = 0.01;
   c.ResistSec = 0.012;
   c.ResistTer = 0.015;
   c.ReatPri = 0.05;
   c.ReatSec = 0.06;
   c.ReatTer = 0.07;
   return c;
}

// Same order as valorCalculado, so index 8 is the tertiary VAN angle and index 10 the secondary's
// active power.
const char* const kLinhas[] = {"VbasePri",  "VbaseSec",  "VbaseTer",  "VANPriMod", "VANPriFas",
                               "VANSecMod", "VANSecFas", "VANTerMod", "VANTerFas", "PPri",
                               "PSec",      "PTer",      "QPri",      "QSec",      "QTer"};

class FormTrafo3Carga : public TJanelaMod03<TFormTrafo3Carga> {
protected:
   FormTrafo3Carga() : TJanelaMod03(6107) {}
};

}  // namespace

// Fifteen rows, submodule 5, the "/T3" folder and 208-byte records. The connections show as star,
// star and delta before any record is read.
TEST_F(FormTrafo3Carga, FrameOfModule3AndItsNamedControls) {
   EXPECT_EQ(form.windowTitle().toStdString(),
             "Transformador trifásico de 3 enrolamentos em carga");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Valores PU");
   EXPECT_EQ(form.PM_GetNumLinhas(), 15);
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 5);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod03 + "/T3");
   EXPECT_EQ(form.PM_GetProtocolo().TamanhoRegistro(), 208u);
   for (const char* p : {"PanelTrafo", "PanelCaso", "PanelResultados"})
      EXPECT_NE(form.findChild<QWidget*>(p), nullptr) << p;
   for (const char* l : kLinhas)
      EXPECT_TRUE(Edit(std::string("EditC") + l)->isReadOnly()) << l;
   EXPECT_EQ(Texto("EditLigPri"), "Estrela");
   EXPECT_EQ(Texto("EditLigSec"), "Estrela");
   EXPECT_EQ(Texto("EditLigTer"), "Triângulo");
}

// The primary's base is given in both columns and locked, so it stays black. A correct secondary
// base turns green and the unanswered tertiary red. The primary VAN is 13.5/13.8 ≈ 0.978 pu, and
// with inverse sequence its angle is +30.
TEST_F(FormTrafo3Carga, PrimaryBaseIsGivenAndTheRestJudged) {
   LeRegistro(Caso().Registro());
   ASSERT_TRUE(amb.avisos.empty());
   EXPECT_EQ(Texto("EditUVbasePri"), " 13.800");
   EXPECT_EQ(Texto("EditCVbasePri"), " 13.800");
   EXPECT_TRUE(Edit("EditUVbasePri")->isReadOnly());
   EXPECT_EQ(Texto("EditSequencia"), "inversa");
   EXPECT_EQ(Texto("EditPcargaTer"), "   2.000");
   EXPECT_EQ(Texto("EditQcargaTer"), "  -1.000");
   Digita("EditUVbaseSec", "138");
   Digita("EditUVANPriFas", "30");  // inverse: VAN at +30 on the primary
   Digita("EditUVANPriMod", "0.978");
   Exibe();
   EXPECT_EQ(Cor("EditUVbasePri"), kPreto);
   EXPECT_EQ(Cor("EditUVbaseSec"), kVerde);
   EXPECT_EQ(Cor("EditUVbaseTer"), kVermelho);
   EXPECT_EQ(Cor("EditUVANPriFas"), kVerde);
   EXPECT_EQ(Cor("EditUVANPriMod"), kVerde);
   EXPECT_EQ(Texto("EditCVANPriMod"), "0.978");
   EXPECT_EQ(Texto("EditCVANPriFas"), "  30.00");
   EXPECT_EQ(Texto("EditCVbaseTer"), "  3.800");
   const auto& v = form.PM_GetCaso().valorCalculado;
   // Computed powers use the %10.5f format and angles %7.2f.
   EXPECT_EQ(Texto("EditCPSec"), DoubleToStr("%10.5f", v[10]));
   EXPECT_EQ(Texto("EditCVANTerFas"), DoubleToStr("%7.2f", v[8]));
}

// Non-default EnrolVbase, EnrolVaplic and CargaPri must leave the screen identical to the plain
// case, still naming the primary, and saving must write the record back byte for byte.
TEST_F(FormTrafo3Carga, RecordOnlyFieldsAreKeptAndTheWindowNamesThePrimary) {
   TCasoTrafo3Carga estranho = Caso();
   estranho.EnrolVbase = 1;
   estranho.EnrolVaplic = 2;
   estranho.CargaPri = {5.0, -2.0};
   LeRegistro(Caso().Registro(), "simples.dat");
   const auto simples = Tela(form);
   LeRegistro(estranho.Registro());
   ASSERT_TRUE(amb.avisos.empty());
   EXPECT_EQ(Tela(form), simples);
   EXPECT_EQ(Texto("EditEnrolVbaseD"), "primário");
   EXPECT_EQ(Texto("EditEnrolVaplic"), "primário");
   EXPECT_EQ(Texto("EditVbaseD"), " 13.800");
   EXPECT_EQ(Salva(), HexBytes(estranho.Registro().Bytes()));
}

TEST_F(FormTrafo3Carga, SaveAndReadGiveTheSameScreenAndBadRecordsAreRefused) {
   VerificaNovosCasosSalvosELidos(5);
   const auto antes = Tela(form);
   // A zero tertiary base must be refused without changing the screen.
   TCasoTrafo3Carga zero = Caso();
   zero.VbaseTer = 0.0;
   VerificaRecusaNaJanela(zero.Registro(), "zero.dat", antes);
}

TEST_F(FormTrafo3Carga, EveryDrawnValueIsShownWhole) {
   // Runs the shared check over 300 drawn cases of this window.
   VerificaCasosSorteados(form, 300);
}
