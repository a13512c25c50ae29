// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormBdadolt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "ArranjosDanificados.h"
#include "ArranjosTestApoio.h"
#include "BDado.h"
#include "TFormEdtArranjo.h"
#include "TFormMod05.h"
#include "TPosicaoJanela.h"

namespace mod05_teste {
namespace {

class FormBdadolt : public AmbienteArranjos {
protected:
   // Resets the window before the base teardown runs, so the window, built with apl.get(), is
   // destroyed before the environment's own teardown.
   void TearDown() override {
      form.reset();
      AmbienteArranjos::TearDown();
   }
   // Builds a fresh window with no parent and shows it; each call replaces any window an earlier
   // pass of a loop left behind.
   void Abre() {
      form = std::make_unique<TFormBdadolt>(nullptr, apl.get(), nullptr);
      form->show();
   }
   QTreeWidget* LView() { return form->findChild<QTreeWidget*>("LView"); }
   QTableWidget* SGrid() { return form->findChild<QTableWidget*>("SGrid"); }
   std::string Titulo() {
      return form->findChild<QGroupBox*>("GBoxImpedancia")->title().toStdString();
   }
   // Returns the texts of row r column by column; a row index past the end gives a null item and
   // so an empty vector rather than a crash.
   std::vector<std::string> Linha(int r) {
      std::vector<std::string> textos;
      QTreeWidgetItem* item = LView()->topLevelItem(r);
      for (int c = 0; item && c < item->columnCount(); ++c)
         textos.push_back(item->text(c).toStdString());
      return textos;
   }
   // Collects only column 0 of each row, which is the "Tipo de Rede" name, so tests can compare
   // the visible order with Nomes().
   std::vector<std::string> Linhas() {
      std::vector<std::string> nomes;
      for (int r = 0; r < LView()->topLevelItemCount(); ++r)
         nomes.push_back(LView()->topLevelItem(r)->text(0).toStdString());
      return nomes;
   }
   // The student's click on a row.
   void Seleciona(int r) { LView()->setCurrentItem(LView()->topLevelItem(r)); }
   // Gives -1 when nothing is selected, which is what the tests without selection check for;
   // otherwise it gives the row of the first selected item.
   int Selecionada() {
      const auto itens = LView()->selectedItems();
      return itens.isEmpty() ? -1 : LView()->indexOfTopLevelItem(itens.first());
   }
   // Dereferences the cell item without a check, so it is only used on cells that the window
   // always fills, including the header row and column.
   std::string Grade(int r, int c) { return SGrid()->item(r, c)->text().toStdString(); }
   // The editor that the next insertion or edit opens: fills it and leaves
   // it with "Confirmar", "Cancelar" or the close box.
   enum class Saida { Confirmar, Cancelar, FecharJanela };
   // Registers the handler before the action that opens the editor; the handler runs inside the
   // editor's modal display, so any checks it records are made while the editor is still on
   // screen.
   void NoEditor(Saida saida, std::function<void(TFormEdtArranjo*)> preenche = {}) {
      AoAbrirModal<TFormEdtArranjo>([this, saida, preenche](TFormEdtArranjo* editor) {
         editorAberto = true;
         // Checked against null because the handler can outlive form; the field starts true, so a
         // false here shows that the database window was hidden while the editor was open.
         bancoVisivelNaEdicao = form && form->isVisible();
         if (preenche)
            preenche(editor);
         if (saida == Saida::Confirmar)
            editor->ActionConfirmaExecute();
         else if (saida == Saida::Cancelar)
            editor->ActionCancelaExecute();
         else
            editor->close();
         // A refused confirmation leaves it open: it goes with "Cancelar".
         if (editor->isVisible())
            editor->ActionCancelaExecute();
      });
   }
   static void Digita(TFormEdtArranjo* editor, const char* nome, const char* texto) {
      editor->findChild<QLineEdit*>(nome)->setText(QString::fromUtf8(texto));
   }
   // A full valid new arrangement.
   static void PreencheNovo(TFormEdtArranjo* editor) {
      Digita(editor, "EditTipoRede", "Nova");
      Digita(editor, "EditClasseTensao", "34,5 kV");
      Digita(editor, "EditTipoCondutor", "CA Tulip");
      Digita(editor, "EditBitola", "336,4 MCM");
      Digita(editor, "EditConfiguracao", "Cruzeta");
      // Fills the 3 by 6 grid with 0.5 + row + column/10. For example, row 2, column 5 (the X of
      // the "Fase C" pair) gets 0.5 + 2 + 0.5 = 3.0.
      for (int i = 0; i < 3; ++i)
         for (int c = 0; c < 6; ++c)
            editor->Celula(i, c)->setText(QString::number(0.5 + i + c / 10.0));
   }
   // Closing as the close box does; true when the window went away.
   bool Fecha() {
      // A close that a "Cancelar" answer refuses leaves the window visible, so the result tells
      // the tests whether the close question let it go.
      form->close();
      return !form->isVisible();
   }

