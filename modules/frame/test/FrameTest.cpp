// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame carries a module other than module 1 by configuration alone:
// the test module's window differs from module 1's in its action names,
// status text, save caption, fixed size, button width, one value a row, its
// case-data panel and its unfolded angle.

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ExercicioTestApoio.h"
#include "Funcao.h"
#include "TFormModulo.h"
#include "TFormTeste.h"
#include "TLeituraArea.h"
#include "TMarcaResposta.h"
#include "TPosicaoJanela.h"
#include "VerificaEditsValor.h"
#include "VerificaZeroNegativo.h"
#include "VigiaFifo.h"

namespace {

class FrameWindow : public TJanelaTeste<TFormTeste> {
protected:
   FrameWindow() : TJanelaTeste<TFormTeste>(7, "/Estudos/Teste") {}
   void Digita(const std::string& nome, const std::string& texto) {
      Edit(nome)->setText(QString::fromStdString(texto));
   }
};

TEST_F(FrameWindow, TakesTheModulesSettings) {
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de teste");
   EXPECT_NE(form.findChild<QAction*>("ActionLerDeArquivo"), nullptr);
   EXPECT_NE(form.findChild<QAction*>("ActionSalvarEmArquivo"), nullptr);
   EXPECT_EQ(form.findChild<QAction*>("ActionLeCaso"), nullptr);
   EXPECT_EQ(form.findChild<QToolButton*>("ToolButton5")->text().toStdString(),
             "Salvar em Arquivo");
   EXPECT_EQ(form.findChild<QToolButton*>("ToolButton4")->text().toStdString(),
             "   Ler de Arquivo");
   for (const char* nome : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4"})
      EXPECT_GE(form.findChild<QToolButton*>(nome)->width(), 132) << nome;
   EXPECT_EQ(form.minimumSize(), form.maximumSize());
   EXPECT_EQ(form.PM_GetNumLinhas(), 3);
   EXPECT_EQ(form.PM_GetNumCelulas(), 3);
   EXPECT_EQ(form.PM_GetPastaCaso(), "/Estudos/Teste/T");
}

TEST(FrameSettings, NoModulesDefaultsWhenNoneAreGiven) {
   TConfigExercicio c;
   EXPECT_TRUE(c.modulo.textoStatus.empty());
   EXPECT_FALSE(c.modulo.editsJustos);
   EXPECT_EQ(c.deslocTopo, 0);
   EXPECT_EQ(c.deslocEsquerda, 0);
}

TEST_F(FrameWindow, ComputesAndFillsTheDataPanel) {
   EXPECT_EQ(Texto("EditDadoA"), DoubleToStr("%.2f", form.caso.a));
   Digita("EditUsuarioSoma", DoubleToStr("%.2f", form.caso.soma()));
   Digita("EditUsuarioProduto", "abc");
   Exibe();
   EXPECT_EQ(Cor("EditUsuarioSoma"), kVerde);
   EXPECT_EQ(Cor("EditUsuarioProduto"), kVermelho);
   EXPECT_EQ(Texto("EditUsuarioProduto"), "abc");
   EXPECT_EQ(Texto("EditCalculoProduto"), DoubleToStr("%.2f", form.caso.produto()));
}

// Every cell's two edits are sized for its format by the frame; with the
// module's editsJustos they stay close to that width. An edit the window did
// not size keeps its natural width.
TEST_F(FrameWindow, CellEditsAreSizedForTheirFormat) {
   const QString maisLargo = QString::fromStdString(TextoMaisLargo("%.2f"));
   for (const char* nome : {"EditUsuarioSoma", "EditCalculoSoma", "EditUsuarioProduto",
                            "EditCalculoProduto", "EditUsuarioAngulo", "EditCalculoAngulo"}) {
      QLineEdit* e = Edit(nome);
      EXPECT_EQ(e->property("formatoValor").toString().toStdString(), "%.2f") << nome;
      EXPECT_EQ(e->property("textoMaisLargo").toString(), maisLargo) << nome;
      EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(maisLargo) + 4) << nome;
      EXPECT_LE(e->maximumWidth(), e->minimumWidth() + 8) << nome;
      EXPECT_GT(e->minimumWidth(), 0) << nome;
   }
   EXPECT_FALSE(Edit("EditDadoA")->property("textoMaisLargo").isValid());
   EXPECT_EQ(Edit("EditDadoA")->maximumWidth(), QWIDGETSIZE_MAX);
}

// A computed value that is a tiny negative shows as zero, without a minus.
TEST_F(FrameWindow, AComputedTinyNegativeShowsAsZero) {
   form.caso.a = -1e-12;
   form.caso.b = 1e-13;
   form.MontaCaso();
   Exibe();
   EXPECT_EQ(Texto("EditCalculoSoma"), "0.00");
   EXPECT_EQ(Texto("EditCalculoProduto"), "0.00");
   VerificaSemZeroNegativo(&form, "teste");
}

TEST_F(FrameWindow, AnglesAreNotFolded) {
   // A full turn away is another angle here: no folding in this module.
   Digita("EditUsuarioAngulo", DoubleToStr("%.2f", form.caso.angulo() + 360.0));
   Exibe();
   EXPECT_EQ(Cor("EditUsuarioAngulo"), kVermelho);
   Digita("EditUsuarioAngulo", DoubleToStr("%.2f", form.caso.angulo()));
   Exibe();
   EXPECT_EQ(Cor("EditUsuarioAngulo"), kVerde);
}

TEST_F(FrameWindow, AHiddenRowIsStillJudged) {
   Edit("EditUsuarioProduto")->hide();
   Edit("EditCalculoProduto")->hide();
   Exibe();
   EXPECT_FALSE(form.PM_GetAcerto(1));
   EXPECT_EQ(Cor("EditUsuarioProduto"), kVermelho);
   EXPECT_EQ(Texto("EditCalculoProduto"), DoubleToStr("%.2f", form.caso.produto()));
}

TEST_F(FrameWindow, EscDoesNotClose) {
   form.show();
   ASSERT_TRUE(form.isVisible());
   QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
   QApplication::sendEvent(&form, &esc);
   EXPECT_TRUE(form.isVisible());
   form.findChild<QToolButton*>("ToolButton1")->click();
   EXPECT_FALSE(form.isVisible());
}

// A focused tool-bar button acts on Space and on Return or the keypad's
// Enter, as a click does; Tab reaches the buttons as well as the answers.
TEST_F(FrameWindow, ToolBarButtonsActFromTheKeyboard) {
   ASSERT_TRUE(MostraComTeclado(form));
   struct Tecla {
      Qt::Key tecla;
      Qt::KeyboardModifiers mods;
   };
   for (const Tecla& t :
        {Tecla{Qt::Key_Space, Qt::NoModifier}, Tecla{Qt::Key_Return, Qt::NoModifier},
         Tecla{Qt::Key_Enter, Qt::KeypadModifier}}) {
      form.GeraCasoInicial();
      ASSERT_EQ(Texto("EditCalculoSoma"), "");
      auto* exibir = form.findChild<QToolButton*>("ToolButton2");
      ASSERT_TRUE(exibir->focusPolicy() & Qt::TabFocus);
      exibir->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(exibir->hasFocus());
      QTest::keyClick(exibir, t.tecla, t.mods);
      EXPECT_EQ(Texto("EditCalculoSoma"), DoubleToStr("%.2f", form.caso.soma())) << t.tecla;
   }
   auto* fechar = form.findChild<QToolButton*>("ToolButton1");
   fechar->setFocus(Qt::TabFocusReason);
   QTest::keyClick(fechar, Qt::Key_Return);
   EXPECT_FALSE(form.isVisible());
}

// The widgets Tab reaches from a widget on, in order, as Qt's focus chain
// gives them.
std::vector<std::string> OrdemTab(QWidget* inicio, int n) {
   std::vector<std::string> nomes;
   QWidget* w = inicio;
   while (static_cast<int>(nomes.size()) < n) {
      w = w->nextInFocusChain();
      if (w == inicio)
         break;
      if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && qobject_cast<QLineEdit*>(w))
         nomes.push_back(w->objectName().toStdString());
   }
   return nomes;
}

