// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QStatusBar>
#include <QToolButton>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "Mod03Config.h"
#include "Mod03TestApoio.h"
#include "TCasoTrafo2Banco.h"
#include "TFormExercicioFasor.h"
#include "TFormRelacoesGrandezasBase.h"

namespace {

using TCaso = TCasoRelacoesGrandezasBase;

// Row names in table order. Index i is row i of both columns, and it is the same index that
// linhaFornecida holds: for example, 0 is Sbase and 3 is Zbase.
const char* kLinhas[] = {"Sbase", "Vbase", "Ibase", "Zbase", "Ybase"};

// Three-phase, power and voltage given: 1e5 VA on 1e3 V.
const char* kGolden =
    "03000000"
    "01000000"
    "01000000"
    "00000000"
    "01000000"
    "20202020"
    "00000000006af840"
    "0000000000408f40";

// Fixture on one relations window built with seed 606 over module 3's study folder. Tests reach
// its edits by row through U and C.
class FormRelacoesGrandezasBase : public TJanelaMod03<TFormRelacoesGrandezasBase> {
protected:
   FormRelacoesGrandezasBase() : TJanelaMod03(606) {}

   // Null if the combo is missing, so the first test asserts that before using it.
   QComboBox* Tipo() { return form.findChild<QComboBox*>("CBoxTipoSistema"); }
   // U names the student's edit of a row and C names the computed one. linha must be 0 to 4, or
   // kLinhas is read past its end.
   std::string U(int linha) { return std::string("EditU") + kLinhas[linha]; }
   std::string C(int linha) { return std::string("EditC") + kLinhas[linha]; }

   // Builds a case from only the type, the two given rows and the base power and voltage, with no
   // check of its own. Its record is then read through the window, so tests can hand it records
   // the window must refuse.
   void LeCaso(int32_t tipo, int32_t a, int32_t b, double s, double v) {
      // Invoked at once, so the record goes to LeRegistro as a temporary.
      LeRegistro([&] {
         TCaso caso;
         caso.tipoSistema = tipo;
         caso.linhaFornecida = {a, b};
         caso.sBase = s;
         caso.vBase = v;
         return caso.Registro();
      }());
   }
};

}  // namespace