   std::unique_ptr<TFormBdadolt> form;
   // Set only by the NoEditor handler; the tests read it to prove that the action really reached
   // the editor.
   bool editorAberto = false;
   bool bancoVisivelNaEdicao = true;
};

// Novo's defaults fill the first row, and its second argument sets "Transposição", shown as "Sim"
// or "Não" and centred.
TEST_F(FormBdadolt, ListsTheArrangementsInTheirColumns) {
   Novo("LT 138 kV");
   Novo("AB'C", true);
   Abre();
   EXPECT_EQ(form->windowTitle().toStdString(),
             "Base de Dados de Linhas de Alta, Média e Baixa Tensão");
   EXPECT_EQ(form->findChild<QGroupBox*>("GBoxArranjos")->title().toStdString(),
             "Arranjos cadastrados");
   QTreeWidgetItem* cabecalho = LView()->headerItem();
   const char* colunas[] = {"Tipo de Rede", "Classe de Tensão", "Tipo  de Condutor",
                            "Bitola",       "Configuração",     "Transposição"};
   // These are minimum widths: columns may be wider to fit their texts, but never narrower.
   const int larguras[] = {80, 100, 110, 75, 90, 80};
   ASSERT_EQ(cabecalho->columnCount(), 6);
   for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(cabecalho->text(c).toStdString(), colunas[c]);
      EXPECT_GE(LView()->columnWidth(c), larguras[c]) << c;
   }
   EXPECT_EQ(Linha(0), (std::vector<std::string>{"LT 138 kV", "13,8 kV", "CAA Linnet", "336,4 MCM",
                                                 "Cruzeta LT 138 kV", "Não"}));
   EXPECT_EQ(Linha(1).back(), "Sim");
   EXPECT_EQ(LView()->topLevelItem(0)->textAlignment(5), Qt::AlignCenter);
   // Opening the window selects the first row, and ArranjoSelecionado() returns that same object
   // from the list.
   EXPECT_EQ(Selecionada(), 0);
   EXPECT_EQ(form->ArranjoSelecionado(), Lista()[0]);

   const auto acoes = form->findChild<QToolBar*>("ToolBar1")->actions();
   const char* textos[][2] = {{"Fechar", "Finalizar edição de arranjos"},
                              {"Salvar", "Atualizar Base de Dados"},
                              {"Inserir", "Inserir Arranjo novo"},
                              {"Editar", "Editar Arranjo selecionado"},
                              {"Excluir", "Excluir Arranjo selecionado"}};
   ASSERT_EQ(acoes.size(), 5);
   for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(acoes[k]->text().toStdString(), textos[k][0]);
      // The hint, then the action's key.
      EXPECT_TRUE(acoes[k]->toolTip().startsWith(QString::fromUtf8(textos[k][1]) + " ("))
          << acoes[k]->toolTip().toStdString();
   }
}