// Every value, given, typed or computed, in reading order: the case data,
// then each row's answer and its computed value.
TEST_F(FrameWindow, TabWalksEveryValueInReadingOrder) {
   const auto ordem = OrdemTab(Edit("EditDadoA"), 6);
   EXPECT_EQ(ordem, (std::vector<std::string>{"EditUsuarioSoma", "EditCalculoSoma",
                                              "EditUsuarioProduto", "EditCalculoProduto",
                                              "EditUsuarioAngulo", "EditCalculoAngulo"}));
   for (const char* nome : {"EditCalculoSoma", "EditCalculoProduto", "EditDadoA"}) {
      EXPECT_TRUE(Edit(nome)->focusPolicy() & Qt::TabFocus) << nome;
      EXPECT_TRUE(Edit(nome)->isReadOnly()) << nome;
   }
}

// Each value's name tells its quantity and its role; the role of a row's
// answer follows the given row of each case.
TEST_F(FrameWindow, NamesTellTheQuantityAndTheRole) {
   struct TNome {
      int linhaFornecida;
      const char* edit;
      const char* nome;
   };
   for (const TNome& n : {
            TNome{-1, "EditDadoA", "A, valor fornecido"},
            TNome{-1, "EditUsuarioSoma", "A + B, resposta"},
            TNome{-1, "EditCalculoSoma", "A + B, valor calculado"},
            TNome{-1, "EditUsuarioAngulo", "Ângulo, resposta"},
            TNome{0, "EditUsuarioSoma", "A + B, valor fornecido"},
            TNome{0, "EditCalculoSoma", "A + B, valor calculado"},
            TNome{0, "EditUsuarioProduto", "A · B, resposta"},
            TNome{2, "EditUsuarioSoma", "A + B, resposta"},
        }) {
      form.caso.linhaFornecida = n.linhaFornecida;
      form.MontaCaso();
      EXPECT_EQ(NomeAcessivel(Edit(n.edit)).toStdString(), n.nome) << n.linhaFornecida;
   }
   // The label beside the case datum says only "A": were it the edit's
   // buddy, a screen reader would read "A" instead of the whole name.
   EXPECT_EQ(form.findChild<QLabel*>("LabelA")->buddy(), nullptr);
   VerificaRotulosInteiros(&form, "teste");
}

