// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The twin sequence-component windows driven headless: their controls, the
// given groups of rows per case kind, the drop-down, the answer check, the
// phasor sets, study-case files and their placement on small screens.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "ExercicioTestApoio.h"
#include "Globais.h"
#include "Mod02Config.h"
#include "TFormCorrente.h"
#include "TFormTensao.h"
#include "TPosicaoJanela.h"
#include "VTFasores.h"

namespace {

// A short alias for the module's study folder.
const std::string& kPasta = kPastaEstudosMod02;
// Row names in the order of the case's modulo and angulo arrays. Each consecutive group of three,
// linha / 3, is the group a case kind of that number gives.
const char* const kLinhasV[] = {"Van", "Vbn", "Vcn", "Vab", "Vbc", "Vca",
                                "V0f", "V1f", "V2f", "V0L", "V1L", "V2L"};
const std::string kErroLeitura = "Erro na leitura do caso de estudo.";

// Builds an edit's object name, for example "Usuario", "Van", "Mod" gives "EditUsuarioVanMod".
std::string Nome(const char* coluna, const char* linha, const char* k) {
   return std::string("Edit") + coluna + linha + k;
}

class FormTensao : public TJanelaTeste<TFormTensao> {
protected:
   FormTensao() : TJanelaTeste<TFormTensao>(11, kPasta) {}
   // A case of the given kind with a fixed set of phasors.
   void DefineCaso(int tipo) {
      TCasoSimetricas& c = form.PM_GetCaso();
      c.grandezaFornecida = tipo;
      c.seqFase = 0;
      c.fasorFase = {std::complex<double>(1000, 0), std::complex<double>(-500, -866.025),
                     std::complex<double>(-400, 700)};
      // MontaCaso derives the case and rewrites every edit. The tests read the edits only after
      // it.
      form.MontaCaso();
   }
};

TEST_F(FormTensao, ControlsAndConstruction) {
   EXPECT_EQ(form.windowTitle().toStdString(),
             "Relações entre componentes de fase e componentes simétricas de tensões");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Componentes Simétricas");
   EXPECT_NE(form.findChild<QAction*>("ActionLerDeArquivo"), nullptr);
   EXPECT_NE(form.findChild<QAction*>("ActionSalvarEmArquivo"), nullptr);
   const char* botoes[][2] = {{"ToolButton1", "   Fechar"},
                              {"ToolButton3", "   Gerar Novo Caso"},
                              {"ToolButton4", "   Ler de Arquivo"},
                              {"ToolButton5", "   Salvar em Arquivo"},
                              {"ToolButton2", "   Exibir Resultados"}};
   for (auto& b : botoes)
      EXPECT_EQ(form.findChild<QToolButton*>(b[0])->text().toStdString(), b[1]) << b[0];
   EXPECT_EQ(form.PM_GetNumModulo(), 2);
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 1);
   EXPECT_EQ(form.PM_GetNumLinhas(), 12);
   EXPECT_EQ(form.PM_GetNumCelulas(), 24);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod02 + "/T");
   ASSERT_NE(form.PM_GetFormFasor(), nullptr);
   // Equal minimum and maximum sizes mean the window cannot be resized.
   EXPECT_EQ(form.minimumSize(), form.maximumSize());
   auto* popup = form.findChild<QMenu*>("PopupMenu");
   ASSERT_NE(popup, nullptr);
   const char* itens[] = {"Sorteia sequência de tensões de fase",
                          "Sorteia sequência de tensões de linha",
                          "Sorteia comp. simétricas das tensões de fase",
                          "Sorteia comp. simétricas das tensões de linha"};
   // Entry i carries i as its data and is named with i + 1. NewCaseFromTheList relies on the
   // second entry drawing kind 1.
   ASSERT_EQ(popup->actions().size(), 4);
   for (int i = 0; i < 4; ++i) {
      QAction* item = popup->actions()[i];
      EXPECT_EQ(item->text().toStdString(), itens[i]);
      EXPECT_EQ(item->objectName().toStdString(), "GerarNovoCasodeTeste" + std::to_string(i + 1));
      EXPECT_EQ(item->data().toInt(), i);
   }
}

// Each kind gives its group of three rows, and kinds 1 and 3 row 6 as zero.
// The given rows follow the drawn kind: the focus starts in the first answer
// left and Tab never stops on a given row.
TEST_F(FormTensao, FocusAndTabFollowEveryDrawnKind) {
   // Focus checks need the window shown with keyboard focus, so the test stops if that fails.
   ASSERT_TRUE(MostraComTeclado(form));
   for (int n = 0; n < 8; ++n) {
      form.GeraCasoInicial();
      VerificaFocoETab(form, "caso " + std::to_string(n));
   }
}