// The grid is 4 by 4: row 0 and column 0 hold the "Fase" headers, and cell (i, j) holds "r, x"
// with eight decimals. For example, (1, 1) reads "0.10000000, -0.10100000" for the first
// arrangement.
TEST_F(FormBdadolt, GridShowsTheSelectedMatrix) {
   Novo("A");
   Novo("AB'C", false, 2.0);
   Abre();
   EXPECT_EQ(SGrid()->rowCount(), 4);
   EXPECT_EQ(SGrid()->columnCount(), 4);
   // It takes the focus for the arrow keys, but no input.
   EXPECT_EQ(SGrid()->editTriggers(), QAbstractItemView::NoEditTriggers);
   EXPECT_EQ(Grade(0, 0), "");
   for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(Grade(0, k), std::string("Fase ") + char('A' + k - 1));
      EXPECT_EQ(Grade(k, 0), std::string("Fase ") + char('A' + k - 1));
   }
   // Header cells get their own background; (0, 2) is the "Fase B" column header.
   EXPECT_EQ(SGrid()->item(0, 2)->background().color(), QColor(166, 202, 240));
   EXPECT_EQ(Titulo(), "Arranjo 'A' : Matriz de Impedâncias(r + jx) [ohm/km]");
   EXPECT_EQ(Grade(1, 1), "0.10000000, -0.10100000");
   EXPECT_EQ(Grade(3, 2), "0.17000000, -0.10800000");

   Seleciona(1);
   // A single quote inside the name is doubled within the quoted caption, so AB'C shows as
   // 'AB''C'.
   EXPECT_EQ(Titulo(), "Arranjo 'AB''C' : Matriz de Impedâncias(r + jx) [ohm/km]");
   EXPECT_EQ(Grade(2, 3), "2.05000000, -2.00600000");
   // Every cell's text fits whole.
   for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
         EXPECT_LE(SGrid()->fontMetrics().horizontalAdvance(SGrid()->item(r, c)->text()),
                   SGrid()->columnWidth(c))
             << r << "," << c;
}

TEST_F(FormBdadolt, CaptionWithAmpersandShowsWhole) {
   Novo("P&D");
   Abre();
   // The ampersand is doubled in the caption text so that Qt's mnemonic handling shows "P&D" whole
   // instead of underlining the D.
   EXPECT_EQ(Titulo(), "Arranjo 'P&&D' : Matriz de Impedâncias(r + jx) [ohm/km]");
}

// An empty list, and a list with its selection taken away: nothing to edit
// or delete, and closing asks nothing.
TEST_F(FormBdadolt, WithoutSelectionEditAndDeleteWarn) {
   // Two passes share one check: an empty list, and a one-row list whose selection is cleared. The
   // list is emptied at the start of each pass, so the first pass leaves nothing behind.
   for (const bool comArranjos : {false, true}) {
      SCOPED_TRACE(comArranjos);
      LimpaTList(arranjos->PM_GetLista());
      if (comArranjos)
         Novo("A");
      Abre();
      if (comArranjos) {
         LView()->clearSelection();
      } else {
         EXPECT_EQ(LView()->topLevelItemCount(), 0);
         EXPECT_EQ(Titulo(), "<ARRANJO>: Matriz de Impedâncias");
         EXPECT_EQ(Grade(0, 1), "Fase A");
         EXPECT_EQ(Grade(1, 1), "");
      }
      EXPECT_EQ(Selecionada(), -1);
      // Only the warnings from edit and delete are counted: one kSemSelecao for each action, and
      // neither of them opens a question.
      avisos.clear();
      form->ActionEditaExecute();
      form->ActionExcluiExecute();
      EXPECT_EQ(avisos, (std::vector<std::string>{kSemSelecao, kSemSelecao}));
      // Nothing changed, so closing through the toolbar action hides the window without asking
      // anything.
      form->findChild<QAction*>("ActionClose")->trigger();
      EXPECT_FALSE(form->isVisible());
      EXPECT_TRUE(perguntas.empty());
   }
}