TEST(FrameOutcome, CountsReadAsPortugueseSentences) {
   const struct {
      int certas;
      int erradas;
      const char* texto;
   } casos[] = {
       {7, 3, "7 respostas certas, 3 erradas"},
       {1, 1, "1 resposta certa, 1 errada"},
       {0, 2, "Nenhuma resposta certa, 2 erradas"},
       {4, 0, "4 respostas certas, nenhuma errada"},
       {0, 0, "Nenhuma resposta certa, nenhuma errada"},
   };
   for (const auto& c : casos)
      EXPECT_EQ(TFormExercicio::TextoResultado(c.certas, c.erradas), c.texto) << c.certas;
}

// After "   Exibir Resultados" the status bar counts the answers as they are
// marked: a blank one is wrong, a given row is no answer, a row the window
// hides is not counted; the same text is said once, from that line. A new,
// read or set-up case clears it.
TEST_F(FrameWindow, TheOutcomeLineCountsTheAnswersAsMarked) {
   std::vector<std::pair<QWidget*, std::string>> ouvidos;
   TTroca voz(DefineAnuncio, [&ouvidos](QWidget* origem, const std::string& texto) {
      ouvidos.emplace_back(origem, texto);
   });
   auto* linha = form.findChild<QLabel*>("LabelResultado");
   ASSERT_NE(linha, nullptr);
   EXPECT_TRUE(linha->text().isEmpty());
   const std::string soma = DoubleToStr("%.2f", form.caso.soma());
   const std::string produto = DoubleToStr("%.2f", form.caso.produto());
   const struct {
      int fornecida;
      std::string soma, produto;
      bool escondeAngulo;
      const char* texto;
   } casos[] = {
       {-1, soma, "abc", false, "1 resposta certa, 2 erradas"},
       {-1, soma, produto, false, "2 respostas certas, 1 errada"},
       {-1, "", "", false, "Nenhuma resposta certa, 3 erradas"},
       {0, "", "abc", false, "Nenhuma resposta certa, 2 erradas"},
       {-1, soma, produto, true, "2 respostas certas, nenhuma errada"},
   };
   for (const auto& c : casos) {
      form.caso.linhaFornecida = c.fornecida;
      form.MontaCaso();
      if (c.fornecida != 0)
         Digita("EditUsuarioSoma", c.soma);
      Digita("EditUsuarioProduto", c.produto);
      Edit("EditUsuarioAngulo")->setHidden(c.escondeAngulo);
      ouvidos.clear();
      Exibe();
      EXPECT_EQ(linha->text().toStdString(), c.texto);
      ASSERT_EQ(ouvidos.size(), 1u) << c.texto;
      EXPECT_EQ(ouvidos.front().first, linha);
      EXPECT_EQ(ouvidos.front().second, c.texto);
      Edit("EditUsuarioAngulo")->setHidden(false);
   }
   // Shown in the status bar, beside its own text, whose room it keeps.
   EXPECT_EQ(linha->parentWidget(), form.findChild<QStatusBar*>("StatusBar"));
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de teste");

   form.GeraCasoInicial();
   EXPECT_TRUE(linha->text().isEmpty());
   Exibe();
   form.MontaCaso();
   EXPECT_TRUE(linha->text().isEmpty());
   SalvaCaso(amb.Arquivo("caso.dat"));
   Exibe();
   Le(amb.Arquivo("caso.dat"));
   EXPECT_TRUE(linha->text().isEmpty());
}

// The status bar's text and the widest outcome fit side by side.
TEST_F(FrameWindow, TheOutcomeLineLeavesTheStatusTextWhole) {
   form.show();
   Exibe();
   auto* barra = form.findChild<QStatusBar*>("StatusBar");
   auto* linha = form.findChild<QLabel*>("LabelResultado");
   for (int certas = 0; certas <= 3; ++certas) {
      EXPECT_GE(linha->width(), linha->fontMetrics().horizontalAdvance(QString::fromStdString(
                                    TFormExercicio::TextoResultado(certas, 3 - certas))))
          << certas;
   }
   // The bar draws its text from 6 pixels in to 2 before its first widget.
   EXPECT_GE(linha->x(), barra->fontMetrics().horizontalAdvance(barra->currentMessage()) + 8);
}

