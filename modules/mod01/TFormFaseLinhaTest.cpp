// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The twin phase/line windows driven headless, and through them the frame's
// answer check, phasor protocol and study-case protocol.
#include <gtest/gtest.h>

#include <cfloat>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "ExercicioTestApoio.h"
#include "Funcao.h"
#include "Globais.h"
#include "TFormEst_VV.h"
#include "TFormTri_II.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"
#include "VTFasores.h"

namespace {

// The configs append their subfolder to this, such as "/YVV".
const char* const kPasta = "/Estudos/TrifasicosEquil";
// Row names in row order, used to build edit names such as EditUsuarioVanMod.
const char* const kLinhasVV[] = {"Van", "Vbn", "Vcn", "Vab", "Vbc", "Vca"};
// In the delta twin the phase currents Iab, Ibc and Ica come first, then the line currents.
const char* const kLinhasII[] = {"Iab", "Ibc", "Ica", "Ia", "Ib", "Ic"};
// On the default palette's white base; red is darkened to read 4.5:1 on white.
const QColor kVerde(0, 128, 0);
const QColor kVermelho(238, 0, 0);

// The answer check marks right and wrong through this palette role.
QColor CorFonte(const QLineEdit* e) {
   return e->palette().color(QPalette::Text);
}

// Every text the window shows in its answer rows and its sequence, in order.
std::vector<std::string> Tela(QWidget* janela, const char* const* linhas) {
   // Gathers 24 edit texts, each tagged read-only or writable, then the sequence text. A missing
   // widget yields "missing", so comparisons fail instead of touching null.
   std::vector<std::string> textos;
   for (int i = 0; i < 6; ++i) {
      for (const char* col : {"Usuario", "Calculo"}) {
         for (const char* k : {"Mod", "Fas"}) {
            auto* e = janela->findChild<QLineEdit*>(QString("Edit%1%2%3").arg(col, linhas[i], k));
            textos.push_back(e ? e->text().toStdString() + (e->isReadOnly() ? "|ro" : "|rw")
                               : "missing");
         }
      }
   }
   auto* cbox = janela->findChild<QComboBox*>("CBoxSeqFase");
   textos.push_back(cbox ? cbox->currentText().toStdString() : "missing");
   return textos;
}

// A subclass only to reach the new-case hook with a tag no menu item has.
class TFormEst_VVTeste : public TFormEst_VV {
public:
   using TFormEst_VV::TFormEst_VV;
   using TFormFaseLinha::NovoCaso;
};

class Est_VVJanela : public ::testing::Test {
protected:
   // The window is parented to dono, which deletes it.
   Est_VVJanela() { janela = new TFormEst_VVTeste(dono.get(), amb.apl, kPasta, nullptr); }

   // Sets the inputs directly and redraws, bypassing the random draw, so each test starts from a
   // known case.
   void DefineCaso(int seq, int g, double modulo, double fase) {
      TCasoFaseLinha& c = janela->PM_GetCaso();
      c.seqFase = seq;
      c.grandezaFornecida = g;
      c.moduloFornecido = modulo;
      c.faseFornecida = fase;
      janela->MontaCaso();
   }
   // A missing name is reported by EXPECT_NE with the name attached.
   QLineEdit* Edit(const std::string& nome) {
      auto* e = janela->findChild<QLineEdit*>(QString::fromStdString(nome));
      EXPECT_NE(e, nullptr) << nome;
      return e;
   }