TEST_F(FormBdadolt, EditLeftWithCancelCountsAsAnEdit) {
   Novo("A");
   Novo("B");
   Abre();
   // Selects row 1 so the test can show that, after the edit, the selection is back on row 0 and
   // not on the edited row.
   Seleciona(1);
   NoEditor(Saida::Cancelar, [](TFormEdtArranjo* e) { Digita(e, "EditTipoRede", "mudado"); });
   form->ActionEditaExecute();
   EXPECT_TRUE(editorAberto);
   EXPECT_EQ(Nomes(), (std::vector<std::string>{"A", "B"}));
   // The edit counter goes up even though the editor was left with "Cancelar", which is why the
   // later close asks the kAtualizar question.
   EXPECT_EQ(form->PM_GetCadastro().PM_GetNumEdicoes(), 1);
   EXPECT_EQ(Selecionada(), 0);

   // The next question gets "não", so the window closes without saving.
   respostas = {IDNO};
   EXPECT_TRUE(Fecha());
   ASSERT_EQ(perguntas.size(), 1u);
   EXPECT_EQ(perguntas[0].pergunta, kAtualizar);
}

TEST_F(FormBdadolt, ConfirmedEditShowsTheEditedArrangement) {
   Novo("A");
   Abre();
   NoEditor(Saida::Confirmar, [](TFormEdtArranjo* e) {
      Digita(e, "EditTipoRede", "A editado");
      e->findChild<QCheckBox*>("CheckBoxTransposicao")->setChecked(true);
   });
   // A double click on a row edits it.
   emit LView()->itemDoubleClicked(LView()->topLevelItem(0), 0);
   EXPECT_TRUE(editorAberto);
   EXPECT_EQ(Linha(0).front(), "A editado");
   EXPECT_EQ(Linha(0).back(), "Sim");
   EXPECT_EQ(Titulo(), "Arranjo 'A editado' : Matriz de Impedâncias(r + jx) [ohm/km]");
}

// A refused confirmation followed by "Cancelar" leaves the arrangement
// exactly as it was.
TEST_F(FormBdadolt, RefusedEditLeavesTheArrangementAsItWas) {
   VTArranjo* a = Novo("A");
   Abre();
   NoEditor(Saida::Confirmar, [](TFormEdtArranjo* e) {
      Digita(e, "EditTipoRede", "meio mudado");
      e->Celula(0, 0)->setText("9");
      e->Celula(2, 4)->setText("nove");
   });
   // The valid "9" in cell (0, 0) is not written either: a single bad cell, here R(Fase C, Fase C)
   // at cell (2, 4), refuses the whole edit.
   form->ActionEditaExecute();
   EXPECT_EQ(avisos, std::vector<std::string>{"Valor inválido: resistência R(Fase C, Fase C)"});
   EXPECT_EQ(a->TipoRede, "A");
   EXPECT_DOUBLE_EQ(a->R[0][0], 0.1);
   EXPECT_DOUBLE_EQ(a->R[2][2], 0.18);
}

TEST_F(FormBdadolt, ConfirmedInsertionJoinsTheList) {
   Novo("A");
   Abre();
   // X[2][2] comes from cell (2, 5) of PreencheNovo: 0.5 + 2 + 0.5 = 3.0.
   NoEditor(Saida::Confirmar, PreencheNovo);
   form->ActionInsereExecute();
   EXPECT_TRUE(avisos.empty());
   EXPECT_EQ(Linhas(), (std::vector<std::string>{"A", "Nova"}));
   EXPECT_EQ(form->PM_GetCadastro().PM_GetNumInsercoes(), 1);
   EXPECT_DOUBLE_EQ(Lista()[1]->X[2][2], 2.5 + 0.5);
}