// A blank answer already shown as "---" is not written again by a second
// check: each write is sent to the screen reader, and a check sends many.
TEST_F(FrameWindow, ASecondCheckLeavesABlankAnswerUntouched) {
   Exibe();
   ASSERT_EQ(Texto("EditUsuarioProduto"), "---");
   int escritas = 0;
   QObject::connect(Edit("EditUsuarioProduto"), &QLineEdit::textChanged,
                    [&escritas] { ++escritas; });
   Exibe();
   EXPECT_EQ(escritas, 0);
   EXPECT_EQ(Texto("EditUsuarioProduto"), "---");
   EXPECT_FALSE(form.PM_GetAcerto(1));
}

TEST_F(FrameWindow, AStudentMeetsNamesOneTabCycleAndMarks) {
   form.caso.linhaFornecida = 2;
   form.GeraCasoInicial();
   VerificaAcessoExercicio(form, "teste");
}

// A marked answer keeps its whole widest value: the mark has a room of its
// own at the edit's right, where no text goes, and the computed column has
// none.
TEST_F(FrameWindow, TheMarkTakesNoRoomOfTheValue) {
   form.show();
   Digita("EditUsuarioSoma", DoubleToStr("%.2f", form.caso.soma()));
   Exibe();
   for (const char* nome : {"EditUsuarioSoma", "EditUsuarioProduto"}) {
      QLineEdit* e = Edit(nome);
      const QString maisLargo = QString::fromStdString(TextoMaisLargo("%.2f"));
      EXPECT_LE(e->fontMetrics().horizontalAdvance(maisLargo), LarguraVisivel(e)) << nome;
      const QRect marca = TMarcaResposta::Area(e);
      ASSERT_FALSE(marca.isEmpty()) << nome;
      EXPECT_GE(e->textMargins().right(), TMarcaResposta::Largura(e)) << nome;
      EXPECT_TRUE(e->rect().contains(marca)) << nome;
      EXPECT_GE(marca.left(), e->rect().right() - e->textMargins().right() - 4) << nome;
   }
   EXPECT_TRUE(TMarcaResposta::Area(Edit("EditCalculoSoma")).isEmpty());
   EXPECT_EQ(TMarcaResposta::MarcaDe(Edit("EditUsuarioSoma")), TCorResposta::Acerto);
   EXPECT_EQ(TMarcaResposta::MarcaDe(Edit("EditUsuarioProduto")), TCorResposta::Erro);
   // Given rows are judged but neither coloured nor marked.
   form.caso.linhaFornecida = 0;
   form.MontaCaso();
   Exibe();
   EXPECT_EQ(TMarcaResposta::MarcaDe(Edit("EditUsuarioSoma")), TCorResposta::Normal);
   EXPECT_EQ(DescricaoAcessivel(Edit("EditUsuarioSoma")).contains("resposta"), false);
}

// The tool bar's keys, shown in the buttons' tool tips; each runs its
// button's action from anywhere in the window.
TEST_F(FrameWindow, ToolBarKeys) {
   struct TAtalho {
      const char* botao;
      const char* acao;
      QKeySequence tecla;
      const char* dica;
   };
   for (const TAtalho& a : {
            TAtalho{"ToolButton1", "ActionClose", QKeySequence("Ctrl+W"), "Fechar (Ctrl+W)"},
            TAtalho{"ToolButton3", "ActionNovoCaso", QKeySequence("Ctrl+N"),
                    "Gerar Novo Caso (Ctrl+N)"},
            TAtalho{"ToolButton4", "ActionLerDeArquivo", QKeySequence("Ctrl+O"),
                    "Ler de Arquivo (Ctrl+O)"},
            TAtalho{"ToolButton5", "ActionSalvarEmArquivo", QKeySequence("Ctrl+S"),
                    "Salvar em Arquivo (Ctrl+S)"},
            TAtalho{"ToolButton2", "ActionExibeCalculo", QKeySequence("Ctrl+R"),
                    "Exibir Resultados (Ctrl+R)"},
        }) {
      EXPECT_EQ(form.findChild<QToolButton*>(a.botao)->toolTip().toStdString(), a.dica);
      EXPECT_EQ(form.findChild<QAction*>(a.acao)->shortcut(), a.tecla) << a.acao;
   }
   ASSERT_TRUE(MostraComTeclado(form));
   QWidget* foco = QApplication::focusWidget();
   ASSERT_NE(foco, nullptr);
   QTest::keyClick(foco, Qt::Key_R, Qt::ControlModifier);
   EXPECT_EQ(Texto("EditCalculoSoma"), DoubleToStr("%.2f", form.caso.soma()));
   amb.respostaDialogo = amb.Arquivo("atalho.dat");
   QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
   EXPECT_EQ(amb.avisos.back(), "O caso de estudo foi salvo corretamente.");
   QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
   EXPECT_EQ(Texto("EditCalculoSoma"), "");
   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
   EXPECT_TRUE(form.isVisible());
   QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
   EXPECT_FALSE(form.isVisible());
}