TEST_F(FormTensao, GivenRowsByKind) {
   for (int tipo = 0; tipo < 4; ++tipo) {
      DefineCaso(tipo);
      const TCasoSimetricas& c = form.PM_GetCaso();
      for (int linha = 0; linha < 12; ++linha) {
         // Worked out: kind 1 gives rows 3..5 plus row 6 (V0f), and kind 3 gives rows 9..11 plus
         // row 6. Kinds 0 and 2 give only their own group.
         const bool dada = linha / 3 == tipo || (linha == 6 && (tipo == 1 || tipo == 3));
         QLineEdit* mod = Edit(Nome("Usuario", kLinhasV[linha], "Mod"));
         QLineEdit* fas = Edit(Nome("Usuario", kLinhasV[linha], "Fas"));
         EXPECT_EQ(mod->isReadOnly(), dada) << tipo << " " << linha;
         EXPECT_EQ(form.PM_GetLinhaFornecida(linha), dada) << tipo << " " << linha;
         if (!dada) {
            // Rows that are not given start with empty answers.
            EXPECT_TRUE(mod->text().isEmpty());
            continue;
         }
         // For kinds 1 and 3, row 6 is expected to show zero whatever the case holds there.
         const double m = linha == 6 && tipo % 2 == 1 ? 0.0 : c.modulo[linha];
         const double a = linha == 6 && tipo % 2 == 1 ? 0.0 : c.angulo[linha];
         EXPECT_EQ(mod->text().toStdString(), DoubleToStr("%10.3f", m)) << tipo << " " << linha;
         EXPECT_EQ(fas->text().toStdString(), DoubleToStr("%7.2f", a)) << tipo << " " << linha;
         // A given row's computed column shows the same text as its answer column.
         EXPECT_EQ(Texto(Nome("Calculo", kLinhasV[linha], "Mod")), mod->text().toStdString());
      }
   }
   DefineCaso(1);
   EXPECT_EQ(Texto("EditUsuarioV0fMod"), "     0.000");
   EXPECT_EQ(Texto("EditUsuarioV0fFas"), "   0.00");
}

// Typing every computed value makes every answer row green; given rows stay
// black; a wrong magnitude is red; angles are judged folded.
TEST_F(FormTensao, RightAndWrongAnswers) {
   // Kind 2 gives rows 6..8, so the other nine rows are answered.
   DefineCaso(2);
   const TCasoSimetricas& c = form.PM_GetCaso();
   for (int linha = 0; linha < 12; ++linha) {
      if (form.PM_GetLinhaFornecida(linha))
         continue;
      Edit(Nome("Usuario", kLinhasV[linha], "Mod"))
          ->setText(QString::number(c.modulo[linha], 'f', 3));
      Edit(Nome("Usuario", kLinhasV[linha], "Fas"))
          ->setText(QString::number(c.angulo[linha] + 360.0, 'f', 2));
   }
   // Vbc's magnitude is typed 1% too high, which the check must judge wrong.
   Edit("EditUsuarioVbcMod")->setText(QString::number(c.modulo[4] * 1.01, 'f', 3));
   Exibe();
   for (int linha = 0; linha < 12; ++linha) {
      for (const char* k : {"Mod", "Fas"}) {
         const std::string nome = Nome("Usuario", kLinhasV[linha], k);
         // Given rows are never judged, so they stay black.
         QRgb esperado = form.PM_GetLinhaFornecida(linha) ? kPreto : kVerde;
         if (nome == "EditUsuarioVbcMod")
            esperado = kVermelho;
         EXPECT_EQ(Cor(nome), esperado) << nome;
         EXPECT_FALSE(Texto(Nome("Calculo", kLinhasV[linha], k)).empty());
      }
   }
   // Vab + Vbc + Vca is zero for any three phase voltages, so the line zero-sequence component
   // always comes out as zero.
   EXPECT_EQ(Texto("EditCalculoV0LMod"), "     0.000");
   EXPECT_EQ(Texto("EditCalculoV0LFas"), "   0.00");
}

TEST_F(FormTensao, PhasorsOfFourSets) {
   DefineCaso(0);
   Exibe();
   EXPECT_TRUE(form.PM_GetFormFasor()->isVisible());
   ASSERT_EQ(amb.fasores->PM_GetNumConjuntos(), 4);
   const int grupos[] = {0, 1, 2, 6};
   const char* titulos[] = {"Tensões de fase", "Tensões de linha",
                            "Tensões de fase - Comp. Simétricas",
                            "Tensões de linha - Comp. Simétricas"};
   const TCasoSimetricas& c = form.PM_GetCaso();
   // The four sets must match the case's own phasors in this order: phase, line, phase components,
   // line components.
   const std::array<std::complex<double>, 3>* fasores[] = {&c.fasorFase, &c.fasorLinha, &c.simFase,
                                                           &c.simLinha};
   for (int i = 0; i < 4; ++i) {
      const ConjuntoFasores* k = amb.fasores->PM_GetConjunto(i);
      EXPECT_EQ(k->grupo, grupos[i]);
      EXPECT_EQ(k->titulo, titulos[i]);
      EXPECT_EQ(k->unidade, "V");
      EXPECT_EQ(k->escala, 0.0);
      for (int f = 0; f < 3; ++f)
         EXPECT_EQ(k->fasor[f], (*fasores[i])[f]);
   }
   // A new case hides the phasor window.
   form.GeraCasoInicial(false);
   EXPECT_FALSE(form.PM_GetFormFasor()->isVisible());
   EXPECT_EQ(form.PM_GetCaso().grandezaFornecida, 0);
}