// A new arrangement left without confirming goes away again: the list, the
// rows and the counters are as before, and closing asks nothing.
TEST_F(FormBdadolt, UnconfirmedInsertionLeavesTheListAsItWas) {
   // Runs through each way of leaving the editor. The Confirmar pass confirms an empty new
   // arrangement, which produces one warning, and NoEditor then cancels it.
   for (const Saida saida : {Saida::Cancelar, Saida::FecharJanela, Saida::Confirmar}) {
      LimpaTList(arranjos->PM_GetLista());
      Novo("A");
      Novo("B");
      Abre();
      avisos.clear();
      // Confirming an empty new arrangement is refused; it is then cancelled.
      NoEditor(saida);
      form->ActionInsereExecute();
      EXPECT_TRUE(editorAberto);
      EXPECT_EQ(avisos.size(), saida == Saida::Confirmar ? 1u : 0u);
      EXPECT_EQ(Nomes(), (std::vector<std::string>{"A", "B"}));
      EXPECT_EQ(Linhas(), (std::vector<std::string>{"A", "B"}));
      // After an unconfirmed insertion no change is recorded, which is why the close that follows
      // asks nothing.
      EXPECT_FALSE(form->PM_GetCadastro().HaAlteracoes());
      EXPECT_TRUE(Fecha());
      EXPECT_TRUE(perguntas.empty());
   }
}

TEST_F(FormBdadolt, DeletingTheSelectedRowSelectsTheFirstLeft) {
   Novo("A");
   Novo("AB'C");
   Novo("C");
   Abre();
   Seleciona(1);
   // The first deletion is answered "não", so the row and the selection on row 1 stay. The
   // question quotes the name with its quote doubled.
   respostas = {IDNO};
   form->ActionExcluiExecute();
   EXPECT_EQ(Linhas(), (std::vector<std::string>{"A", "AB'C", "C"}));
   EXPECT_EQ(Selecionada(), 1);
   EXPECT_EQ(perguntas.back().afirmacao, "O arranjo 'AB''C' será excluído.");

   respostas = {IDYES};
   form->ActionExcluiExecute();
   EXPECT_EQ(Linhas(), (std::vector<std::string>{"A", "C"}));
   EXPECT_EQ(Nomes(), (std::vector<std::string>{"A", "C"}));
   // Once the selected row is removed, the selection moves to row 0, the first row left, and the
   // caption follows it.
   EXPECT_EQ(Selecionada(), 0);
   EXPECT_EQ(Titulo(), "Arranjo 'A' : Matriz de Impedâncias(r + jx) [ohm/km]");
   EXPECT_EQ(form->PM_GetCadastro().PM_GetNumExclusoes(), 1);
}

// Deleting the only arrangement brings back the empty-list state: the "<ARRANJO>" caption and the
// header cells with no values.
TEST_F(FormBdadolt, DeletingTheLastLeavesOnlyTheHeaders) {
   Novo("A");
   Abre();
   respostas = {IDYES};
   form->ActionExcluiExecute();
   EXPECT_EQ(LView()->topLevelItemCount(), 0);
   EXPECT_EQ(Titulo(), "<ARRANJO>: Matriz de Impedâncias");
   EXPECT_EQ(Grade(1, 1), "");
   EXPECT_EQ(Grade(1, 0), "Fase A");
}