// The given row moves from case to case: the focus and the Tab walk follow
// it, after a new draw, "   Gerar Novo Caso" and a case read from a file.
TEST_F(FrameWindow, FocusAndTabFollowTheGivenRowOfEachCase) {
   ASSERT_TRUE(MostraComTeclado(form));
   for (int linha : {0, 1, -1, 2, 0}) {
      form.caso.linhaFornecida = linha;
      form.GeraCasoInicial();
      VerificaFocoETab(form, "sorteio, linha " + std::to_string(linha));
   }
   form.caso.linhaFornecida = 1;
   form.ActionNovoCasoExecute();
   VerificaFocoETab(form, "novo caso");

   form.caso.linhaFornecida = 0;
   SalvaCaso(amb.Arquivo("caso.dat"));
   form.caso.linhaFornecida = 2;
   form.GeraCasoInicial();
   Edit("EditUsuarioAngulo")->setFocus();
   Le(amb.Arquivo("caso.dat"));
   ASSERT_TRUE(Edit("EditUsuarioSoma")->isReadOnly());
   EXPECT_EQ(QApplication::focusWidget(), Edit("EditUsuarioProduto"));
   VerificaFocoETab(form, "caso lido");
}

// An answer left empty shows "---" after the check: taking the focus by Tab
// or by a click selects it, so that the first key replaces it. A click on an
// edit with a value places the cursor as always.
TEST_F(FrameWindow, ANoValueTextIsSelectedWhenTheEditTakesTheFocus) {
   ASSERT_TRUE(MostraComTeclado(form));
   Digita("EditUsuarioProduto", "12.5");
   Exibe();
   QLineEdit* soma = Edit("EditUsuarioSoma");
   QLineEdit* angulo = Edit("EditUsuarioAngulo");
   ASSERT_EQ(soma->text(), "---");
   ASSERT_EQ(angulo->text(), "---");

   Edit("EditCalculoProduto")->setFocus();
   QTest::keyClick(Edit("EditCalculoProduto"), Qt::Key_Tab);
   ASSERT_EQ(QApplication::focusWidget(), angulo);
   EXPECT_EQ(angulo->selectedText(), "---");
   QTest::keyClick(angulo, Qt::Key_5);
   EXPECT_EQ(angulo->text(), "5");

   QTest::mouseClick(soma, Qt::LeftButton, {}, soma->rect().center());
   ASSERT_EQ(QApplication::focusWidget(), soma);
   EXPECT_EQ(soma->selectedText(), "---");
   QTest::keyClick(soma, Qt::Key_5);
   EXPECT_EQ(soma->text(), "5");

   QLineEdit* produto = Edit("EditUsuarioProduto");
   QTest::mouseClick(produto, Qt::LeftButton, {}, produto->rect().center());
   ASSERT_EQ(QApplication::focusWidget(), produto);
   EXPECT_FALSE(produto->hasSelectedText());
   // A second click in an edit that already has the focus places the cursor.
   QTest::keyClick(soma, Qt::Key_Backspace);
   soma->setText("---");
   soma->setFocus();
   QTest::mouseClick(soma, Qt::LeftButton, {}, soma->rect().center());
   EXPECT_FALSE(soma->hasSelectedText());
}

TEST_F(FrameWindow, SavesAndReadsTheCase) {
   form.caso.linhaFornecida = 0;
   amb.respostaDialogo = amb.Arquivo("caso.dat");
   form.ActionSalvaCasoExecute();
   ASSERT_EQ(amb.avisos.back(), "O caso de estudo foi salvo corretamente.");
   EXPECT_EQ(amb.dialogosSalvar.back().pastaInicial, amb.dirBase + "/Estudos/Teste/T");
   const TCasoTeste salvo = form.caso;
   form.caso = TCasoTeste{};
   Le(amb.Arquivo("caso.dat"));
   EXPECT_EQ(form.caso.a, salvo.a);
   EXPECT_EQ(form.caso.b, salvo.b);
   EXPECT_TRUE(form.PM_GetLinhaFornecida(0));
   EXPECT_TRUE(Edit("EditUsuarioSoma")->isReadOnly());
}

TEST_F(FrameWindow, ARecordThatIsNotFiniteIsRefusedAndTheScreenStays) {
   Digita("EditUsuarioSoma", "12");
   TRegistroCaso r(TCasoTeste::TamanhoRegistro);
   r.PutInt32(0, 9);
   r.PutInt32(4, 2);
   r.PutDouble(8, std::numeric_limits<double>::quiet_NaN());
   r.PutDouble(16, 1.0);
   ASSERT_TRUE(r.Grava(amb.Arquivo("nan.dat")));
   const auto antes = Tela(form);
   const TCasoTeste caso = form.caso;
   Le(amb.Arquivo("nan.dat"));
   EXPECT_EQ(amb.avisos.back(), "Erro na leitura do caso de estudo.");
   EXPECT_EQ(Tela(form), antes);
   EXPECT_EQ(form.caso.a, caso.a);
}

