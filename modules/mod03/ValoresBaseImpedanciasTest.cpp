// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QToolButton>

#include "Mod03Config.h"
#include "Mod03TestApoio.h"
#include "TFormValoresBaseImpedancias.h"

namespace {

// The six points in screen order; an edit name is a prefix, a point and a group, and `Exemplo(3)`
// below fixes `kPontos[3]`, "Linha", which is why the line's base voltage is the given one.
const char* const kPontos[] = {"Ger", "T1Pri", "T1Sec", "Linha", "T2Pri", "T2Sec"};

class FormValoresBaseImpedancias : public TJanelaMod03<TFormValoresBaseImpedancias> {
protected:
   FormValoresBaseImpedancias() : TJanelaMod03(6105) {}
};

}  // namespace

// Checks the frame: title, status text, sizes, case folder, the 136-byte record, the read-only
// data edits and the 3 × 6 grid of answer cells.
TEST_F(FormValoresBaseImpedancias, FrameOfModule3AndItsNamedControls) {
   EXPECT_EQ(form.windowTitle().toStdString(), "Valores de base e cálculo de impedâncias");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Valores PU");
   EXPECT_EQ(form.PM_GetNumLinhas(), 18);
   EXPECT_EQ(form.PM_GetNumModulo(), 3);
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 6);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod03 + "/VBZ");
   EXPECT_EQ(form.PM_GetProtocolo().TamanhoRegistro(), 136u);
   for (const char* p : {"PanelDados", "PanelResultados"})
      EXPECT_NE(form.findChild<QWidget*>(p), nullptr) << p;
   // Every data edit is read-only, so its text comes only from the case that is read.
   for (const char* e :
        {"EditGerSnom", "EditGerVnom", "EditGerReat", "EditT1Snom", "EditT1Vnom1", "EditT1Vnom2",
         "EditT1Reat", "EditLinhaSnom", "EditLinhaVnom", "EditLinhaReat", "EditT2Snom",
         "EditT2Vnom1", "EditT2Vnom2", "EditT2Reat", "EditSbase"})
      EXPECT_TRUE(Edit(e)->isReadOnly()) << e;
   // Row order: base voltages, ohms, per unit, point by point.
   int celula = 0;
   // Each group crossed with each point gives one cell: 3 × 6 = 18, the count that
   // `PM_GetNumLinhas` reports above.
   for (const char* g : {"Vbase", "ReatOhm", "ReatPu"}) {
      for (const char* p : kPontos) {
         const std::string nome = std::string(p) + g;
         EXPECT_NE(Edit("EditU" + nome), nullptr);
         // Beside each typed edit (`EditU`) the computed twin (`EditC`) must refuse typing.
         EXPECT_TRUE(Edit("EditC" + nome)->isReadOnly()) << nome;
         ++celula;
      }
   }
   EXPECT_EQ(form.PM_GetNumCelulas(), celula);
}

TEST_F(FormValoresBaseImpedancias, WorkedExampleOnScreenAndItsCheck) {
   // `Exemplo`'s argument is the fixed point, as the refused reads of 6 and -1 below show.
   LeRegistro(Exemplo(3).Registro());
   ASSERT_TRUE(amb.avisos.empty());
   const std::pair<const char*, const char*> dados[] = {
       {"EditGerSnom", " 50.0"},   {"EditGerVnom", " 13.800"},   {"EditGerReat", "0.20000"},
       {"EditT1Vnom2", "132.000"}, {"EditLinhaReat", "0.10000"}, {"EditT2Vnom2", " 13.800"},
       {"EditSbase", "100.0"}};
   for (const auto& [nome, texto] : dados)
      EXPECT_EQ(Texto(nome), texto) << nome;
   // The line's base voltage is given: both columns, read-only.
   EXPECT_EQ(Texto("EditULinhaVbase"), "138.000");
   EXPECT_EQ(Texto("EditCLinhaVbase"), "138.000");
   EXPECT_TRUE(Edit("EditULinhaVbase")->isReadOnly());
   // Base voltages of the other points are typed, and their computed column stays empty until
   // `Exibe` judges them.
   for (const char* p : {"Ger", "T1Pri", "T1Sec", "T2Pri", "T2Sec"}) {
      EXPECT_FALSE(Edit(std::string("EditU") + p + "Vbase")->isReadOnly()) << p;
      EXPECT_EQ(Texto(std::string("EditC") + p + "Vbase"), "") << p;
   }

   struct Resposta {
      const char* edit;
      const char* digitado;
      QRgb cor;
      const char* calculado;
   };
   // Worked number: the generator's 0.2 pu on 50 becomes 0.2 × 100 / 50 = 0.4 pu on Sbase 100, and
   // 13.8² / 100 = 1.9044 Ω turns that into 0.76176 Ω; "38" against 38.088 is about 0.23 % off, so
   // it is green, while an empty answer is red.
   const Resposta respostas[] = {
       {"EditUGerVbase", "13.8", kVerde, " 13.800"},
       {"EditUT1SecVbase", "132", kVermelho, "138.000"},  // the line's rating, not T1's
       {"EditUT2SecVbase", "13.8", kVerde, " 13.800"},
       {"EditUGerReatOhm", "0.76176", kVerde, " 0.76176"},
       {"EditUT1SecReatOhm", "23.232", kVerde, "23.23200"},
       {"EditULinhaReatOhm", "38", kVerde, "38.08800"},  // within 0.5 %
       {"EditUT2SecReatOhm", "", kVermelho, " 0.38088"},
       {"EditUGerReatPu", "0.4", kVerde, " 0.40000"},
       {"EditUT1PriReatPu", "0.08", kVermelho, " 0.12199"},  // its own per unit
       {"EditUT2PriReatPu", "0.2", kVerde, " 0.20000"},
   };
   // All answers are typed first, so one `Exibe` colours them all and fills every computed twin.
   for (const auto& r : respostas)
      Digita(r.edit, r.digitado);
   Exibe();
   for (const auto& r : respostas) {
      EXPECT_EQ(Cor(r.edit), r.cor) << r.edit;
      std::string calculo = r.edit;
      // Index 4 is the `U` of "EditU…"; swapping it for `C` names the computed twin.
      calculo[4] = 'C';
      EXPECT_EQ(Texto(calculo), r.calculado) << calculo;
   }
   // An empty answer is replaced by "---" once judged.
   EXPECT_EQ(Texto("EditUT2SecReatOhm"), "---");
   // The given row is judged but stays black.
   EXPECT_EQ(Cor("EditULinhaVbase"), kPreto);
   EXPECT_EQ(Texto("EditCLinhaVbase"), "138.000");
}