// The close question's answers, a save that cannot write included.
TEST_F(FormBdadolt, ClosingWithChangesAsks) {
   // Each case pairs an answer to the close question with whether the "Dat" folder can be written,
   // the expected outcome, and the warnings expected.
   const struct {
      const char* nome;
      int resposta;
      bool podeGravar;
      bool fecha;
      std::vector<std::string> avisos;
   } casos[] = {
       {"cancelar", IDCANCEL, true, false, {}},
       {"não", IDNO, true, true, {}},
       {"sim", IDYES, true, true, {kGravados}},
       {"sim sem poder gravar", IDYES, false, false, {kSemPasta, kErroGravacao}},
   };
   for (const auto& caso : casos) {
      SCOPED_TRACE(caso.nome);
      // Recreates the "Dat" folder on every pass, because the pass without write access removes
      // it.
      ForceDirectories(pasta.Arquivo("Dat"));
      if (!caso.podeGravar)
         TiraPastaDat();
      LimpaTList(arranjos->PM_GetLista());
      Novo("A");
      Abre();
      // An edit left with "Cancelar" still counts as a change, so each close below asks
      // kAlteracoes.
      NoEditor(Saida::Cancelar);
      form->ActionEditaExecute();
      avisos.clear();
      perguntas.clear();
      respostas = {caso.resposta};
      EXPECT_EQ(Fecha(), caso.fecha);
      ASSERT_EQ(perguntas.size(), 1u);
      EXPECT_EQ(perguntas[0].afirmacao, kAlteracoes);
      // With "sim" but no folder to write to, the save warns twice and the window stays open; the
      // loop then closes it with "não".
      EXPECT_EQ(avisos, caso.avisos);
      if (!caso.fecha) {
         // Asked again, and this time let go.
         respostas = {IDNO};
         EXPECT_TRUE(Fecha());
      }
   }
}

TEST_F(FormBdadolt, SaveWritesTheFileTheProgramReads) {
   Novo("A");
   Abre();
   NoEditor(Saida::Confirmar, PreencheNovo);
   form->ActionInsereExecute();
   // After the insertion the save writes the file, and the close that follows asks nothing.
   form->ActionSalvaExecute();
   EXPECT_EQ(avisos, std::vector<std::string>{kGravados});
   EXPECT_TRUE(Fecha());
   EXPECT_TRUE(perguntas.empty());

   // The list is emptied and a new VTBDado reads the file, so the names come from disk and not
   // from memory.
   LimpaTList(arranjos->PM_GetLista());
   const std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl.get()));
   ASSERT_TRUE(bdado->LeArranjos());
   EXPECT_EQ(Nomes(), (std::vector<std::string>{"A", "Nova"}));
   EXPECT_EQ(Lista()[1]->Configuracao, "Cruzeta");
}

// "Salvar" over a database that was not read whole asks first; on no the
// file stays and the window can still be left, on yes the old bytes are in
// the copy.
TEST_F(FormBdadolt, SaveOverADamagedFileAsksFirst) {
   const std::string bytes = arranjos_teste::ArquivoArranjos(arranjos_teste::QuintaCom(6, "abc"));
   pasta.Grava("Dat/Arranjo.csv", bytes);
   {
      // Mutes warnings for this block only, so the failed read adds nothing to avisos; the read
      // still leaves 8 rows loaded.
      TTroca calado(DefineAviso, [](const std::string&) {});
      ASSERT_FALSE(std::unique_ptr<VTBDado>(DLL_NewObjBDado(apl.get()))->LeArranjos());
   }
   Abre();
   ASSERT_EQ(Linhas().size(), 8u);
   respostas = {IDYES};
   // A deletion makes a change to save. perguntas is then cleared so that only the save's question
   // is counted.
   form->ActionExcluiExecute();
   perguntas.clear();

   respostas = {IDNO};
   form->findChild<QAction*>("ActionSalva")->trigger();
   ASSERT_EQ(perguntas.size(), 1u);
   EXPECT_NE(perguntas[0].afirmacao.find("linha 6: o valor \"abc\" da coluna R11"),
             std::string::npos);
   // On "não" the file keeps its old bytes and no warning is shown.
   EXPECT_EQ(Arquivo(), bytes);
   EXPECT_TRUE(avisos.empty());

   respostas = {IDYES};
   form->findChild<QAction*>("ActionSalva")->trigger();
   EXPECT_EQ(avisos, std::vector<std::string>{kGravados});
   // On "sim" the old bytes go into "Arranjo-danificado.csv" before the new file is written with
   // the 7 remaining rows.
   EXPECT_EQ(pasta.Le("Dat/Arranjo-danificado.csv"), bytes);
   EXPECT_EQ(Linhas().size(), 7u);
   perguntas.clear();
   EXPECT_TRUE(Fecha());
   EXPECT_TRUE(perguntas.empty());
}