// "Ler de Arquivo" on a FIFO typed as a name (nothing writes to it), a
// device or a folder answers at once with the reason; the case on screen
// stays as it was.
TEST_F(FrameWindow, AFifoADeviceOrAFolderIsRefusedAndTheScreenStays) {
   VigiaFifo fifo(amb.Arquivo("fila.dat"));
   ASSERT_TRUE(fifo.Criada());
   Digita("EditUsuarioSoma", "12");
   const auto antes = Tela(form);
   const TCasoTeste caso = form.caso;
   const std::string especial =
       "o nome indicado não é um arquivo comum (é um pipe, um soquete ou um dispositivo).";
   const struct {
      std::string path;
      std::string motivo;
   } casos[] = {
       {fifo.Path(), especial},
       {"/dev/zero", especial},
       {amb.dirBase, "o nome indicado é uma pasta, não um arquivo."},
   };
   for (const auto& c : casos) {
      amb.avisos.clear();
      Le(c.path);
      EXPECT_EQ(
          amb.avisos,
          std::vector<std::string>{"Erro na leitura do caso de estudo.\n\nMotivo: " + c.motivo})
          << c.path;
      EXPECT_EQ(Tela(form), antes) << c.path;
      EXPECT_EQ(form.caso.a, caso.a) << c.path;
   }
   EXPECT_FALSE(fifo.Liberou());
}

// Both dialogs go on in the folder of the case last saved or opened, for as
// long as the window lives; another window keeps its own.
TEST_F(FrameWindow, DialogsOpenWhereTheLastCaseWas) {
   const std::string estudos = amb.dirBase + "/Estudos/Teste/T";
   const std::string meus = amb.dirBase + "/meus";
   ASSERT_TRUE(ForceDirectories(meus));
   SalvaCaso(meus + "/caso.dat");
   ASSERT_EQ(amb.avisos.back(), "O caso de estudo foi salvo corretamente.");
   EXPECT_EQ(amb.dialogosSalvar.back().pastaInicial, estudos);
   Le("");
   EXPECT_EQ(amb.dialogosAbrir.back().pastaInicial, meus);
   SalvaCaso("");
   EXPECT_EQ(amb.dialogosSalvar.back().pastaInicial, meus);
   Le(amb.dirBase + "/caso.dat");  // no such file: still the folder the student went to
   SalvaCaso("");
   EXPECT_EQ(amb.dialogosSalvar.back().pastaInicial, amb.dirBase);

   auto outra = NovaJanela<TFormTeste>(amb.apl, "/Estudos/Teste");
   amb.respostaDialogo = "";
   outra->ActionLeCasoExecute();
   EXPECT_EQ(amb.dialogosAbrir.back().pastaInicial, estudos);
}

// A variant with a drop-down of new-case kinds.
class TFormTesteTipos : public TFormTeste {
public:
   using TFormTeste::TFormTeste;
   void MontaTipos() { DefineTiposNovoCaso({{0, "Primeiro"}, {1, "Segundo"}}); }
   std::vector<int> tags;

protected:
   void NovoCaso(int tag) override {
      tags.push_back(tag);
      TFormTeste::NovoCaso(tag);
   }
};

TEST(FrameNewCaseKinds, ItemsAreExclusiveAndRepeatable) {
   TAmbienteExercicio amb;
   TFormTesteTipos form(nullptr, amb.apl, "/Estudos/Teste");
   form.MontaTipos();
   QMenu* menu = form.findChild<QMenu*>("PopupMenu");
   ASSERT_NE(menu, nullptr);
   ASSERT_EQ(menu->actions().size(), 2);
   for (QAction* a : menu->actions()) {
      EXPECT_TRUE(a->isCheckable());
      ASSERT_NE(a->actionGroup(), nullptr);
      EXPECT_TRUE(a->actionGroup()->isExclusive());
   }
   menu->actions()[1]->trigger();
   menu->actions()[1]->trigger();
   menu->actions()[0]->trigger();
   EXPECT_EQ(form.tags, (std::vector<int>{1, 1, 0}));
   for (QAction* a : menu->actions())
      EXPECT_FALSE(a->isChecked());
}