// The button's face does nothing; a pick from its list draws that kind and
// leaves no entry checked.
TEST_F(FormTensao, NewCaseFromTheList) {
   DefineCaso(0);
   const auto antes = form.PM_GetCaso().fasorFase;
   // Clicking the button's face leaves the phasors untouched. Only its list draws a new case.
   form.findChild<QToolButton*>("ToolButton3")->click();
   EXPECT_EQ(form.PM_GetCaso().fasorFase, antes);
   auto* popup = form.findChild<QMenu*>("PopupMenu");
   QAction* linha = popup->findChild<QAction*>("GerarNovoCasodeTeste2");
   ASSERT_NE(linha, nullptr);
   linha->trigger();
   EXPECT_EQ(form.PM_GetCaso().grandezaFornecida, 1);
   EXPECT_NE(form.PM_GetCaso().fasorFase, antes);
   for (QAction* item : popup->actions())
      EXPECT_FALSE(item->isChecked());
   // Kind 1 makes the three line rows and V0f read-only, and V0f shows zero.
   for (const char* l : {"Vab", "Vbc", "Vca", "V0f"})
      EXPECT_TRUE(Edit(Nome("Usuario", l, "Mod"))->isReadOnly()) << l;
   EXPECT_EQ(Texto("EditUsuarioV0fMod"), "     0.000");
}

TEST_F(FormTensao, SavesAndReadsTheSameCase) {
   DefineCaso(1);
   const auto antes = Tela(form);
   const std::string path = amb.Arquivo("tensao.dat");
   amb.respostaDialogo = path;
   form.ActionSalvaCasoExecute();
   EXPECT_EQ(amb.avisos, std::vector<std::string>{"O caso de estudo foi salvo corretamente."});
   ASSERT_EQ(amb.dialogosSalvar.size(), 1u);
   EXPECT_EQ(amb.dialogosSalvar[0].pastaInicial, amb.dirBase + kPastaEstudosMod02 + "/T");
   // Kind 1 saves the recomputed third phasor, -(first + second).
   EXPECT_EQ(HexArquivo(path),
             "020000000100000001000000000000000000000000408f400000000000000000"
             "0000000000407fc03333333333108bc00000000000407fc03333333333108b40");
   // The window saves the case's own record.
   EXPECT_EQ(HexArquivo(path), HexBytes(form.PM_GetCaso().Registro().Bytes()));
   // A fresh draw replaces the case before the file is read back.
   form.GeraCasoInicial(true);
   Le(path);
   EXPECT_EQ(Tela(form), antes);
   // Still one notice: the successful read added none.
   EXPECT_EQ(amb.avisos.size(), 1u);
}

// Refused records leave the case and the screen, typed answers included.
TEST_F(FormTensao, RefusedReadsKeepTheScreen) {
   // One refused record: its case kind, the real parts of the first two phasors, and how many
   // bytes are written.
   struct Caso {
      const char* nome;
      int32_t tipo;
      double real0, real1;  // of the first and second phasors
      size_t tamanho;
   };
   const Caso casos[] = {
       {"tipo 4", 4, 1000.0, -500.0, 64},
       // Three times this kind wraps around to 2: the kind itself is tested.
       {"tipo 3x estoura", 1431655766, 1000.0, -500.0, 64},
       {"nan", 0, std::nan(""), -500.0, 64},
       // Finite phasors whose difference VAB is not.
       {"estouro", 0, 1.7e308, -1.7e308, 64},
       {"curto", 0, 1000.0, -500.0, 63},
   };
   for (const Caso& c : casos) {
      DefineCaso(2);
      Edit("EditUsuarioVanMod")->setText("123");
      const auto antes = Tela(form);
      // The header holds module 2, exercise 1, the kind and seqFase 0, followed by three complex
      // phasors from byte 16.
      TRegistroCaso r(64);
      r.PutInt32(0, 2);
      r.PutInt32(4, 1);
      r.PutInt32(8, c.tipo);
      r.PutInt32(12, 0);
      const double valores[] = {c.real0, 0.0, c.real1, -866.0, -500.0, 866.0};
      for (size_t i = 0; i < 6; ++i)
         r.PutDouble(16 + 8 * i, valores[i]);
      const std::string path = amb.Arquivo("recusado.dat");
      // Only the "curto" case cuts the record, to one byte short of 64.
      GravaHex(path, HexBytes(r.Bytes().substr(0, c.tamanho)));
      // Notices are cleared so that each read must add exactly one error.
      amb.avisos.clear();
      Le(path);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{kErroLeitura}) << c.nome;
      EXPECT_EQ(Tela(form), antes) << c.nome;
      // The kind from DefineCaso(2) survives every refused read.
      EXPECT_EQ(form.PM_GetCaso().grandezaFornecida, 2) << c.nome;
   }
}