// Another instance saved a deletion since this one read the file; "Salvar"
// here and "Recarregar": the list shows the file's arrangements, the first
// one selected, and closing asks nothing.
TEST_F(FormBdadolt, ReloadShowsTheOtherInstancesVersion) {
   // Both instances read the same file. The other instance deletes the first arrangement and
   // saves, so the file on disk no longer matches what this window read.
   pasta.Grava("Dat/Arranjo.csv", arranjos_teste::ArquivoArranjos());
   ASSERT_TRUE(std::unique_ptr<VTBDado>(DLL_NewObjBDado(apl.get()))->LeArranjos());
   OutraInstancia outra(pasta.Caminho());
   ASSERT_TRUE(std::unique_ptr<VTBDado>(DLL_NewObjBDado(outra.apl.get()))->LeArranjos());
   ASSERT_TRUE(outra.arranjos->ExcluiArranjo(outra.arranjos->PM_GetLista()->front()));
   ASSERT_TRUE(std::unique_ptr<VTBDado>(DLL_NewObjBDado(outra.apl.get()))->GravaArranjos());

   Abre();
   // Deleting row 8 leaves 8 rows here. The reload then drops this deletion: the list becomes A2
   // to A9, with A9 back and A1 gone.
   Seleciona(8);
   respostas = {IDYES};
   form->ActionExcluiExecute();
   ASSERT_EQ(Linhas().size(), 8u);
   // The question's first choice is taken; the test comment calls it "Recarregar".
   escolhas = {0};
   form->findChild<QAction*>("ActionSalva")->trigger();
   EXPECT_EQ(questoes.size(), 1u);
   EXPECT_EQ(Linhas(), arranjos_teste::NomesArranjos({2, 3, 4, 5, 6, 7, 8, 9}));
   EXPECT_EQ(Selecionada(), 0);
   EXPECT_EQ(Titulo(), "Arranjo 'A2' : Matriz de Impedâncias(r + jx) [ohm/km]");
   EXPECT_EQ(avisos, std::vector<std::string>{kRecarregados});
   perguntas.clear();
   EXPECT_TRUE(Fecha());
   EXPECT_TRUE(perguntas.empty());
}

// The shipped arrangements on a screen of the usual size and on a small
// one: every text whole in its column when the screen has room for them
// (else a window as wide as the screen allows), and the window's outer frame
// always inside the screen.
TEST_F(FormBdadolt, ShippedArrangementsFitTheWindowAndTheScreen) {
   std::filesystem::copy_file(std::string(QV_TEST_DATA) + "/Arranjo.csv",
                              pasta.Arquivo("Dat/Arranjo.csv"));
   const std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl.get()));
   ASSERT_TRUE(bdado->LeArranjos());
   ASSERT_FALSE(Lista().empty());
   // Two screen areas, one of 1280 by 760 and one of 640 by 480, with a new window for each.
   for (const QRect area : {QRect(0, 0, 1280, 760), QRect(0, 0, 640, 480)}) {
      SCOPED_TRACE(area.width());
      {
         // The test screen area holds only while the window is being constructed, so the window's
         // size and position are decided in the constructor.
         TTroca telaTeste(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(area));
         form = std::make_unique<TFormBdadolt>(nullptr, apl.get(), nullptr);
      }
      ASSERT_EQ(LView()->topLevelItemCount(), static_cast<int>(Lista().size()));
      const QFontMetrics fm = LView()->fontMetrics();
      // Adds up the column widths to decide which rule applies below.
      int largura = 0;
      for (int c = 0; c < 6; ++c) {
         largura += LView()->columnWidth(c);
         for (int r = 0; r < LView()->topLevelItemCount(); ++r)
            EXPECT_LE(fm.horizontalAdvance(LView()->topLevelItem(r)->text(c)),
                      LView()->columnWidth(c))
                << r << "," << c;
      }
      const QRect externa(form->pos(), TPosicaoJanela::TamanhoExterno(form.get()));
      EXPECT_TRUE(area.contains(externa))
          << externa.x() << " " << externa.y() << " " << externa.width() << "x" << externa.height();
      form->show();
      // With at least 100 pixels to spare, the viewport must show every column in full; otherwise
      // the window must be at least the screen width minus 100.
      if (largura + 100 <= area.width())
         EXPECT_LE(largura, LView()->viewport()->width());
      else
         EXPECT_GE(externa.width(), area.width() - 100);
   }
}