// The drop-down list of "   Gerar Novo Caso" opens from the keyboard, with
// Alt+Down or F4 on its button; Enter on the button does what a click does
// (with a list, nothing until a kind is chosen); Ctrl+N opens the list too.
TEST(FrameNewCaseKinds, TheListOpensFromTheKeyboard) {
   TAmbienteExercicio amb;
   TFormTesteTipos form(nullptr, amb.apl, "/Estudos/Teste");
   form.MontaTipos();
   ASSERT_TRUE(MostraComTeclado(form));
   auto* botao = form.findChild<QToolButton*>("ToolButton3");
   QMenu* menu = form.findChild<QMenu*>("PopupMenu");
   struct Tecla {
      Qt::Key tecla;
      Qt::KeyboardModifiers mods;
      bool abre;
   };
   for (const Tecla& t :
        {Tecla{Qt::Key_N, Qt::ControlModifier, true}, Tecla{Qt::Key_Down, Qt::AltModifier, true},
         Tecla{Qt::Key_F4, Qt::NoModifier, true}, Tecla{Qt::Key_Down, Qt::NoModifier, false},
         Tecla{Qt::Key_Return, Qt::NoModifier, false}}) {
      botao->setFocus(Qt::TabFocusReason);
      QWidget* aberto = nullptr;
      // The list runs its own loop while it is open: the second item is
      // chosen there with the arrows and Enter, as the student does.
      QTimer::singleShot(0, [&] {
         aberto = QApplication::activePopupWidget();
         if (aberto) {
            QTest::keyClick(aberto, Qt::Key_Down);
            QTest::keyClick(aberto, Qt::Key_Down);
            QTest::keyClick(aberto, Qt::Key_Return);
         }
      });
      form.tags.clear();
      QTest::keyClick(botao, t.tecla, t.mods);
      QCoreApplication::processEvents();
      EXPECT_EQ(aberto, t.abre ? menu : nullptr) << t.tecla;
      EXPECT_EQ(form.tags, t.abre ? std::vector<int>{1} : std::vector<int>{}) << t.tecla;
   }
}

// ---- the module window ------------------------------------------------------------------

class TFormModuloTeste : public TFormModulo {
public:
   TFormModuloTeste(TComponent* owner, VTApl* apl, TMainMenu* menu)
       : TFormModulo(owner, apl, "/Estudos/Teste"), proprio(new QMenuBar(this)) {
      item = proprio->addMenu(QStringLiteral("Teste     "));
      InsereMenu(proprio, item, menu);
   }
   ~TFormModuloTeste() override { Libera(formB, formA); }
   void AbreA() { AbreExercicio(formA); }
   void AbreB(double a) {
      AbreExercicio(formB, [a](TFormTeste& f) {
         f.GeraCasoInicial();
         f.caso.a = a;
      });
   }
   QMenuBar* proprio;
   QMenu* item;
   std::unique_ptr<TFormTeste> formA;
   std::unique_ptr<TFormTeste> formB;
};

using apoio::FechaJanelaModal;

// An exercise is modal to the window that opened its module only: the main
// window takes no input while it is open, a window outside that chain (a
// help viewer) does; the call returns when the exercise closes, and the
// exercise opens with the focus in its first answer.
TEST(FrameModuleWindow, ExerciseIsModalToTheMainWindowOnly) {
   TAmbienteExercicio amb;
   QWidget principal;
   auto* menu = new QMenuBar(&principal);
   int cliquesPrincipal = 0;
   auto* botaoPrincipal = new QPushButton(QStringLiteral("Principal"), &principal);
   botaoPrincipal->move(10, 40);
   QObject::connect(botaoPrincipal, &QPushButton::clicked, [&] { ++cliquesPrincipal; });
   auto* modulo = new TFormModuloTeste(&principal, amb.apl, menu);
   QWidget visualizador(nullptr, Qt::Window);
   int cliquesVisualizador = 0;
   auto* botaoVisualizador = new QPushButton(QStringLiteral("Fechar"), &visualizador);
   QObject::connect(botaoVisualizador, &QPushButton::clicked, [&] { ++cliquesVisualizador; });
   principal.show();
   visualizador.show();
   ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
   ASSERT_TRUE(QTest::qWaitForWindowExposed(&visualizador));

   QWidget* aberta = nullptr;
   Qt::WindowModality modalidade = Qt::NonModal;
   QWidget* foco = nullptr;
   QTimer::singleShot(0, [&] {
      aberta = QApplication::activeModalWidget();
      if (!aberta)
         return;
      modalidade = aberta->windowModality();
      foco = aberta->focusWidget();
      const auto clica = [](QWidget* botao) {
         QTest::mouseClick(botao->window()->windowHandle(), Qt::LeftButton, {},
                           botao->mapTo(botao->window(), botao->rect().center()));
      };
      clica(botaoPrincipal);
      clica(botaoVisualizador);
      aberta->close();
   });
   modulo->AbreA();
   ASSERT_NE(aberta, nullptr);
   EXPECT_EQ(aberta, modulo->formA.get());
   EXPECT_EQ(modalidade, Qt::WindowModal);
   // Its module's pointer is its one owner: no Qt parent. It hangs from the
   // main window all the same.
   EXPECT_EQ(aberta->parentWidget(), nullptr);
   ASSERT_NE(aberta->windowHandle(), nullptr);
   EXPECT_EQ(aberta->windowHandle()->transientParent(), principal.windowHandle());
   EXPECT_EQ(modulo->parentWidget(), &principal);
   EXPECT_EQ(foco, modulo->formA->findChild<QLineEdit*>("EditUsuarioSoma"));
   EXPECT_EQ(cliquesPrincipal, 0);
   EXPECT_EQ(cliquesVisualizador, 1);
   EXPECT_FALSE(modulo->formA->isVisible());
}

