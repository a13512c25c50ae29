// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Module 5's four windows as a screen reader and a keyboard meet them: every
// control named, the values named after their rows and columns, one Tab
// round through every value in reading order, and the tool-bar keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "ArranjosTestApoio.h"
#include "EdtArranjoTestApoio.h"
#include "FormMod05Fixture.h"
#include "ResultadosTestApoio.h"
#include "TFormBdadolt.h"
#include "TFormEdtArranjo.h"
#include "TFormResultados.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"
#include "Teclado.h"
#include "TecladoTestApoio.h"
#include "VerificaAcessibilidade.h"
#include "VerificaArvoreAcessivel.h"
#include "strTensoesCorrentes.h"

namespace mod05_teste {
namespace {

QStringList NomesDosObjetos(const QList<QLineEdit*>& edits) {
   QStringList nomes;
   for (const QLineEdit* e : edits)
      nomes << e->objectName();
   return nomes;
}

QString Nome(QWidget* janela, const char* objeto) {
   QWidget* w = janela->findChild<QWidget*>(QString::fromLatin1(objeto));
   EXPECT_NE(w, nullptr) << objeto;
   return w ? NomeAcessivel(w) : QString();
}

// Each group box of the window is heard by its own title, an inner box too
// (Qt would name it after the box around it).
void VerificaTitulosDosGrupos(QWidget* janela) {
   for (QGroupBox* g : janela->findChildren<QGroupBox*>())
      EXPECT_EQ(NomeAcessivel(g), TextoSemMnemonico(g->title())) << g->objectName().toStdString();
}

// The name of the group a screen reader reads a control in: its parent in the tree.
QString GrupoNaArvore(QWidget* w) {
   QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
   QAccessibleInterface* pai = i ? i->parent() : nullptr;
   return pai ? pai->text(QAccessible::Name) : QString();
}

// What Orca says for a drop-down list that takes the focus: its label (the
// "labelled by" relation's labels, else its name), then its value (the text of
// its edit or text interface, else the one selected item of its list).
QString OuvidoNoCombo(QComboBox* combo) {
   QAccessibleInterface* i = QAccessible::queryAccessibleInterface(combo);
   if (!i)
      return QString();
   QStringList partes;
   const QString rotulo = RotuloAcessivel(combo);
   partes << (rotulo.isEmpty() ? i->text(QAccessible::Name) : rotulo);
   if (QAccessibleTextInterface* texto = i->textInterface()) {
      partes << texto->text(0, texto->characterCount());
   } else if (QAccessibleInterface* lista = i->childCount() > 0 ? i->child(0) : nullptr) {
      QStringList escolhidos;
      for (int k = 0; k < lista->childCount(); ++k) {
         QAccessibleInterface* item = lista->child(k);
         if (item && item->state().selected)
            escolhidos << item->text(QAccessible::Name);
      }
      if (escolhidos.size() == 1)
         partes << escolhidos.first();
   }
   return partes.join(QStringLiteral(" "));
}

// A read-only value keeps its text under the keys a student may press on it.
void VerificaSoLeitura(QLineEdit* edit) {
   const QString antes = edit->text();
   edit->setFocus();
   for (const Qt::Key tecla : {Qt::Key_7, Qt::Key_Backspace, Qt::Key_Delete})
      QTest::keyClick(edit, tecla);
   EXPECT_EQ(edit->text(), antes) << edit->objectName().toStdString();
}

// ---- network window ---------------------------------------------------------------------

// The edits of the network window in reading order: the generator, the load
// row by row, the coils, the network; the neutral and W3 only for the
// grounded star.
QStringList EditsDaRede(bool aterrada) {
   QStringList e = {"EditVanMod", "EditVanFas", "EditRa", "EditXa",
                    "EditRb",     "EditXb",     "EditRc", "EditXc"};
   if (aterrada)
      e << "EditRn"
        << "EditXn"
        << "EditCorrW3";
   e << "EditPontoComumBV"
     << "EditNumTrechos"
     << "EditComprimento";
   for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
         e << QStringLiteral("EditR%1%2").arg(i).arg(j)
           << QStringLiteral("EditX%1%2").arg(i).arg(j);
   return e;
}

TEST_F(FormMod05, NetworkWindowNamesAndTabRoundFollowTheConnection) {
   const struct {
      const char* radio;
      bool aterrada;
      const char* nomeRa;
      const char* nomeXc;
   } casos[] = {
       {"RadioEstrelaIsolada", false, "ZA, R (ohm), valor de entrada",
        "ZC, X (ohm), valor de entrada"},
       {"RadioEstrelaAterrada", true, "ZA, R (ohm), valor de entrada",
        "ZC, X (ohm), valor de entrada"},
       {"RadioTriangulo", false, "ZAB, R (ohm), valor de entrada",
        "ZCA, X (ohm), valor de entrada"},
   };
   ASSERT_TRUE(MostraComTeclado(*janela));
   for (const auto& c : casos) {
      SCOPED_TRACE(c.radio);
      Clica(c.radio);
      VerificaNomesAcessiveis(janela, c.radio);
      VerificaCicloTab(janela, c.radio);
      EXPECT_EQ(Nome(janela, "EditRa"), c.nomeRa);
      EXPECT_EQ(Nome(janela, "EditXc"), c.nomeXc);

      Controle<QWidget>("CBoxSeqFase")->setFocus();
      const QList<QWidget*> volta = VoltaDeTab(*janela);
      EXPECT_EQ(NomesDosObjetos(SoDoTipo<QLineEdit>(volta)), EditsDaRede(c.aterrada));
      // The drop-downs, the checked connection, the buttons and the tool bar too.
      for (const char* outro :
           {"CBoxSeqFase", "ComboBoxCorrW1", "ComboBoxCorrW2", "ComboBoxArranjo",
            "ButtonInserirTrechoAtual", "ButtonReiniciarRede"})
         EXPECT_TRUE(volta.contains(Controle<QWidget>(outro))) << outro;
      EXPECT_TRUE(volta.contains(Controle<QWidget>(c.radio)));
      EXPECT_EQ(SoDoTipo<QToolButton>(volta).size(), 4);
   }
   // From the checked connection the arrow keys choose the next, as a click would.
   Clica("RadioEstrelaIsolada");
   Controle<QWidget>("RadioEstrelaIsolada")->setFocus();
   TeclaNoFoco(Qt::Key_Down);
   EXPECT_TRUE(Controle<QRadioButton>("RadioEstrelaAterrada")->isChecked());
   EXPECT_TRUE(Edit("EditRn")->isVisibleTo(janela));

   const struct {
      const char* objeto;
      const char* nome;
   } nomes[] = {
       {"EditVanMod", "VAN, módulo (V), valor fornecido"},
       {"EditVanFas", "VAN, fase (°), valor fornecido"},
       {"EditRn", "ZN, R (ohm), valor de entrada"},
       {"EditR00", "Z do trecho linha 1 coluna 1, R (ohm/km), valor de entrada"},
       {"EditX12", "Z do trecho linha 2 coluna 3, X (ohm/km), valor de entrada"},
       {"EditComprimento", "Comprimento (km)"},
       {"EditNumTrechos", "Núm. de trechos já inseridos"},
       {"EditCorrW3", "Fase da bobina de corrente de W3"},
       {"EditPontoComumBV", "Fase comum das bobinas de tensão"},
   };
   for (const auto& n : nomes)
      EXPECT_EQ(Nome(janela, n.objeto), QString::fromUtf8(n.nome)) << n.objeto;
   // A drop-down is read with its label, not only with the item it shows.
   const struct {
      const char* combo;
      const char* rotulo;
   } combos[] = {{"CBoxSeqFase", "Sequência de fases"},
                 {"ComboBoxCorrW1", "Fase da bobina de corrente de W1"},
                 {"ComboBoxCorrW2", "Fase da bobina de corrente de W2"},
                 {"ComboBoxArranjo", "Arranjo"}};
   for (const auto& c : combos)
      EXPECT_EQ(PrimeiroRotuloAcessivel(Controle<QWidget>(c.combo)), QString::fromUtf8(c.rotulo))
          << c.combo;
   for (const char* soLeitura :
        {"EditVanMod", "EditVanFas", "EditCorrW3", "EditPontoComumBV", "EditNumTrechos"})
      VerificaSoLeitura(Edit(soLeitura));
}

// The load's connection is heard in "Ligação", the length and the section's
// matrix in "Dados do trecho atual": each inner box by its own title.
TEST_F(FormMod05, InnerGroupBoxesAreHeardByTheirOwnTitles) {
   ASSERT_TRUE(MostraComTeclado(*janela));
   VerificaTitulosDosGrupos(janela);
   const struct {
      const char* controle;
      const char* grupo;
   } casos[] = {{"RadioEstrelaIsolada", "Ligação"},
                {"RadioTriangulo", "Ligação"},
                {"EditRa", "Dados da carga"},
                {"EditComprimento", "Dados do trecho atual"},
                {"ComboBoxArranjo", "Dados do trecho atual"},
                {"EditX22", "Dados do trecho atual"},
                {"ButtonInserirTrechoAtual", "Dados da rede"},
                {"EditNumTrechos", "Dados da rede"}};
   for (const auto& c : casos)
      EXPECT_EQ(GrupoNaArvore(Controle<QWidget>(c.controle)), QString::fromUtf8(c.grupo))
          << c.controle;
   EXPECT_EQ(ControlesSemNome(janela).join("; ").toStdString(), "");
}

// Each drop-down is heard with its label and the value it shows, and again
// with the new value once the student changes it. Orca reads a drop-down's
// label from the "labelled by" relation (else from its name) and its value
// from its text or from the selected item of its list, not from its name.
TEST_F(FormMod05, DropDownsAreHeardWithTheirLabelAndValue) {
   ASSERT_TRUE(MostraComTeclado(*janela));
   const struct {
      const char* combo;
      const char* rotulo;
   } casos[] = {{"CBoxSeqFase", "Sequência de fases"},
                {"ComboBoxCorrW1", "Fase da bobina de corrente de W1"},
                {"ComboBoxCorrW2", "Fase da bobina de corrente de W2"},
                {"ComboBoxArranjo", "Arranjo"}};
   Escolhe("ComboBoxArranjo", 0);
   for (const auto& c : casos) {
      SCOPED_TRACE(c.combo);
      QComboBox* combo = Combo(c.combo);
      for (int vez = 0; vez < 2; ++vez) {
         const QString ouvido = OuvidoNoCombo(combo);
         EXPECT_TRUE(ouvido.contains(QString::fromUtf8(c.rotulo))) << ouvido.toStdString();
         EXPECT_TRUE(ouvido.contains(combo->currentText()))
             << ouvido.toStdString() << " / " << combo->currentText().toStdString();
         combo->setFocus();
         QTest::keyClick(combo, Qt::Key_Down);
      }
   }
}

// A choice made with the list closed is said, with what it did to the rest
// of the window; a list set by the program says nothing.
TEST_F(FormMod05, AChoiceIsSaidWithWhatItDid) {
   std::vector<std::string> ditos;
   TTroca<AnuncioFn> voz{DefineAnuncio,
                         [&ditos](QWidget*, const std::string& texto) { ditos.push_back(texto); }};
   ASSERT_TRUE(MostraComTeclado(*janela));
   const auto tecla = [this, &ditos](const char* combo, Qt::Key k) {
      ditos.clear();
      Combo(combo)->setFocus();
      QTest::keyClick(Combo(combo), k);
      return ditos;
   };
   using V = std::vector<std::string>;
   EXPECT_EQ(tecla("CBoxSeqFase", Qt::Key_Down), V{"INVERSA"});
   // Two wattmeters, W1 A, W2 B: W1 to B sends W2 to A; W2 to B again takes
   // W1's phase, so W2 goes to the common phase C and the common point to A.
   EXPECT_EQ(tecla("ComboBoxCorrW1", Qt::Key_Down), V{"B, W2 passou para A"});
   EXPECT_EQ(tecla("ComboBoxCorrW2", Qt::Key_Down),
             V{"C, a fase B é de W1, fase comum passou para A"});
   // Three wattmeters (A, B, C): W2 to A is refused, W2 stays on B.
   Clica("RadioEstrelaAterrada");
   Combo("ComboBoxCorrW2")->setFocus();
   ditos.clear();
   QTest::keyClick(Combo("ComboBoxCorrW2"), Qt::Key_Up);
   EXPECT_EQ(ditos, V{"B, a fase A é de W1"});
   EXPECT_EQ(Combo("ComboBoxCorrW2")->currentText(), "B");
   EXPECT_EQ(tecla("ComboBoxArranjo", Qt::Key_Down),
             V{Combo("ComboBoxArranjo")->itemText(0).toStdString() + ", " +
               TFormMod05::MsgMatrizPreenchida});
   ditos.clear();
   janela->IniciaDados();
   EXPECT_TRUE(ditos.empty());
}

TEST_F(FormMod05, NetworkWindowToolBarKeys) {
   const struct {
      const char* acao;
      const char* dica;
   } dicas[] = {{"ActionClose", "Fechar (Ctrl+W)"},
                {"ActionLerArquivo", "Ler de Arquivo (Ctrl+O)"},
                {"ActionSalvarArquivo", "Salvar em Arquivo (Ctrl+S)"},
                {"ActionCalcularRede", "Calcular rede (Ctrl+R)"}};
   for (const auto& d : dicas)
      EXPECT_EQ(Controle<QAction>(d.acao)->toolTip(), QString::fromUtf8(d.dica)) << d.acao;
   // Captions as they were.
   EXPECT_EQ(Controle<QAction>("ActionLerArquivo")->text(), "   Ler de Arquivo");

   ASSERT_TRUE(MostraComTeclado(*janela));
   Edit("EditComprimento")->setFocus();
   resposta.clear();
   TeclaNoFoco(Qt::Key_O, Qt::ControlModifier);
   EXPECT_EQ(dialogos.size(), 1u);
   // Without a section both the save and the calculation only warn.
   TeclaNoFoco(Qt::Key_S, Qt::ControlModifier);
   TeclaNoFoco(Qt::Key_R, Qt::ControlModifier);
   EXPECT_EQ(avisos,
             (std::vector<std::string>{TFormMod05::MsgSemTrecho, TFormMod05::MsgSemTrecho}));
   EXPECT_EQ(dialogos.size(), 1u);

   TeclaNoFoco(Qt::Key_W, Qt::ControlModifier);
   EXPECT_FALSE(janela->isVisible());

   // Ctrl+B opens the database, here as from the main menu.
   ASSERT_TRUE(MostraComTeclado(*janela));
   bool banco = false;
   AoAbrirModal<TFormBdadolt>([&banco](TFormBdadolt* b) {
      banco = true;
      b->close();
   });
   TeclaNoFoco(Qt::Key_B, Qt::ControlModifier);
   EXPECT_TRUE(banco);

   // With a section Ctrl+R shows the results.
   ASSERT_TRUE(MostraComTeclado(*janela));
   InsereTrecho(QStringLiteral("LT 138 kV"), "2");
   Digita("EditRa", "10");
   Digita("EditRb", "10");
   Digita("EditRc", "10");
   bool resultados = false;
   AoAbrirModal<TFormResultados>([&resultados](TFormResultados* r) {
      resultados = true;
      r->close();
   });
   TeclaNoFoco(Qt::Key_R, Qt::ControlModifier);
   EXPECT_TRUE(resultados);
}

// ---- results window -------------------------------------------------------------------

using ResultadosAccess = AmbienteResultados;

// The fifty values in reading order: the voltages, the currents, each power
// table row by row, the readings row by row.
QStringList EditsDosResultados(bool estrela, bool aterrada, bool tresWattimetros) {
   QStringList e;
   for (const char* v :
        {"Van", "Vbn", "Vcn", "Vnt", "Vab", "Vbc", "Vca", "Ia", "Ib", "Ic", "IaterrGer"}) {
      const QString q = QString::fromLatin1(v);
      if ((q == "Vnt" && !estrela) || (q == "IaterrGer" && !aterrada))
         continue;
      e << "Edit" + q + "Mod"
        << "Edit" + q + "Fas";
   }
   for (const char* linha : {"A", "B", "C", "Tot"})
      e << QStringLiteral("EditPGer%1").arg(linha) << QStringLiteral("EditQGer%1").arg(linha);
   for (const char* linha : {"A", "B", "C", "Tot"})
      e << QStringLiteral("EditPCarga%1").arg(linha) << QStringLiteral("EditQCarga%1").arg(linha);
   for (const char* linha : {"A", "B", "C", "Tot"})
      e << QStringLiteral("EditPerdaP%1").arg(linha) << QStringLiteral("EditPerdaQ%1").arg(linha);
   for (const char* linha : {"1", "2", "3", "Tot"}) {
      if (QLatin1String(linha) == QLatin1String("3") && !tresWattimetros)
         continue;
      e << QStringLiteral("EditWGer%1").arg(linha) << QStringLiteral("EditWCarga%1").arg(linha);
   }
   return e;
}

TEST_F(ResultadosAccess, EveryValueNamedAndOnTheTabRound) {
   const struct {
      int32_t ligacao, numWattimetros;
      bool estrela, aterrada;
   } casos[] = {{1, 3, true, true}, {2, 2, false, false}, {0, 2, true, false}};
   ASSERT_TRUE(MostraComTeclado(*janela));
   for (const auto& c : casos) {
      SCOPED_TRACE(c.ligacao);
      Preenche(c.ligacao, c.numWattimetros);
      VerificaNomesAcessiveis(janela.get(), "TFormResultados");
      VerificaCicloTab(janela.get(), "TFormResultados");
      janela->findChild<QLineEdit*>("EditVanMod")->setFocus();
      const QList<QWidget*> volta = VoltaDeTab(*janela);
      EXPECT_EQ(NomesDosObjetos(SoDoTipo<QLineEdit>(volta)),
                EditsDosResultados(c.estrela, c.aterrada, c.numWattimetros == 3));
      EXPECT_EQ(SoDoTipo<QToolButton>(volta).size(), 1);
   }
   const struct {
      const char* objeto;
      const char* nome;
   } nomes[] = {
       {"EditVanMod", "VA'N, módulo (V), valor calculado"},
       {"EditVntFas", "VN'N, fase (°), valor calculado"},
       {"EditVcaMod", "VC'A', módulo (V), valor calculado"},
       {"EditIaFas", "IA, fase (°), valor calculado"},
       {"EditIaterrGerMod", "Corrente no aterramento da carga, módulo (A), valor calculado"},
       {"EditPGerA", "Potência de geração da fase A, ativa (kW), valor calculado"},
       {"EditQCargaTot", "Potência de carga total, reativa (kVAr), valor calculado"},
       {"EditPerdaPB", "Perdas na rede da fase B, ativa (kW), valor calculado"},
       {"EditWCarga3", "Leitura de W3, carga (kW), valor calculado"},
       {"EditWGerTot", "Leitura total, geração (kW), valor calculado"},
   };
   for (const auto& n : nomes)
      EXPECT_EQ(Nome(janela.get(), n.objeto), QString::fromUtf8(n.nome)) << n.objeto;
   for (QLineEdit* e : janela->findChildren<QLineEdit*>())
      VerificaSoLeitura(e);
   VerificaTitulosDosGrupos(janela.get());
   EXPECT_EQ(ControlesSemNome(janela.get()).join("; ").toStdString(), "");
}

// On a short screen the readings stand under the currents: Tab reads them there.
TEST(ResultadosAccessShortScreen, ReadingsComeAfterTheCurrents) {
   std::unique_ptr<TFormResultados> criada;
   {
      TTroca telaBaixa(TPosicaoJanela::DefineAreaTeste,
                       std::optional<QRect>(QRect(0, 0, 1280, 500)));
      criada = std::make_unique<TFormResultados>(nullptr, nullptr);
   }
   TFormResultados& janela = *criada;
   auto* painel = janela.findChild<QWidget*>("PanelWattimetros");
   auto* correntes = janela.findChild<QWidget*>("EditIaMod");
   ASSERT_TRUE(painel && correntes);
   ASSERT_EQ(painel->parentWidget(), correntes->parentWidget()) << "the readings did not move";
   ASSERT_TRUE(MostraComTeclado(janela));
   janela.findChild<QLineEdit*>("EditVanMod")->setFocus();
   QStringList esperado = EditsDosResultados(true, true, true);
   const qsizetype leituras = esperado.indexOf("EditWGer1");
   const QStringList bloco = esperado.mid(leituras);
   esperado = esperado.first(leituras);
   for (qsizetype k = 0; k < bloco.size(); ++k)
      esperado.insert(esperado.indexOf("EditIaterrGerFas") + 1 + k, bloco[k]);
   const QList<QWidget*> volta = VoltaDeTab(janela);
   EXPECT_EQ(NomesDosObjetos(SoDoTipo<QLineEdit>(volta)), esperado);
}

TEST_F(ResultadosAccess, FecharAnswersCtrlW) {
   Preenche(0, 2);
   EXPECT_EQ(janela->findChild<QAction*>("ActionClose")->toolTip(), "Fechar (Ctrl+W)");
   ASSERT_TRUE(MostraComTeclado(*janela));
   TeclaNoFoco(Qt::Key_W, Qt::ControlModifier);
   EXPECT_FALSE(janela->isVisible());
}

// ---- database window --------------------------------------------------------------------

class BdadoltAccess : public AmbienteArranjos {
protected:
   void SetUp() override {
      AmbienteArranjos::SetUp();
      Novo("A");
      Novo("B", true, 2.0);
      form = std::make_unique<TFormBdadolt>(nullptr, apl.get(), nullptr);
      ASSERT_TRUE(MostraComTeclado(*form));
   }
   void TearDown() override {
      form.reset();
      AmbienteArranjos::TearDown();
   }
   QTreeWidget* LView() { return form->findChild<QTreeWidget*>("LView"); }
   QTableWidget* SGrid() { return form->findChild<QTableWidget*>("SGrid"); }