// From the network window's menu: the database window is modal, stays open
// through an insertion (out of sight only while the editor is open) and a
// deletion, and is gone once closed; the drop-down then offers the list as
// it is, with nothing selected.
TEST_F(FormBdadolt, OpenedFromTheNetworkWindow) {
   Novo("A");
   Novo("B");
   QWidget principal;
   QMenuBar barra(&principal);
   // Owned by principal's widget tree, but deleted explicitly at the end while principal is still
   // alive.
   auto* rede = new TFormMod05(&principal, apl.get(), &barra);
   auto* combo = rede->findChild<QComboBox*>("ComboBoxArranjo");
   ASSERT_NE(combo, nullptr);
   // Puts index 0 in place first, so the final check for -1 shows the selection was cleared after
   // the database window closed.
   combo->setCurrentIndex(0);
   bool aberta = false, visivelDepois = false, fechada = false;
   // Both are modal to the main window only, so the help viewers stay usable.
   Qt::WindowModality modalidadeBanco = Qt::NonModal, modalidadeEditor = Qt::NonModal;
   // The handler registered here runs inside the database window's modal loop; the editor handler
   // nested in it runs inside the editor's own loop.
   AoAbrirModal<TFormBdadolt>([&](TFormBdadolt* banco) {
      aberta = true;
      modalidadeBanco = banco->windowModality();
      AoAbrirModal<TFormEdtArranjo>([&](TFormEdtArranjo* editor) {
         modalidadeEditor = editor->windowModality();
         bancoVisivelNaEdicao = banco->isVisible();
         PreencheNovo(editor);
         editor->ActionConfirmaExecute();
      });
      banco->ActionInsereExecute();
      // Checks that the database window is still visible after the insertion and is again the
      // active modal widget.
      visivelDepois = banco->isVisible() && QApplication::activeModalWidget() == banco;
      respostas = {IDYES};
      banco->ActionExcluiExecute();  // the first row, "A"
      // Closed from the loop that still shows it.
      QTimer::singleShot(0, [&, banco] {
         // Closing runs from a zero-delay timer so that it happens inside the still-running modal
         // loop; "não" lets the window close without saving.
         respostas = {IDNO};
         fechada = true;
         banco->close();
      });
   });
   // Opens the database window through the first action of the network window's first menu; this
   // call returns only once that window is closed.
   barra.actions()[0]->menu()->actions()[0]->trigger();
   EXPECT_TRUE(aberta);
   EXPECT_EQ(modalidadeBanco, Qt::WindowModal);
   EXPECT_EQ(modalidadeEditor, Qt::WindowModal);
   EXPECT_FALSE(bancoVisivelNaEdicao);
   EXPECT_TRUE(visivelDepois);
   EXPECT_TRUE(fechada);
   // No TFormBdadolt child is left under the network window once its modal loop ends.
   EXPECT_EQ(rede->findChildren<TFormBdadolt*>().size(), 0);
   EXPECT_EQ(Nomes(), (std::vector<std::string>{"B", "Nova"}));
   std::vector<std::string> itens;
   for (int k = 0; k < combo->count(); ++k)
      itens.push_back(combo->itemText(k).toStdString());
   EXPECT_EQ(itens, (std::vector<std::string>{"B", "Nova"}));
   EXPECT_EQ(combo->currentIndex(), -1);
   delete rede;
}

}  // namespace
}  // namespace mod05_teste