TEST(FrameModuleWindow, MenuGoesIntoTheMainMenuAndWindowsAreReused) {
   TAmbienteExercicio amb;
   QMenuBar principal;
   principal.addMenu(QStringLiteral("Arquivo"));
   auto modulo = std::make_unique<TFormModuloTeste>(nullptr, amb.apl, &principal);
   ASSERT_EQ(principal.actions().size(), 2);
   EXPECT_EQ(principal.actions()[1]->menu(), modulo->item);
   EXPECT_TRUE(modulo->proprio->actions().isEmpty());

   FechaJanelaModal();
   modulo->AbreA();
   TFormTeste* primeira = modulo->formA.get();
   ASSERT_NE(primeira, nullptr);
   EXPECT_EQ(primeira->parent(), nullptr);
   FechaJanelaModal();
   modulo->AbreA();
   EXPECT_EQ(modulo->formA.get(), primeira);
   FechaJanelaModal();
   modulo->AbreB(42.0);
   EXPECT_EQ(modulo->formB->caso.a, 42.0);

   std::vector<std::string> ordem;
   QObject::connect(modulo->formA.get(), &QObject::destroyed, [&] { ordem.push_back("A"); });
   QObject::connect(modulo->formB.get(), &QObject::destroyed, [&] { ordem.push_back("B"); });
   modulo.reset();
   EXPECT_EQ(ordem, (std::vector<std::string>{"B", "A"}));
}

// Each exercise window has one owner, its module's pointer: it goes once,
// whether its pointer is reset before the module window goes or the module
// window goes first (itself, or with the main window that is its Qt
// parent), and it shows the main window's icon, which a window without a
// Qt parent does not take by itself.
TEST(FrameModuleWindow, ExerciseWindowsGoOnceInEitherOrder) {
   TAmbienteExercicio amb;
   enum class TFim { ExercicioAntes, ModuloAntes, ComAPrincipal };
   for (const TFim fim : {TFim::ExercicioAntes, TFim::ModuloAntes, TFim::ComAPrincipal}) {
      SCOPED_TRACE(static_cast<int>(fim));
      auto principal = std::make_unique<QWidget>();
      QPixmap figura(16, 16);
      figura.fill(Qt::darkBlue);
      principal->setWindowIcon(QIcon(figura));
      QPointer<TFormModuloTeste> modulo = new TFormModuloTeste(principal.get(), amb.apl, nullptr);
      FechaJanelaModal();
      modulo->AbreA();
      FechaJanelaModal();
      modulo->AbreB(1.0);
      QPointer<TFormTeste> a = modulo->formA.get();
      QPointer<TFormTeste> b = modulo->formB.get();
      ASSERT_TRUE(a && b);
      EXPECT_EQ(a->parent(), nullptr);
      EXPECT_EQ(a->windowIcon().cacheKey(), principal->windowIcon().cacheKey());
      int fins = 0;
      QObject::connect(a, &QObject::destroyed, [&] { ++fins; });
      QObject::connect(b, &QObject::destroyed, [&] { ++fins; });
      switch (fim) {
         case TFim::ExercicioAntes:
            modulo->formA.reset();
            EXPECT_TRUE(a.isNull());
            EXPECT_FALSE(b.isNull());
            delete modulo.data();
            break;
         case TFim::ModuloAntes:
            delete modulo.data();
            break;
         case TFim::ComAPrincipal:
            principal.reset();
            EXPECT_TRUE(modulo.isNull());
            break;
      }
      EXPECT_TRUE(a.isNull());
      EXPECT_TRUE(b.isNull());
      EXPECT_EQ(fins, 2);
      principal.reset();
      EXPECT_EQ(fins, 2);
   }
}

// ---- placement -------------------------------------------------------------------------------

using FramePlacement = apoio::TTelaTeste;

TEST_P(FramePlacement, WindowInsideTheAvailableArea) {
   const QRect area = GetParam();
   TAmbienteExercicio amb;
   TFormTeste form(nullptr, amb.apl, "/Estudos/Teste");
   const QRect externa(form.pos(), TPosicaoJanela::TamanhoExterno(&form));
   EXPECT_TRUE(area.contains(externa))
       << externa.x() << "," << externa.y() << " " << externa.width() << "x" << externa.height();
}

INSTANTIATE_TEST_SUITE_P(Screens, FramePlacement,
                         ::testing::Values(QRect(0, 0, 1280, 800), QRect(0, 0, 1366, 768),
                                           QRect(0, 27, 1280, 773), QRect(0, 0, 800, 600)));

}  // namespace