   std::unique_ptr<TFormBdadolt> form;
};

TEST_F(BdadoltAccess, ButtonsListAndGridOnTheTabRound) {
   VerificaNomesAcessiveis(form.get(), "TFormBdadolt");
   EXPECT_EQ(NomeAcessivel(LView()), "Arranjos cadastrados");
   EXPECT_EQ(NomeAcessivel(SGrid()),
             QString::fromUtf8("Arranjo 'A' : Matriz de Impedâncias(r + jx) [ohm/km]"));
   LView()->setFocus();
   const QList<QWidget*> volta = VoltaDeTab(*form);
   QStringList botoes;
   for (QToolButton* b : SoDoTipo<QToolButton>(volta))
      botoes << b->text();
   EXPECT_EQ(botoes, (QStringList{"Fechar", "Salvar", "Inserir", "Editar", "Excluir"}));
   EXPECT_TRUE(volta.contains(LView()));
   EXPECT_TRUE(volta.contains(SGrid()));
   VerificaTitulosDosGrupos(form.get());
   EXPECT_EQ(ControlesSemNome(form.get()).join("; ").toStdString(), "");
}

TEST_F(BdadoltAccess, ToolBarKeysAct) {
   const struct {
      const char* acao;
      const char* dica;
   } dicas[] = {{"ActionClose", "Finalizar edição de arranjos (Ctrl+W)"},
                {"ActionSalva", "Atualizar Base de Dados (Ctrl+S)"},
                {"ActionInsere", "Inserir Arranjo novo (Ins)"},
                {"ActionEdita", "Editar Arranjo selecionado (F2)"},
                {"ActionExclui", "Excluir Arranjo selecionado (Del)"}};
   for (const auto& d : dicas)
      EXPECT_EQ(form->findChild<QAction*>(d.acao)->toolTip(), QString::fromUtf8(d.dica)) << d.acao;

   LView()->setFocus();
   // Insert and F2 open the editor: on a new arrangement and on the selected one.
   VTArranjo* editado = nullptr;
   const auto cancela = [&editado](TFormEdtArranjo* e) {
      editado = e->PM_GetArranjo();
      e->ActionCancelaExecute();
   };
   AoAbrirModal<TFormEdtArranjo>(cancela);
   TeclaNoFoco(Qt::Key_Insert);
   EXPECT_NE(editado, nullptr);
   EXPECT_EQ(Lista().size(), 2u);
   ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
   editado = nullptr;
   AoAbrirModal<TFormEdtArranjo>(cancela);
   TeclaNoFoco(Qt::Key_F2);
   EXPECT_EQ(editado, Lista()[0]);
   ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

   // Delete asks first; Ctrl+S saves.
   respostas = {IDNO};
   TeclaNoFoco(Qt::Key_Delete);
   ASSERT_EQ(perguntas.size(), 1u);
   EXPECT_EQ(perguntas[0].afirmacao, "O arranjo 'A' será excluído.");
   TeclaNoFoco(Qt::Key_S, Qt::ControlModifier);
   EXPECT_EQ(avisos, std::vector<std::string>{kGravados});

   TeclaNoFoco(Qt::Key_W, Qt::ControlModifier);
   EXPECT_FALSE(form->isVisible());
}

TEST_F(BdadoltAccess, ArrowKeysGoThroughTheListAndTheGrid) {
   LView()->setFocus();
   TeclaNoFoco(Qt::Key_Down);
   EXPECT_EQ(form->ArranjoSelecionado(), Lista()[1]);
   // Across the row, cell by cell, the row staying selected.
   TeclaNoFoco(Qt::Key_Right);
   TeclaNoFoco(Qt::Key_Right);
   EXPECT_EQ(LView()->currentIndex().column(), 2);
   EXPECT_EQ(form->ArranjoSelecionado(), Lista()[1]);

   SGrid()->setFocus();
   EXPECT_EQ(SGrid()->currentRow(), 0);
   EXPECT_EQ(SGrid()->currentColumn(), 0);
   for (const Qt::Key tecla :
        {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
      TeclaNoFoco(tecla);
   EXPECT_EQ(SGrid()->currentRow(), 2);
   EXPECT_EQ(SGrid()->currentColumn(), 3);
   // Typing changes nothing.
   const QString antes = SGrid()->currentItem()->text();
   TeclaNoFoco(Qt::Key_7);
   TeclaNoFoco(Qt::Key_Backspace);
   EXPECT_EQ(SGrid()->item(2, 3)->text(), antes);
}

// The names of a cell's column (Qt::Horizontal) or row headers. Qt 6.4 makes
// the header cells it hands back anew on every call and keeps none of them:
// they are the caller's to free.
QStringList NomesDosCabecalhos(QAccessibleInterface* celula, Qt::Orientation lado) {
   QStringList nomes;
   QAccessibleTableCellInterface* c = celula ? celula->tableCellInterface() : nullptr;
   if (!c)
      return nomes;
   for (QAccessibleInterface* cabecalho :
        lado == Qt::Horizontal ? c->columnHeaderCells() : c->rowHeaderCells()) {
      nomes << cabecalho->text(QAccessible::Name);
      // Freed the only way an interface may be: through the registry.
      QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cabecalho));
   }
   return nomes;
}

// Each value of the grid is read with its row and column and the value; the
// corner, where the grid starts, and the headers of the phases' row and
// column say what they head.
TEST_F(BdadoltAccess, GridCellsNamedByRowAndColumn) {
   const QStringList nomes = NomesNaArvore(SGrid());
   EXPECT_TRUE(nomes.contains("Z(Fase B, Fase C), r, x (ohm/km): 0.15000000, -0.10600000"))
       << nomes.join(" | ").toStdString();
   int celulas = 0;
   for (const QString& n : nomes)
      celulas += n.startsWith("Z(Fase ") ? 1 : 0;
   EXPECT_EQ(celulas, 9);

   QAccessibleInterface* grade = QAccessible::queryAccessibleInterface(SGrid());
   ASSERT_TRUE(grade && grade->tableInterface());
   QAccessibleInterface* canto = grade->tableInterface()->cellAt(0, 0);
   ASSERT_NE(canto, nullptr);
   EXPECT_EQ(canto->text(QAccessible::Name), "Fases das linhas e das colunas");
   EXPECT_EQ(SGrid()->currentRow(), 0);
   EXPECT_EQ(SGrid()->currentColumn(), 0);
   EXPECT_EQ(NomesDosCabecalhos(grade->tableInterface()->cellAt(2, 0), Qt::Horizontal),
             QStringList{"Fases das linhas"});
   EXPECT_EQ(NomesDosCabecalhos(grade->tableInterface()->cellAt(0, 3), Qt::Vertical),
             QStringList{"Fases das colunas"});
}

// ---- arrangement editor -----------------------------------------------------------------

class EdtArranjoAccess : public AmbienteEdtArranjo {
protected:
   void MostraEditor() override { ASSERT_TRUE(MostraComTeclado(*form)); }
};

QString NomeCelulaEditor(int i, int c) {
   return QStringLiteral("Z(Fase %1, Fase %2), %3 (ohm/km), valor de entrada")
       .arg(QChar('A' + i), QChar('A' + c / 2), c % 2 ? QStringLiteral("X") : QStringLiteral("R"));
}

// A walk of the table hears each cell with its row, column and value (the
// cell's name, as a cell has no text of its own); the focused edit says the
// value itself, after its name.
TEST_F(EdtArranjoAccess, EveryCellInTheTreeNamedByRowAndColumnWithItsValue) {
   VerificaNomesAcessiveis(form.get(), "TFormEdtArranjo");
   const QStringList nomes = NomesNaArvore(SGrid());
   QAccessibleInterface* grade = QAccessible::queryAccessibleInterface(SGrid());
   ASSERT_TRUE(grade && grade->tableInterface());
   for (int i = 0; i < 3; ++i) {
      for (int c = 0; c < 6; ++c) {
         const QString valor = form->Celula(i, c)->text();
         ASSERT_FALSE(valor.isEmpty()) << i << "," << c;
         const QString comValor = NomeCelulaEditor(i, c) + ": " + valor;
         EXPECT_EQ(nomes.count(comValor), 1) << comValor.toStdString();
         EXPECT_EQ(grade->tableInterface()->cellAt(i, c)->text(QAccessible::Name), comValor);
         EXPECT_EQ(NomeAcessivel(form->Celula(i, c)), NomeCelulaEditor(i, c));
      }
   }
   // The cell follows what the student types, and an emptied one is named alone.
   form->Celula(1, 2)->setFocus();
   form->Celula(1, 2)->selectAll();
   QTest::keyClicks(form->Celula(1, 2), "0.25");
   EXPECT_EQ(grade->tableInterface()->cellAt(1, 2)->text(QAccessible::Name),
             NomeCelulaEditor(1, 2) + ": 0.25");
   form->Celula(1, 2)->clear();
   EXPECT_EQ(grade->tableInterface()->cellAt(1, 2)->text(QAccessible::Name),
             NomeCelulaEditor(1, 2));
   // Another arrangement shown: its values.
   arranjo->R[2][1] = 0.5;
   form->DefineArranjo(arranjo);
   EXPECT_EQ(grade->tableInterface()->cellAt(2, 2)->text(QAccessible::Name),
             NomeCelulaEditor(2, 2) + ": " + form->Celula(2, 2)->text());
   EXPECT_TRUE(form->Celula(2, 2)->text().startsWith("0.5"));
   VerificaTitulosDosGrupos(form.get());
   EXPECT_EQ(ControlesSemNome(form.get()).join("; ").toStdString(), "");
   for (const char* coluna : {"R, Fase A", "X, Fase A", "R, Fase C", "X, Fase C"})
      EXPECT_TRUE(nomes.contains(QString::fromLatin1(coluna))) << coluna;
   EXPECT_EQ(Nome(form.get(), "EditTipoRede"), "Tipo de Rede");
   EXPECT_EQ(Nome(form.get(), "EditConfiguracao"), QString::fromUtf8("Configuração"));
}

TEST_F(EdtArranjoAccess, TabGoesRowByRowAndUpDownMoveInTheGrid) {
   form->findChild<QLineEdit*>("EditTipoRede")->setFocus();
   const QList<QWidget*> volta = VoltaDeTab(*form);
   QStringList esperado = {"EditTipoRede", "EditClasseTensao", "EditTipoCondutor", "EditBitola",
                           "EditConfiguracao"};
   for (int i = 0; i < 3; ++i)
      for (int c = 0; c < 6; ++c)
         esperado << form->Celula(i, c)->objectName();
   esperado.insert(5, "CheckBoxTransposicao");
   esperado << "Confirmar"
            << "Cancelar";
   QStringList visitados;
   for (QWidget* w : volta) {
      const auto* botao = qobject_cast<QToolButton*>(w);
      visitados << (botao ? botao->text() : w->objectName());
   }
   EXPECT_EQ(visitados, esperado);

   form->Celula(0, 3)->setFocus();
   TeclaNoFoco(Qt::Key_Down);
   TeclaNoFoco(Qt::Key_Down);
   EXPECT_EQ(QApplication::focusWidget(), form->Celula(2, 3));
   TeclaNoFoco(Qt::Key_Down);  // the last row: it stays
   TeclaNoFoco(Qt::Key_Up);
   EXPECT_EQ(QApplication::focusWidget(), form->Celula(1, 3));
}

// Ctrl+Return confirms (refused while a cell is empty, accepted then); Esc cancels.
TEST_F(EdtArranjoAccess, ConfirmAndCancelKeys) {
   EXPECT_EQ(form->findChild<QAction*>("ActionConfirma")->toolTip(), "Confirmar (Ctrl+Return)");
   EXPECT_EQ(form->findChild<QAction*>("ActionCancela")->toolTip(), "Cancelar (Esc)");
   form->Celula(1, 5)->clear();
   form->Celula(1, 5)->setFocus();
   TeclaNoFoco(Qt::Key_Return, Qt::ControlModifier);
   EXPECT_EQ(avisos, std::vector<std::string>{"Defina o valor da reatância X(Fase B, Fase C)"});
   EXPECT_TRUE(form->isVisible());
   QTest::keyClicks(form->Celula(1, 5), "0.25");
   TeclaNoFoco(Qt::Key_Return, Qt::ControlModifier);
   EXPECT_FALSE(form->isVisible());
   EXPECT_EQ(form->result(), QDialog::Accepted);
   EXPECT_DOUBLE_EQ(arranjo->X[1][2], 0.25);

   ASSERT_TRUE(MostraComTeclado(*form));
   form->Celula(0, 0)->setFocus();
   QTest::keyClicks(form->Celula(0, 0), "9");
   TeclaNoFoco(Qt::Key_Escape);
   EXPECT_FALSE(form->isVisible());
   EXPECT_EQ(form->result(), QDialog::Rejected);
   EXPECT_DOUBLE_EQ(arranjo->R[0][0], 0.1);
}

}  // namespace
}  // namespace mod05_teste