// "   Fechar" and the close box hide the window and its phasor window; the
// case stays.
TEST_F(FormTensao, FecharHidesBoth) {
   DefineCaso(0);
   // The first pass clicks "   Fechar" and the second uses the close box. Each pass shows the
   // window and its phasors again first.
   for (bool caixa : {false, true}) {
      form.show();
      Exibe();
      ASSERT_TRUE(form.PM_GetFormFasor()->isVisible());
      if (caixa)
         form.close();
      else
         form.findChild<QToolButton*>("ToolButton1")->click();
      EXPECT_FALSE(form.isVisible()) << caixa;
      EXPECT_FALSE(form.PM_GetFormFasor()->isVisible()) << caixa;
      EXPECT_EQ(form.PM_GetCaso().fasorFase[0], std::complex<double>(1000, 0));
   }
}

// The current twin: its own texts, groups, folder and delta relations.
TEST(FormCorrente, TextsGroupsAndRoundTrip) {
   // Built directly without the fixture, in the same study folder.
   TAmbienteExercicio amb;
   TFormCorrente form(nullptr, amb.apl, kPasta, nullptr);
   EXPECT_EQ(form.windowTitle().toStdString(),
             "Relações entre componentes de fase e componentes simétricas de correntes");
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 2);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod02 + "/C");
   auto* popup = form.findChild<QMenu*>("PopupMenu");
   ASSERT_NE(popup, nullptr);
   EXPECT_EQ(popup->actions()[3]->text().toStdString(),
             "Sorteia comp. simétricas das correntes de linha");
   TCasoSimetricas& c = form.PM_GetCaso();
   c.grandezaFornecida = 2;
   c.seqFase = 1;
   c.fasorFase = {std::complex<double>(100, 0), std::complex<double>(0, -100),
                  std::complex<double>(-50.5, 25.25)};
   form.MontaCaso();
   const auto antes = Tela(form);
   // Current magnitudes use eight characters, against ten for voltages.
   EXPECT_EQ(form.findChild<QLineEdit*>("EditUsuarioI1fMod")->text().toStdString(),
             DoubleToStr("%8.3f", c.modulo[7]));
   ExibeResultados(form);
   // IA = IAB - ICA = 150.5 - j25.25.
   EXPECT_EQ(form.findChild<QLineEdit*>("EditCalculoIaMod")->text().toStdString(), " 152.603");
   ASSERT_EQ(amb.fasores->PM_GetNumConjuntos(), 4);
   const int grupos[] = {10, 11, 12, 16};
   for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(amb.fasores->PM_GetConjunto(i)->grupo, grupos[i]);
      EXPECT_EQ(amb.fasores->PM_GetConjunto(i)->unidade, "A");
   }
   EXPECT_EQ(amb.fasores->PM_GetConjunto(3)->titulo, "Correntes de linha - Comp. Simétricas");

   const std::string path = amb.Arquivo("corrente.dat");
   amb.respostaDialogo = path;
   form.ActionSalvaCasoExecute();
   EXPECT_EQ(HexArquivo(path),
             "0200000002000000020000000100000000000000000059400000000000000000"
             "000000000000000000000000000059c000000000004049c00000000000403940");
   // The window saves the case's own record.
   EXPECT_EQ(HexArquivo(path), HexBytes(form.PM_GetCaso().Registro().Bytes()));
   // The dialog reply still holds the same path, so the read action loads the file just saved.
   form.GeraCasoInicial(true);
   form.ActionLeCasoExecute();
   EXPECT_EQ(Tela(form), antes);
   // A voltage record is another exercise's.
   amb.avisos.clear();
   // A header of module 2 and exercise 1, followed by 56 zero bytes.
   GravaHex(path, "0200000001000000" + std::string(112, '0'));
   form.ActionLeCasoExecute();
   EXPECT_EQ(amb.avisos, std::vector<std::string>{
                             "O arquivo selecionado não corresponde a este módulo/submódulo."});
}

}  // namespace