TEST_F(FormRelacoesGrandezasBase, HasModuleThreesFrameAndItsNamedControls) {
   EXPECT_EQ(form.windowTitle().toStdString(), "Relações entre grandezas de base");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Valores PU");
   // A compile-time check that this window does not take the phasor exercises' base.
   static_assert(!std::is_base_of_v<TFormExercicioFasor, TFormRelacoesGrandezasBase>);
   EXPECT_EQ(form.PM_GetNumModulo(), 3);
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 1);
   EXPECT_EQ(form.PM_GetNumLinhas(), 5);
   EXPECT_EQ(form.PM_GetNumCelulas(), 5);
   // The case folder is the module's study folder followed by the window's own sub-folder.
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod03 + "/RGB");
   EXPECT_EQ(form.PM_GetProtocolo().TamanhoRegistro(), 40u);
   const std::pair<const char*, const char*> acoes[] = {
       {"ActionLerDeArquivo", "ActionLerDeArquivo"},
       {"ActionSalvarEmArquivo", "ActionSalvarEmArquivo"},
       {"ActionClose", "Fechar"},
       {"ActionNovoCaso", "Gerar Novo Caso de Teste"},
       {"ActionExibeCalculo", "Exibir Resultados"}};
   for (const auto& [nome, texto] : acoes) {
      QAction* a = form.findChild<QAction*>(nome);
      ASSERT_NE(a, nullptr) << nome;
      EXPECT_EQ(a->text().toStdString(), texto);
   }
   // 132 is the module's tool-bar button width from ConfigExercicioMod03.
   for (const char* botao :
        {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4", "ToolButton5"})
      EXPECT_GE(form.findChild<QToolButton*>(botao)->minimumWidth(), 132) << botao;
   // Equal minimum and maximum sizes are how the module's fixed-size windows show.
   EXPECT_EQ(form.minimumSize(), form.maximumSize());  // fixed size
   ASSERT_NE(Tipo(), nullptr);
   ASSERT_EQ(Tipo()->count(), 2);
   EXPECT_EQ(Tipo()->itemText(0).toStdString(), "MONOFÁSICO");
   EXPECT_EQ(Tipo()->itemText(1).toStdString(), "TRIFÁSICO");
   EXPECT_FALSE(Tipo()->isEditable());
   for (const char* nome : {"PanelPrincipal", "LabelTipoSistema", "LabelValorFornecido",
                            "LabelValorCalculado", "LabelSbase", "LabelYbase"})
      EXPECT_NE(form.findChild<QWidget*>(nome), nullptr) << nome;
   for (int linha = 0; linha < 5; ++linha)
      EXPECT_TRUE(Edit(C(linha))->isReadOnly()) << linha;
}

// The golden record reads as a three-phase case, so the combo shows index 1.
TEST_F(FormRelacoesGrandezasBase, WorkedExampleOnScreenAndItsCheck) {
   GravaHex(amb.Arquivo("golden.dat"), kGolden);
   Le(amb.Arquivo("golden.dat"));
   ASSERT_TRUE(amb.avisos.empty());
   EXPECT_EQ(Tipo()->currentIndex(), 1);
   // the given rows show the value in both columns, the student's read-only
   for (int linha : {0, 1}) {
      // Values show in the " d.dddde+xx" form. Rows 0 and 1 are the given Sbase and Vbase.
      EXPECT_EQ(Texto(U(linha)), linha == 0 ? " 1.0000e+05" : " 1.0000e+03");
      EXPECT_EQ(Texto(C(linha)), Texto(U(linha)));
      EXPECT_TRUE(Edit(U(linha))->isReadOnly());
   }
   for (int linha : {2, 3, 4}) {
      EXPECT_EQ(Texto(U(linha)), "");
      EXPECT_FALSE(Edit(U(linha))->isReadOnly());
      EXPECT_EQ(Texto(C(linha)), "");
   }

   // Three-phase Ibase = 1e5 / (√3 · 1e3) ≈ 57.735, so 57.7 is close enough to be green. Zbase =
   // (1e3)² / 1e5 = 10, so 10.1 is red. Ybase = 1 / 10 = 0.1 is left unanswered.
   Edit(U(2))->setText("57.7");
   Edit(U(3))->setText("10.1");  // 1 % off
   Exibe();
   const char* esperado[] = {" 1.0000e+05", " 1.0000e+03", " 5.7735e+01", " 1.0000e+01",
                             " 1.0000e-01"};
   const QRgb cores[] = {kVerde, kVerde, kVerde, kVermelho, kVermelho};
   for (int linha = 0; linha < 5; ++linha) {
      EXPECT_EQ(Texto(C(linha)), esperado[linha]) << linha;
      // the given rows are coloured too
      EXPECT_EQ(Cor(U(linha)), cores[linha]) << linha;
   }
   // An unanswered row is red and shows "---" in the student's edit.
   EXPECT_EQ(Texto(U(4)), "---");
}

// Three-phase with Zbase (row 3) and Sbase (row 0) given. Changing the type keeps S = 1e5 and Z =
// 10, so Vbase = √(Z · S) = 1e3 for both types. Only the current moves: it is 57.735 three-phase
// and S / V = 100 single-phase.
TEST_F(FormRelacoesGrandezasBase, SystemTypeChangesOnlyTheCurrentAndClearsTheAnswers) {
   LeCaso(1, 3, 0, 1e5, 1e3);  // impedance and power given
   Edit(U(1))->setText("1000");
   Edit(U(2))->setText("57.735");
   Exibe();
   ASSERT_EQ(Cor(U(2)), kVerde);

   // Every student answer is cleared and turned black, while the given rows keep their values and
   // stay read-only.
   Tipo()->setCurrentIndex(0);
   EXPECT_EQ(form.PM_GetCaso().tipoSistema, 0);
   for (int linha : {1, 2, 4}) {
      EXPECT_EQ(Texto(U(linha)), "") << linha;
      EXPECT_EQ(Cor(U(linha)), kPreto) << linha;
      EXPECT_EQ(Texto(C(linha)), "") << linha;
   }
   EXPECT_EQ(Texto(U(3)), " 1.0000e+01");
   EXPECT_EQ(Texto(U(0)), " 1.0000e+05");
   EXPECT_TRUE(Edit(U(3))->isReadOnly());
   Exibe();
   EXPECT_EQ(Texto(C(2)), " 1.0000e+02");
   EXPECT_EQ(Texto(C(1)), " 1.0000e+03");
   EXPECT_EQ(Texto(C(4)), " 1.0000e-01");

   Tipo()->setCurrentIndex(1);
   Exibe();
   EXPECT_EQ(Texto(C(2)), " 5.7735e+01");
   // The round trip through the other type leaves the case's data and given rows as they were.
   EXPECT_EQ(form.PM_GetCaso().sBase, 1e5);
   EXPECT_EQ(form.PM_GetCaso().linhaFornecida[0], 3);
}

// ToolButton3 draws a new case. Each one shows its type in the combo and exactly two given rows.
// Those rows are read-only with their computed value filled, and every other computed edit is
// empty.
TEST_F(FormRelacoesGrandezasBase, NewCasesShowTheirTypeAndTwoGivenRows) {
   for (int n = 0; n < 30; ++n) {
      form.findChild<QToolButton*>("ToolButton3")->click();
      const TCaso& caso = form.PM_GetCaso();
      EXPECT_EQ(Tipo()->currentIndex(), caso.tipoSistema);
      int dadas = 0;
      for (int linha = 0; linha < 5; ++linha) {
         const bool dada = linha == caso.linhaFornecida[0] || linha == caso.linhaFornecida[1];
         dadas += Edit(U(linha))->isReadOnly();
         EXPECT_EQ(Edit(U(linha))->isReadOnly(), dada);
         EXPECT_EQ(Texto(C(linha)).empty(), !dada);
      }
      // Exactly two, so a drawn case never gives the same row twice.
      EXPECT_EQ(dadas, 2);
   }
}

// The two given rows move with every new case: the focus starts in the
// first answer left and Tab never stops on a given row.
TEST_F(FormRelacoesGrandezasBase, FocusAndTabFollowTheGivenRowsOfEveryNewCase) {
   // The focus and Tab checks need the window shown with keyboard focus, so the test stops here if
   // that fails.
   ASSERT_TRUE(MostraComTeclado(form));
   for (int n = 0; n < 6; ++n) {
      form.findChild<QToolButton*>("ToolButton3")->click();
      VerificaFocoETab(form, "caso " + std::to_string(n));
   }
}

// Row 5 lies outside 0 to 4. The record is still taken without a warning, but neither given row is
// applied, not even row 1.
TEST_F(FormRelacoesGrandezasBase, GivenRowsOutsideTheTableGiveNothing) {
   LeCaso(0, 1, 5, 2e3, 100.0);
   ASSERT_TRUE(amb.avisos.empty());
   for (int linha = 0; linha < 5; ++linha) {
      EXPECT_FALSE(Edit(U(linha))->isReadOnly()) << linha;
      EXPECT_EQ(Texto(C(linha)), "") << linha;
   }
   // a file may give one row twice
   LeCaso(0, 2, 2, 2e3, 100.0);
   // Single-phase with S = 2e3 and V = 100 gives Ibase = S / V = 20 in row 2, shown as "
   // 2.0000e+01".
   EXPECT_TRUE(Edit(U(2))->isReadOnly());
   EXPECT_EQ(Texto(U(2)), " 2.0000e+01");
}

// The refused records are types 2 and -7, a zero base power or voltage, and a NaN power. Each one,
// and then a file cut short, must give the one reading warning and leave the screen, including the
// student's 57.7 and its colour, as it was.
TEST_F(FormRelacoesGrandezasBase, RecordsThatCannotBeShownChangeNothing) {
   LeCaso(1, 0, 1, 1e5, 1e3);
   Edit(U(2))->setText("57.7");
   Exibe();
   const auto antes = Tela(form);
   const double nan = std::numeric_limits<double>::quiet_NaN();
   struct Recusa {
      int32_t tipo;
      double s, v;
   } recusas[] = {{2, 1e5, 1e3}, {-7, 1e5, 1e3}, {1, 0.0, 1e3}, {0, 1e5, 0.0}, {1, nan, 1e3}};
   for (const auto& r : recusas) {
      amb.avisos.clear();
      LeCaso(r.tipo, 0, 1, r.s, r.v);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."})
          << r.tipo << " " << r.s << " " << r.v;
      EXPECT_EQ(Tela(form), antes) << r.tipo << " " << r.s << " " << r.v;
   }
   amb.avisos.clear();
   const std::string curto = amb.Arquivo("curto.dat");
   // Two hex digits short of the golden record, so the file holds less than one whole record.
   GravaHex(curto, std::string(kGolden).substr(0, 78));
   Le(curto);
   EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."});
   EXPECT_EQ(Tela(form), antes);
}

// A two-winding bank's record gets the other warning. The current case stays, but its screen is
// set up again: the student's answer is cleared and black, and the given value is back.
TEST_F(FormRelacoesGrandezasBase, AnotherExercisesRecordSetsUpTheCurrentCaseAgain) {
   LeCaso(1, 0, 1, 1e5, 1e3);
   Edit(U(2))->setText("57.7");
   Exibe();
   TCasoTrafo2Banco banco;
   LeRegistro(banco.Registro());
   EXPECT_EQ(amb.avisos, std::vector<std::string>{
                             "O arquivo selecionado não corresponde a este módulo/submódulo."});
   EXPECT_EQ(form.PM_GetCaso().sBase, 1e5);
   EXPECT_EQ(Texto(U(2)), "");
   EXPECT_EQ(Cor(U(2)), kPreto);
   EXPECT_EQ(Texto(U(0)), " 1.0000e+05");
}

TEST_F(FormRelacoesGrandezasBase, SavedCaseReadsBackToTheSameScreen) {
   const std::string golden = amb.Arquivo("golden.dat");
   GravaHex(golden, kGolden);
   Le(golden);
   // The helper asserts, so the test ends here if the save itself failed.
   ASSERT_NO_FATAL_FAILURE(VerificaSalvoComoGolden(kGolden, "RGB"));
   // Odd cases flip the type, because 1 - index toggles between 0 and 1. That way both types make
   // the save and read round trip whatever the draw gives.
   VerificaSorteadosSalvosELidos(20, [this](int n) {
      if (n % 2)
         Tipo()->setCurrentIndex(1 - Tipo()->currentIndex());
   });
}