   // Members are destroyed in reverse order, so dono and the window it owns go before amb.
   TAmbienteExercicio amb;
   std::unique_ptr<QWidget> dono = std::make_unique<QWidget>();
   TFormEst_VVTeste* janela = nullptr;  // owned by dono
};

// The given row is drawn anew with every case: the focus starts in the
// first answer left to the student and Tab never stops on the given row.
TEST_F(Est_VVJanela, FocusAndTabFollowEveryDrawnCase) {
   // A fixed seed makes the eight drawn cases the same on every run.
   ASSERT_TRUE(MostraComTeclado(*janela));
   RandSeed(11);
   for (int n = 0; n < 8; ++n) {
      janela->GeraCasoInicial();
      VerificaFocoETab(*janela, "caso " + std::to_string(n));
   }
}

TEST_F(Est_VVJanela, HasTheFrameAndItsNamedControls) {
   // Module 1, submodule 1, six rows, and the YVV subfolder under the fixture's study folder.
   EXPECT_EQ(janela->PM_GetNumModulo(), 1);
   EXPECT_EQ(janela->PM_GetNumSubmodulo(), 1);
   EXPECT_EQ(janela->PM_GetNumLinhas(), 6);
   EXPECT_EQ(janela->PM_GetPastaCaso(), "/Estudos/TrifasicosEquil/YVV");
   EXPECT_NE(janela->PM_GetFormFasor(), nullptr);
   // The button captions carry three leading spaces.
   const char* botoes[][2] = {{"ToolButton1", "   Fechar"},
                              {"ToolButton3", "   Gerar Novo Caso"},
                              {"ToolButton4", "   Ler de Arquivo"},
                              {"ToolButton5", "   Salvar em Arquivo"},
                              {"ToolButton2", "   Exibir Resultados"}};
   for (auto& b : botoes) {
      auto* botao = janela->findChild<QToolButton*>(b[0]);
      ASSERT_NE(botao, nullptr) << b[0];
      EXPECT_EQ(botao->text().toStdString(), b[1]);
   }
   auto* popup = janela->findChild<QMenu*>("PopupMenu");
   ASSERT_NE(popup, nullptr);
   // Seven actions, one per caption given in TFormEst_VV.
   ASSERT_EQ(popup->actions().size(), 7);
   EXPECT_EQ(popup->actions()[0]->text().toStdString(),
             "Aleatório completo (sorteia sequência, tensão e fase)");
   EXPECT_EQ(popup->actions()[6]->text().toStdString(),
             "Sorteia sequência e tensão e fixa fase CA");
}

TEST_F(Est_VVJanela, WorkedExampleOnScreen) {
   // Direct sequence, with row 3 (VAB) given as 380 V at 30 degrees.
   DefineCaso(0, 3, 380.0, 30.0);
   // The given row shows the formatted value and is read-only, and its program column is filled at
   // once. The other program edits stay empty until the results are shown.
   EXPECT_EQ(Edit("EditUsuarioVabMod")->text().toStdString(), "   380.000");
   EXPECT_EQ(Edit("EditUsuarioVabFas")->text().toStdString(), "  30.00");
   EXPECT_TRUE(Edit("EditUsuarioVabMod")->isReadOnly());
   EXPECT_EQ(Edit("EditCalculoVabMod")->text().toStdString(), "   380.000");
   EXPECT_TRUE(Edit("EditCalculoVanMod")->text().isEmpty());
   EXPECT_FALSE(Edit("EditUsuarioVanMod")->isReadOnly());

   janela->ActionExibeCalculoExecute();
   // VAN is 380 / root 3 = 219.393 V at 30 - 30 = 0 degrees; VBN and VCN follow at -120 and 120,
   // and VBC and VCA at -90 and 150.
   const char* esperado[][3] = {{"Van", "   219.393", "   0.00"}, {"Vbn", "   219.393", "-120.00"},
                                {"Vcn", "   219.393", " 120.00"}, {"Vab", "   380.000", "  30.00"},
                                {"Vbc", "   380.000", " -90.00"}, {"Vca", "   380.000", " 150.00"}};
   for (auto& e : esperado) {
      EXPECT_EQ(Edit(std::string("EditCalculo") + e[0] + "Mod")->text().toStdString(), e[1]);
      EXPECT_EQ(Edit(std::string("EditCalculo") + e[0] + "Fas")->text().toStdString(), e[2]);
   }
}

// Values: 100.5 and 99.5 pass against 100 but 100.51 and 99.49 fail, and around zero 0.005 passes
// while 0.0051 fails. Angles pass within 0.005 degree and are compared folded, so -180 matches 180
// and 330 matches -30, which as plain values differ. A non-finite computed value never passes.
TEST(AnswerRule, ToleranceAndFolding) {
   struct Caso {
      double digitado, calculado;
      TTipoValor tipo;
      bool certo;
   };
   const Caso casos[] = {
       {100.5, 100.0, TTipoValor::Valor, true},   {99.5, 100.0, TTipoValor::Valor, true},
       {100.51, 100.0, TTipoValor::Valor, false}, {99.49, 100.0, TTipoValor::Valor, false},
       {0.005, 0.0, TTipoValor::Valor, true},     {-0.005, 0.0, TTipoValor::Valor, true},
       {0.0051, 0.0, TTipoValor::Valor, false},   {0.0, 0.000009, TTipoValor::Valor, true},
       {1.005, 1.0, TTipoValor::Angulo, true},    {1.006, 1.0, TTipoValor::Angulo, false},
       {-180.0, 180.0, TTipoValor::Angulo, true}, {180.0, -180.0, TTipoValor::Angulo, true},
       {330.0, -30.0, TTipoValor::Angulo, true},  {330.0, -30.0, TTipoValor::Valor, false},
       {-100.0, 100.0, TTipoValor::Valor, false}, {0.0, std::nan(""), TTipoValor::Valor, false},
       {1.0, INFINITY, TTipoValor::Valor, false},
   };
   for (const Caso& c : casos) {
      const bool certo = c.tipo == TTipoValor::Angulo
                             ? TFormExercicioFasor::ConfereAngulo(c.digitado, c.calculado)
                             : TFormExercicio::ConfereValor(c.digitado, c.calculado);
      EXPECT_EQ(certo, c.certo) << c.digitado << " vs " << c.calculado;
   }
   EXPECT_EQ(TFormExercicio::TextoValor("%8.3f", INFINITY), "---");
   EXPECT_EQ(TFormExercicio::TextoValor("%8.3f", std::nan("")), "---");
   EXPECT_EQ(TFormExercicio::TextoValor("%8.3f", 1.5), "   1.500");
}

// Given VAN 100 V at 60 degrees: VBN at -60, VCN at 180, VAB 173.205 V.
TEST_F(Est_VVJanela, AnswersAreColoured) {
   // Each case starts from VAN given as 100 V at 60 degrees.
   struct Caso {
      const char* edit;
      const char* digitado;
      bool verde;
      const char* textoDepois;
   };
   // 300 passes for VBN's -60 because angles fold. An empty text is rewritten as "---" and counts
   // as wrong against 173.205.
   const Caso casos[] = {
       {"EditUsuarioVbnMod", "100.5", true, "100.5"},
       {"EditUsuarioVbnMod", "99.49", false, "99.49"},
       {"EditUsuarioVcnFas", "-180", true, "-180"},
       {"EditUsuarioVcnFas", "180", true, "180"},
       {"EditUsuarioVbnFas", "300", true, "300"},
       {"EditUsuarioVbnFas", "-60.5", false, "-60.5"},
       {"EditUsuarioVabMod", "173.205", true, "173.205"},
       {"EditUsuarioVabMod", "abc", false, "abc"},
       {"EditUsuarioVabMod", "", false, "---"},
       {"EditUsuarioVabMod", "---", false, "---"},
   };
   for (const Caso& c : casos) {
      // The case is reset each time, so earlier answers and colours do not carry over.
      DefineCaso(0, 0, 100.0, 60.0);
      Edit(c.edit)->setText(c.digitado);
      janela->ActionExibeCalculoExecute();
      EXPECT_EQ(CorFonte(Edit(c.edit)), c.verde ? kVerde : kVermelho)
          << c.edit << " " << c.digitado;
      EXPECT_EQ(Edit(c.edit)->text().toStdString(), c.textoDepois);
   }
}

// Given VAB at 30 degrees, so VAN's angle is 0: an empty answer, "---" or a
// text that is no number all count as 0 and are right there.
TEST_F(Est_VVJanela, AnEmptyAnswerAgainstZero) {
   // "0.004" is within 0.005 of zero, so it passes too.
   for (const char* digitado : {"", "---", "abc", "0.004"}) {
      DefineCaso(0, 3, 380.0, 30.0);
      Edit("EditUsuarioVanFas")->setText(digitado);
      janela->ActionExibeCalculoExecute();
      EXPECT_EQ(CorFonte(Edit("EditUsuarioVanFas")), kVerde) << digitado;
   }
}

TEST_F(Est_VVJanela, TheGivenRowIsNotColoured) {
   DefineCaso(0, 3, 380.0, 30.0);
   janela->ActionExibeCalculoExecute();
   // The given row keeps the default black text and its formatted value, while VBC, left empty, is
   // red.
   EXPECT_EQ(CorFonte(Edit("EditUsuarioVabMod")), QColor(Qt::black));
   EXPECT_EQ(CorFonte(Edit("EditUsuarioVabFas")), QColor(Qt::black));
   EXPECT_EQ(Edit("EditUsuarioVabMod")->text().toStdString(), "   380.000");
   EXPECT_EQ(CorFonte(Edit("EditUsuarioVbcMod")), kVermelho);
   EXPECT_TRUE(janela->PM_GetLinhaFornecida(3));

   // A second press after correcting the answer repeats every step.
   Edit("EditUsuarioVbcMod")->setText("380");
   janela->ActionExibeCalculoExecute();
   EXPECT_EQ(CorFonte(Edit("EditUsuarioVbcMod")), kVerde);
}

TEST_F(Est_VVJanela, PhasorsAreDrawnBeside) {
   DefineCaso(0, 3, 380.0, 30.0);
   {
      // TTroca swaps in a 1920 by 1080 screen area for this block, so the placement does not
      // depend on the real screen.
      const TTroca telaTeste(TPosicaoJanela::DefineAreaTeste,
                             std::optional<QRect>(QRect(0, 0, 1920, 1080)));
      janela->move(100, 50);
      janela->show();
      janela->ActionExibeCalculoExecute();
   }
   QWidget* fasor = janela->PM_GetFormFasor();
   EXPECT_TRUE(fasor->isVisible());
   // The phasor window sits flush against the right edge of the main window's frame, at the same
   // top.
   EXPECT_EQ(fasor->x(), janela->x() + janela->frameGeometry().width());
   EXPECT_EQ(fasor->y(), janela->y());
   ASSERT_EQ(amb.fasores->PM_GetNumConjuntos(), 3);
   // These are the group numbers TFormEst_VV passes; the scale is VAB's 380 V magnitude.
   const int grupos[] = {0, 1, 23};
   const char* titulos[] = {"Tensões de fase", "Tensões de linha",
                            "Composição das tensões de linha"};
   for (int i = 0; i < 3; ++i) {
      const ConjuntoFasores* c = amb.fasores->PM_GetConjunto(i);
      EXPECT_EQ(c->grupo, grupos[i]);
      EXPECT_EQ(c->titulo, titulos[i]);
      EXPECT_EQ(c->unidade, "V");
      EXPECT_DOUBLE_EQ(c->escala, 380.0);
   }
   // VBN: 219.393 V at -120 degrees; VAB: 380 V at 30 degrees.
   EXPECT_NEAR(amb.fasores->PM_GetConjunto(0)->fasor[1].real(), -219.393 / 2, 1e-9);
   // VBN's real part is 219.393 times cos(-120), half of -219.393; VAB's imaginary part is 380
   // times sin 30, which is 190.
   EXPECT_NEAR(amb.fasores->PM_GetConjunto(1)->fasor[0].imag(), 190.0, 1e-9);
   // The composition set starts again at VAN: 219.393 at 0 degrees.
   EXPECT_NEAR(amb.fasores->PM_GetConjunto(2)->fasor[0].real(), 219.393, 1e-9);

   // A new case hides the phasor window again and clears the answers.
   Edit("EditUsuarioVanMod")->setText("1");
   janela->GeraCasoInicial();
   EXPECT_FALSE(fasor->isVisible());
   // The new case may give VAN itself, and then the edit is read-only rather than empty.
   EXPECT_TRUE(Edit("EditUsuarioVanMod")->text().isEmpty() ||
               Edit("EditUsuarioVanMod")->isReadOnly());
}

TEST_F(Est_VVJanela, NewCaseKinds) {
   RandSeed(99);
   DefineCaso(0, 3, 380.0, 30.0);
   janela->ActionExibeCalculoExecute();
   // The button's face with no item marked only hides the phasor window.
   janela->findChild<QToolButton*>("ToolButton3")->click();
   EXPECT_FALSE(janela->PM_GetFormFasor()->isVisible());
   EXPECT_EQ(janela->PM_GetCaso().moduloFornecido, 380.0);
   EXPECT_EQ(Edit("EditCalculoVanMod")->text().toStdString(), "   219.393");

   auto* popup = janela->findChild<QMenu*>("PopupMenu");
   // Item 4 carries tag 4, which fixes row 3, VAB.
   QAction* fixaAB = popup->findChild<QAction*>("MenuItemNovoCaso4");
   ASSERT_NE(fixaAB, nullptr);
   fixaAB->trigger();
   // Items fire once and are not left checked.
   EXPECT_FALSE(fixaAB->isChecked());
   EXPECT_EQ(janela->PM_GetCaso().grandezaFornecida, 3);
   const double primeiro = janela->PM_GetCaso().moduloFornecido;
   fixaAB->trigger();
   EXPECT_EQ(janela->PM_GetCaso().grandezaFornecida, 3);
   // A second trigger draws a new magnitude for the same row.
   EXPECT_NE(janela->PM_GetCaso().moduloFornecido, primeiro);
   for (QAction* item : popup->actions())
      EXPECT_FALSE(item->isChecked());
   EXPECT_TRUE(amb.avisos.empty());

   // Tag 7 has no menu item; the subclass reaches it directly.
   janela->NovoCaso(7);
   EXPECT_EQ(amb.avisos, std::vector<std::string>{"Opção inválida."});
}

TEST_F(Est_VVJanela, AChangedSequence) {
   DefineCaso(0, 3, 380.0, 30.0);
   Edit("EditUsuarioVanMod")->setText("219.393");
   janela->ActionExibeCalculoExecute();
   auto* cbox = janela->findChild<QComboBox*>("CBoxSeqFase");
   // Picking the sequence already shown changes nothing.
   emit cbox->activated(cbox->currentIndex());
   EXPECT_EQ(Edit("EditUsuarioVanMod")->text().toStdString(), "219.393");
   EXPECT_TRUE(janela->PM_GetFormFasor()->isVisible());
   // A changed choice reaches the window through the drop-down's own signal.
   cbox->setCurrentIndex(1);
   EXPECT_FALSE(janela->PM_GetFormFasor()->isVisible());
   EXPECT_EQ(janela->PM_GetCaso().seqFase, 1);
   // The given VAB stays as it was, while the typed VAN is cleared and its colour reset.
   EXPECT_EQ(Edit("EditUsuarioVabMod")->text().toStdString(), "   380.000");
   EXPECT_TRUE(Edit("EditUsuarioVanMod")->text().isEmpty());
   EXPECT_EQ(CorFonte(Edit("EditUsuarioVanMod")), QColor(Qt::black));
   // Inverse: VAB leads VAN by -30, so VAN is at 60 degrees.
   EXPECT_DOUBLE_EQ(janela->PM_GetValorCalculado(1), 60.0);
}

// The sequence list is read by its label, which says its whole name, with
// its item as its value. A change from the keyboard is heard, with the
// answers and marks it clears when there were any.
TEST_F(Est_VVJanela, ASequenceChangeIsHeardWithTheAnswersItClears) {
   std::vector<std::string> ouvidos;
   // For this test's scope the announcement hook is replaced by one that records each spoken text.
   TTroca<AnuncioFn> voz(
       DefineAnuncio, [&ouvidos](QWidget*, const std::string& texto) { ouvidos.push_back(texto); });
   DefineCaso(0, 3, 380.0, 30.0);
   auto* cbox = janela->findChild<QComboBox*>("CBoxSeqFase");
   // The label's buddy ties the list to its name for screen readers.
   EXPECT_EQ(janela->findChild<QLabel*>("LabelSeqFase")->buddy(), cbox);
   EXPECT_EQ(NomeAcessivel(cbox).toStdString(), "Sequência de Fases");
   EXPECT_EQ(RotuloAcessivel(cbox).toStdString(), "Sequência de Fases");
   EXPECT_EQ(TextoAcessivel(cbox, QAccessible::Value).toStdString(), "DIRETA");
   // Down picks INVERSA; with no answers typed, only the item is announced.
   QTest::keyClick(cbox, Qt::Key_Down);
   Edit("EditUsuarioVanMod")->setText("219.393");
   // Going back up with VAN typed announces the change together with the clearing.
   QTest::keyClick(cbox, Qt::Key_Up);
   EXPECT_TRUE(Edit("EditUsuarioVanMod")->text().isEmpty());
   Edit("EditUsuarioVanMod")->setText("219.393");
   janela->ActionExibeCalculoExecute();
   // VAN's magnitude is right, and so is its blank angle, which is 0°.
   auto* resultado = janela->findChild<QLabel*>("LabelResultado");
   // Ten answer fields in five open rows; VAN's magnitude and its blank angle are the two right
   // ones.
   EXPECT_EQ(resultado->text().toStdString(), "2 respostas certas, 8 erradas");
   QTest::keyClick(cbox, Qt::Key_Down);
   // A sequence change also empties the result label, and with marks cleared it is announced with
   // "respostas apagadas".
   EXPECT_TRUE(resultado->text().isEmpty());
   EXPECT_EQ(ouvidos, (std::vector<std::string>{"INVERSA", "DIRETA, respostas apagadas",
                                                "2 respostas certas, 8 erradas",
                                                "INVERSA, respostas apagadas"}));
}

TEST_F(Est_VVJanela, SavesTheGoldenRecord) {
   DefineCaso(0, 3, 380.0, 30.0);
   const std::string path = amb.Arquivo("yvv.dat");
   amb.respostaDialogo = path;
   janela->ActionSalvaCasoExecute();
   EXPECT_EQ(amb.avisos, std::vector<std::string>{"O caso de estudo foi salvo corretamente."});
   // 32 bytes in the layout GravaCaso writes below: module, submodule, sequence and given row as
   // 32-bit integers, then magnitude and angle as doubles.
   EXPECT_EQ(HexArquivo(path),
             "01000000010000000000000003000000"
             "0000000000c077400000000000003e40");
   // The save dialog opens in the twin's study subfolder with the .dat filter.
   ASSERT_EQ(amb.dialogosSalvar.size(), 1u);
   EXPECT_EQ(amb.dialogosSalvar[0].pastaInicial, amb.dirBase + "/Estudos/TrifasicosEquil/YVV");
   EXPECT_EQ(amb.dialogosSalvar[0].filtro,
             "Arquivos de dados (*.dat)|*.dat|Todos arquivos (*.*)|*.*");
   EXPECT_EQ(amb.dialogosSalvar[0].extensaoPadrao, ".dat");
}

TEST_F(Est_VVJanela, AFailingSave) {
   DefineCaso(0, 3, 380.0, 30.0);
   // A path inside a missing folder fails, and the warning gives the reason.
   amb.respostaDialogo = amb.Arquivo("nao/existe/caso.dat");
   janela->ActionSalvaCasoExecute();
   EXPECT_EQ(amb.avisos,
             std::vector<std::string>{
                 "Erro na gravação do caso de estudo.\n\nMotivo: a pasta do arquivo não existe."});
   amb.avisos.clear();
   // An empty dialog answer is a cancel: nothing is written or announced.
   amb.respostaDialogo = "";
   janela->ActionSalvaCasoExecute();
   EXPECT_TRUE(amb.avisos.empty());
}

// Writes a record of this window's layout, cut to tamanho bytes.
void GravaCaso(const std::string& path, int mod, int sub, double modulo, double fase,
               size_t tamanho = 32) {
   // The full 32-byte record is always built, and tamanho only limits how many bytes are
   // hex-encoded, so 31 gives a truncated file. The sequence is fixed at 1 and the given row at 5
   // (VCA).
   TRegistroCaso r(32);
   r.PutInt32(0, mod);
   r.PutInt32(4, sub);
   r.PutInt32(8, 1);
   r.PutInt32(12, 5);
   r.PutDouble(16, modulo);
   r.PutDouble(24, fase);
   std::string hex;
   for (unsigned char ch : r.Bytes().substr(0, tamanho)) {
      static const char* d = "0123456789abcdef";
      // The high nibble comes first, then the low one, giving two hex digits per byte.
      hex += d[ch >> 4];
      hex += d[ch & 0xF];
   }
   GravaHex(path, hex);
}

TEST_F(Est_VVJanela, RefusedReads) {
   const std::string erro = "Erro na leitura do caso de estudo.";
   const std::string outro = "O arquivo selecionado não corresponde a este módulo/submódulo.";
   struct Caso {
      const char* nome;
      int mod, sub;
      double modulo, fase;
      size_t tamanho;  // 0: no file at all
      const std::string& aviso;
      bool limpaRespostas;
   };
   // 31 bytes is one short, and a size of 0 writes no file. 1e6 would show VAB as 1000000.000, too
   // wide for its edit. Records of another submodule or module get a different message and, unlike
   // the rest, clear the typed answer.
   const Caso casos[] = {
       {"curto.dat", 1, 1, 100.0, 0.0, 31, erro, false},
       {"ausente.dat", 1, 1, 100.0, 0.0, 0, erro, false},
       {"nan.dat", 1, 1, std::nan(""), 0.0, 32, erro, false},
       {"inf.dat", 1, 1, 100.0, INFINITY, 32, erro, false},
       {"menosinf.dat", 1, 1, -INFINITY, 0.0, 32, erro, false},
       // Values too wide for the edits that would show them.
       {"dblmax.dat", 1, 1, DBL_MAX, 0.0, 32, erro, false},
       {"1e308.dat", 1, 1, 1e308, 1e308, 32, erro, false},
       {"menos1e308.dat", 1, 1, -1e308, 0.0, 32, erro, false},
       {"milhao.dat", 1, 1, 1e6, 0.0, 32, erro, false},  // VAB 1000000.000 V
       {"tri_ii.dat", 1, 3, 10.0, 0.0, 32, outro, true},
       {"mod02.dat", 2, 1, 10.0, 0.0, 32, outro, true},
   };
   // Each case starts from the same known case with an answer typed, so every refusal can be seen
   // to keep it.
   for (const Caso& c : casos) {
      DefineCaso(0, 3, 380.0, 30.0);
      Edit("EditUsuarioVanMod")->setText("219");
      const std::string path = amb.Arquivo(c.nome);
      if (c.tamanho > 0)
         GravaCaso(path, c.mod, c.sub, c.modulo, c.fase, c.tamanho);
      amb.avisos.clear();
      amb.respostaDialogo = path;
      janela->ActionLeCasoExecute();
      EXPECT_EQ(amb.avisos, std::vector<std::string>{c.aviso}) << c.nome;
      // The case is unchanged after every refusal.
      EXPECT_EQ(janela->PM_GetCaso().moduloFornecido, 380.0) << c.nome;
      EXPECT_EQ(janela->PM_GetCaso().grandezaFornecida, 3) << c.nome;
      EXPECT_EQ(janela->PM_GetCaso().seqFase, 0) << c.nome;
      EXPECT_EQ(Edit("EditUsuarioVanMod")->text().isEmpty(), c.limpaRespostas) << c.nome;
   }
}

// The widest given voltage its edits show whole loads, whatever its angle
// (folded into (-180, 180]); a denormal one reads as zero.
TEST_F(Est_VVJanela, TheWidestValuesStillLoad) {
   // 999999.999 is the widest value that fits, and the 1e308 angle is folded before display. The
   // given row is 5, VCA, so the value lands in EditUsuarioVcaMod.
   const struct {
      double modulo, fase;
      const char* vab;
   } casos[] = {{999999.999, 1e308, "999999.999"}, {4.9e-324, 0.0, "     0.000"}};
   for (const auto& c : casos) {
      const std::string path = amb.Arquivo("largo.dat");
      GravaCaso(path, 1, 1, c.modulo, c.fase);
      amb.avisos.clear();
      amb.respostaDialogo = path;
      janela->ActionLeCasoExecute();
      EXPECT_TRUE(amb.avisos.empty()) << c.modulo;
      EXPECT_EQ(Edit("EditUsuarioVcaMod")->text().toStdString(), c.vab) << c.modulo;
   }
}

// A longer file is read only as far as the record goes.
TEST_F(Est_VVJanela, ALongerFile) {
   const std::string path = amb.Arquivo("longo.dat");
   // The four bytes past the 32-byte record are ignored.
   GravaHex(path, "0100000001000000000000000000000000000000000059400000000000003e40ffffffff");
   amb.respostaDialogo = path;
   janela->ActionLeCasoExecute();
   EXPECT_TRUE(amb.avisos.empty());
   EXPECT_EQ(janela->PM_GetCaso().moduloFornecido, 100.0);
   EXPECT_EQ(janela->PM_GetCaso().faseFornecida, 30.0);
}

TEST_F(Est_VVJanela, ACancelledReadKeepsTheCase) {
   DefineCaso(0, 3, 380.0, 30.0);
   janela->ActionExibeCalculoExecute();
   Edit("EditUsuarioVanMod")->setText("219");
   amb.respostaDialogo = "";
   // Cancelling still hides the phasor window, but it keeps the typed answer and the case.
   janela->ActionLeCasoExecute();
   EXPECT_FALSE(janela->PM_GetFormFasor()->isVisible());
   EXPECT_EQ(Edit("EditUsuarioVanMod")->text().toStdString(), "219");
   EXPECT_TRUE(amb.avisos.empty());
   ASSERT_EQ(amb.dialogosAbrir.size(), 1u);
   // The open dialog starts in the study subfolder.
   EXPECT_EQ(amb.dialogosAbrir[0].pastaInicial, amb.dirBase + "/Estudos/TrifasicosEquil/YVV");
}

// A record with a given row outside 0..5 and sequence 7: no row is given,
// every row is coloured, the sequence reads as inverse.
TEST_F(Est_VVJanela, AReadWithoutAGivenRow) {
   const std::string path = amb.Arquivo("sem.dat");
   GravaHex(path,
            "01000000010000000700000009000000"
            "00000000000059400000000000c06240");  // 100 V at 150 degrees
   amb.respostaDialogo = path;
   janela->ActionLeCasoExecute();
   EXPECT_TRUE(amb.avisos.empty());
   // Any nonzero sequence shows as INVERSA.
   EXPECT_EQ(janela->findChild<QComboBox*>("CBoxSeqFase")->currentText().toStdString(), "INVERSA");
   for (const char* l : kLinhasVV) {
      EXPECT_FALSE(Edit(std::string("EditUsuario") + l + "Mod")->isReadOnly()) << l;
      EXPECT_TRUE(Edit(std::string("EditUsuario") + l + "Mod")->text().isEmpty()) << l;
   }
   // With no given row, every row is open and empty, so each answer is checked and found wrong.
   janela->ActionExibeCalculoExecute();
   for (const char* l : kLinhasVV) {
      EXPECT_EQ(CorFonte(Edit(std::string("EditUsuario") + l + "Mod")), kVermelho) << l;
   }
   // A line quantity: the phase magnitude is 100 / root 3 rounded.
   EXPECT_EQ(Edit("EditCalculoVanMod")->text().toStdString(), "    57.735");
}

// A huge magnitude gives an infinite line magnitude: the program column
// shows no value instead of "inf", and the phasors stay finite.
TEST_F(Est_VVJanela, AComputedValueThatIsNotFinite) {
   // A VAN of 1e308 V times root 3 overflows to infinity for the line magnitudes.
   DefineCaso(0, 0, 1e308, 0.0);
   janela->ActionExibeCalculoExecute();
   for (const std::string& t : Tela(janela, kLinhasVV)) {
      EXPECT_EQ(t.find("inf"), std::string::npos) << t;
      EXPECT_EQ(t.find("nan"), std::string::npos) << t;
   }
   // The program column shows "---", and the phasor sets hold only finite values.
   EXPECT_EQ(Edit("EditCalculoVabMod")->text().toStdString(), "---");
   for (int i = 0; i < amb.fasores->PM_GetNumConjuntos(); ++i) {
      const ConjuntoFasores* c = amb.fasores->PM_GetConjunto(i);
      EXPECT_TRUE(std::isfinite(c->escala));
      for (const auto& f : c->fasor)
         EXPECT_TRUE(std::isfinite(f.real()) && std::isfinite(f.imag()));
   }
}

TEST_F(Est_VVJanela, CloseHidesBoth) {
   DefineCaso(0, 3, 380.0, 30.0);
   janela->show();
   janela->ActionExibeCalculoExecute();
   ASSERT_TRUE(janela->PM_GetFormFasor()->isVisible());
   // Closing by the action or by the window's close box hides both windows, and the case stays.
   janela->ActionCloseExecute();
   EXPECT_FALSE(janela->isVisible());
   EXPECT_FALSE(janela->PM_GetFormFasor()->isVisible());
   // The data survive the close.
   EXPECT_EQ(janela->PM_GetCaso().moduloFornecido, 380.0);

   janela->show();
   janela->ActionExibeCalculoExecute();
   janela->close();  // the close box
   EXPECT_FALSE(janela->isVisible());
   EXPECT_FALSE(janela->PM_GetFormFasor()->isVisible());
}

// Save, draw anew, read back: the same screen as when the case was saved,
// for both twins; the open dialog starts where the case was saved.
template <class Janela>
void IdaEVolta(const char* const* linhas, int seq, int g, double modulo, double fase,
               const std::string& hexEsperado) {
   // Each window gets its own environment and owner; dono is declared after amb, so it and the
   // window are destroyed first.
   TAmbienteExercicio amb;
   QWidget dono;
   auto* janela = new Janela(&dono, amb.apl, kPasta, nullptr);
   TCasoFaseLinha& c = janela->PM_GetCaso();
   c.seqFase = seq;
   c.grandezaFornecida = g;
   c.moduloFornecido = modulo;
   c.faseFornecida = fase;
   janela->MontaCaso();
   const std::vector<std::string> antes = Tela(janela, linhas);
   const std::string path = amb.Arquivo("caso.dat");
   amb.respostaDialogo = path;
   janela->ActionSalvaCasoExecute();
   EXPECT_EQ(HexArquivo(path), hexEsperado);

   // A seeded fresh draw replaces the case before the read, so an equal screen proves the read
   // restored it.
   RandSeed(3);
   janela->GeraCasoInicial();
   janela->ActionLeCasoExecute();
   EXPECT_EQ(Tela(janela, linhas), antes);
   // Only the save's notice appears; a good read adds none.
   EXPECT_EQ(amb.avisos, std::vector<std::string>{"O caso de estudo foi salvo corretamente."});
   ASSERT_EQ(amb.dialogosAbrir.size(), 1u);
   // The open dialog starts in the saved file's folder.
   EXPECT_EQ(amb.dialogosAbrir[0].pastaInicial, ExtractFileDir(path));
}

TEST(PhaseLineWindows, Est_VVRoundTrip) {
   IdaEVolta<TFormEst_VV>(kLinhasVV, 0, 3, 380.0, 30.0,
                          "01000000010000000000000003000000"
                          "0000000000c077400000000000003e40");
}

TEST(PhaseLineWindows, Tri_IIRoundTrip) {
   // Inverse sequence, with row 5 given as 10 A at -45.5 degrees, in submodule 3.
   IdaEVolta<TFormTri_II>(kLinhasII, 1, 5, 10.0, -45.5,
                          "01000000030000000100000005000000"
                          "00000000000024400000000000c046c0");
}

TEST(PhaseLineWindows, Tri_IIExampleAndPhasors) {
   TAmbienteExercicio amb;
   QWidget dono;
   auto* janela = new TFormTri_II(&dono, amb.apl, kPasta, nullptr);
   EXPECT_EQ(janela->PM_GetNumSubmodulo(), 3);
   EXPECT_EQ(janela->PM_GetPastaCaso(), "/Estudos/TrifasicosEquil/DII");
   TCasoFaseLinha& c = janela->PM_GetCaso();
   // Direct sequence, with row 3 (IA) given as 10 A at 0 degrees.
   c.seqFase = 0;
   c.grandezaFornecida = 3;
   c.moduloFornecido = 10.0;
   c.faseFornecida = 0.0;
   janela->MontaCaso();
   EXPECT_EQ(janela->findChild<QLineEdit*>("EditUsuarioIaMod")->text().toStdString(), "  10.000");
   janela->ActionExibeCalculoExecute();
   // IAB is 10 / root 3 = 5.774 A at 0 + 30 = 30 degrees, and IBC is at 30 - 120 = -90.
   EXPECT_EQ(janela->findChild<QLineEdit*>("EditCalculoIabMod")->text().toStdString(), "   5.774");
   EXPECT_EQ(janela->findChild<QLineEdit*>("EditCalculoIabFas")->text().toStdString(), "  30.00");
   EXPECT_EQ(janela->findChild<QLineEdit*>("EditCalculoIbcFas")->text().toStdString(), " -90.00");
   ASSERT_EQ(amb.fasores->PM_GetNumConjuntos(), 3);
   const int grupos[] = {10, 11, 24};
   const char* titulos[] = {"Correntes de fase", "Correntes de linha",
                            "Composição das correntes de linha"};
   for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(amb.fasores->PM_GetConjunto(i)->grupo, grupos[i]);
      EXPECT_EQ(amb.fasores->PM_GetConjunto(i)->titulo, titulos[i]);
      EXPECT_EQ(amb.fasores->PM_GetConjunto(i)->unidade, "A");
   }
   auto* popup = janela->findChild<QMenu*>("PopupMenu");
   ASSERT_NE(popup, nullptr);
   // Item 4 fixes row 3, line A.
   EXPECT_EQ(popup->actions()[4]->text().toStdString(),
             "Sorteia sequência e corrente e fixa linha A");
}

}  // namespace