TEST_F(FormValoresBaseImpedancias, FixedPointOutsideTheNetworkIsRefusedAndTheScreenStays) {
   LeRegistro(Exemplo(2).Registro());
   Digita("EditUGerReatPu", "0.4");
   Exibe();
   // Screen and computed values are taken before the bad reads, so each refusal can be shown to
   // change nothing.
   const auto antes = Tela(form);
   const auto caso = form.PM_GetCaso().valorCalculado;
   // 6 is one past the last of the six points and -1 is below the first; each read must give
   // exactly one warning.
   for (int32_t ponto : {6, -1}) {
      amb.avisos.clear();
      LeRegistro(Exemplo(ponto).Registro(), "fora.dat");
      ASSERT_EQ(amb.avisos.size(), 1u);
      EXPECT_EQ(amb.avisos.back(), "Erro na leitura do caso de estudo.");
      EXPECT_EQ(Tela(form), antes) << ponto;
      EXPECT_EQ(form.PM_GetCaso().valorCalculado, caso);
   }
   // A zero rating is refused the same way.
   TCasoValoresBaseImpedancias zero = Exemplo(3);
   // A zero rating would be a divisor, so the whole record is refused the same way.
   zero.T2Snom = 0.0;
   VerificaRecusaNaJanela(zero.Registro(), "zero.dat", antes);
}

TEST_F(FormValoresBaseImpedancias, SavedCaseIsTheGoldenRecordAndReadsBackToTheSameScreen) {
   LeRegistro(Exemplo(3).Registro());
   const auto tela = Tela(form);
   // The saved file must be byte for byte the record that was read.
   EXPECT_EQ(Salva(), HexBytes(Exemplo(3).Registro().Bytes()));
   EXPECT_EQ(amb.avisos.back(), "O caso de estudo foi salvo corretamente.");
   // The first dialog proposed the case folder; the save, the read case's.
   EXPECT_EQ(amb.dialogosAbrir.at(0).pastaInicial, amb.dirBase + kPastaEstudosMod03 + "/VBZ");
   EXPECT_EQ(amb.dialogosSalvar.back().pastaInicial, amb.dirBase);
   // Resetting the case first makes the reread, not leftover state, restore the screen.
   form.GeraCasoInicial();
   Le(amb.Arquivo("salvo.dat"));
   EXPECT_EQ(Tela(form), tela);
   // A drawn case too.
   for (int n = 0; n < 5; ++n) {
      form.findChild<QToolButton*>("ToolButton3")->click();
      const auto sorteada = Tela(form);
      const std::string bytes = Salva("sorteado.dat");
      form.GeraCasoInicial();
      Le(amb.Arquivo("sorteado.dat"));
      EXPECT_EQ(Tela(form), sorteada) << n;
      EXPECT_EQ(Salva("de-novo.dat"), bytes);
   }
}

TEST_F(FormValoresBaseImpedancias, ARecordOfAnotherExerciseKeepsTheCase) {
   const auto valores = form.PM_GetCaso().valorCalculado;
   // An answer typed before the read; the test expects that this typed text does not survive,
   // while `valorCalculado` stays as it was.
   Digita("EditUGerVbase", "1");
   TRegistroCaso outro = Exemplo(3).Registro();
   // Overwrites the 32-bit word at byte 4 so that the record names another exercise, as the
   // refusal message confirms.
   outro.PutInt32(4, 4);
   LeRegistro(outro);
   EXPECT_EQ(amb.avisos.back(), "O arquivo selecionado não corresponde a este módulo/submódulo.");
   EXPECT_EQ(form.PM_GetCaso().valorCalculado, valores);
   EXPECT_NE(Texto("EditUGerVbase"), "1");
}

TEST_F(FormValoresBaseImpedancias, EveryDrawnValueIsShownWhole) {
   // Each of 300 drawn cases must show every value whole in its edit.
   VerificaCasosSorteados(form, 300);
}
