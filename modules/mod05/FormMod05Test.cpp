// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include "ArranjosTestApoio.h"
#include "FormMod05Fixture.h"
#include "Mod05.h"
#include "TFormResultados.h"
#include "TRedeTrifasica.h"
#include "TTroca.h"
#include "Teclado.h"
#include "VTMatriz.h"
#include "VerificaZeroNegativo.h"

namespace mod05_teste {
namespace {

using C = std::complex<double>;

// The fixture's window adds its menu to `barra` when built; the title is compared with its
// trailing spaces, and the window stays hidden until the menu's second item is triggered.
TEST_F(FormMod05, MenuItemGoesToTheMainMenu) {
   ASSERT_EQ(barra->actions().size(), 1);
   QMenu* menu = barra->actions()[0]->menu();
   ASSERT_NE(menu, nullptr);
   EXPECT_EQ(TextoSemMnemonico(menu->title()).toStdString(), "Trifásicos Deseq.     ");
   ASSERT_EQ(menu->actions().size(), 2);
   EXPECT_EQ(TextoSemMnemonico(menu->actions()[0]->text()).toStdString(),
             "Base de Dados de Linhas de Alta, Média e Baixa Tensão");
   EXPECT_EQ(TextoSemMnemonico(menu->actions()[1]->text()).toStdString(),
             "Cálculo de redes trifásicas desequilibradas");
   EXPECT_FALSE(janela->isVisible());
   menu->actions()[1]->trigger();
   EXPECT_TRUE(janela->isVisible());
   EXPECT_EQ(janela->windowTitle().toStdString(), "Cálculo de redes trifásicas desequilibradas");
}

// A second window built by the factory on another menu bar puts its single entry on that bar, not
// on `barra`, and stays hidden; `f` is freed at the end of the test body, before TearDown deletes
// `apl`.
TEST_F(FormMod05, FactoryBuildsTheWindowHidden) {
   QMenuBar outra;
   std::unique_ptr<TForm> f(DLL_NewFormMod05(principal.get(), apl, &outra));
   ASSERT_NE(f, nullptr);
   EXPECT_FALSE(f->isVisible());
   EXPECT_EQ(outra.actions().size(), 1);
}

// The fields as IniciaDados in SetUp leaves them: no arrangement chosen (index -1), no sections,
// and the same labels, rows and common point that RadioEstrelaIsolada gives in the next test.
TEST_F(FormMod05, DefaultsOfANewNetwork) {
   EXPECT_EQ(Texto("EditVanMod"), "  7967.434");
   EXPECT_EQ(Texto("EditVanFas"), "   0.00");
   EXPECT_EQ(Texto("EditComprimento"), "0.");
   EXPECT_EQ(Texto("EditNumTrechos"), "0");
   EXPECT_EQ(Combo("ComboBoxCorrW1")->currentText(), "A");
   EXPECT_EQ(Combo("ComboBoxCorrW2")->currentText(), "B");
   EXPECT_EQ(Texto("EditPontoComumBV"), "C");
   EXPECT_TRUE(Edit("EditCorrW3")->isHidden());
   EXPECT_TRUE(Edit("EditRn")->isHidden());
   EXPECT_EQ(Combo("CBoxSeqFase")->currentText(), "DIRETA");
   EXPECT_EQ(Controle<QLabel>("LabelZA")->text(), "ZA");
   EXPECT_TRUE(Edit("EditVanMod")->isReadOnly());
   EXPECT_EQ(Combo("ComboBoxArranjo")->currentIndex(), -1);
}

// W1 is first set to index 2; switching to the grounded star still ends with W1 on A, W2 on B and
// C on the third coil, with N as the common point and the neutral row shown.
TEST_F(FormMod05, ConnectionSetsLabelsRowsAndCoils) {
   Escolhe("ComboBoxCorrW1", 2);
   Clica("RadioEstrelaAterrada");
   EXPECT_FALSE(Edit("EditRn")->isHidden());
   EXPECT_FALSE(Controle<QLabel>("LabelZN")->isHidden());
   EXPECT_FALSE(Edit("EditCorrW3")->isHidden());
   EXPECT_EQ(Texto("EditCorrW3"), "C");
   EXPECT_EQ(Texto("EditPontoComumBV"), "N");
   EXPECT_EQ(Combo("ComboBoxCorrW1")->currentText(), "A");
   EXPECT_EQ(Combo("ComboBoxCorrW2")->currentText(), "B");

   // The delta connection renames the impedance labels to line pairs, hides the neutral and
   // third-coil rows, and puts C back as the common point.
   Clica("RadioTriangulo");
   EXPECT_EQ(Controle<QLabel>("LabelZA")->text(), "ZAB");
   EXPECT_EQ(Controle<QLabel>("LabelZB")->text(), "ZBC");
   EXPECT_EQ(Controle<QLabel>("LabelZC")->text(), "ZCA");
   EXPECT_TRUE(Edit("EditRn")->isHidden());
   EXPECT_TRUE(Edit("EditCorrW3")->isHidden());
   EXPECT_EQ(Texto("EditPontoComumBV"), "C");

   Clica("RadioEstrelaIsolada");
   EXPECT_EQ(Controle<QLabel>("LabelZA")->text(), "ZA");
   EXPECT_EQ(Texto("EditPontoComumBV"), "C");
}

// One case: the radio clicked, the drop-down set and the index chosen in it, then the expected W1
// and W2 texts, the third-coil text and the common point.
struct EscolhaBobina {
   const char* radio;
   const char* combo;
   int fase;
   const char *w1, *w2, *w3, *comum;
};

class FormMod05Coils : public FormMod05, public ::testing::WithParamInterface<EscolhaBobina> {};

TEST_P(FormMod05Coils, DropDownsFollowTheRule) {
   const EscolhaBobina e = GetParam();
   Clica(e.radio);
   Escolhe(e.combo, e.fase);
   EXPECT_EQ(Combo("ComboBoxCorrW1")->currentText().toStdString(), e.w1);
   EXPECT_EQ(Combo("ComboBoxCorrW2")->currentText().toStdString(), e.w2);
   EXPECT_EQ(Texto("EditPontoComumBV"), e.comum);
   // An empty `w3` marks a connection whose third-coil edit is hidden, so its text is not
   // compared.
   if (*e.w3) {
      EXPECT_EQ(Texto("EditCorrW3"), e.w3);
   }
   // The window's reading of each coil's drop-down must match the phase stored in the network's
   // wattmeter data, for both coils 0 and 1.
   for (int k = 0; k < 2; ++k)
      EXPECT_EQ(janela->FaseBobinaCorrente(k), janela->PM_GetRede().wattimetros.faseBobina[k]);
}

// In every case listed, the three phases end up split among W1, W2 and the common point (isolated
// star), or among W1, W2 and W3 with N common (grounded star), each phase once.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormMod05Coils,
    ::testing::Values(
        EscolhaBobina{"RadioEstrelaIsolada", "ComboBoxCorrW1", 1, "B", "A", "", "C"},
        EscolhaBobina{"RadioEstrelaIsolada", "ComboBoxCorrW2", 0, "A", "C", "", "B"},
        EscolhaBobina{"RadioEstrelaAterrada", "ComboBoxCorrW1", 2, "C", "B", "A", "N"},
        EscolhaBobina{"RadioEstrelaAterrada", "ComboBoxCorrW2", 0, "A", "B", "C", "N"},
        EscolhaBobina{"RadioEstrelaAterrada", "ComboBoxCorrW2", 2, "A", "C", "B", "N"}));

// The list is sorted by name, not by insertion order, so "LT 230 kV", inserted first, lands at
// index 2. Its values are rounded to five decimals: 0.18551206 gives 0.18551, and the off-diagonal
// 0.018551206 gives 0.01855.
TEST_F(FormMod05, ArrangementsSortedAndShownWithFiveDecimals) {
   QComboBox* c = Combo("ComboBoxArranjo");
   ASSERT_EQ(c->count(), 3);
   EXPECT_EQ(c->itemText(0).toStdString(), "Distribuição 13,8 kV");
   EXPECT_EQ(c->itemText(1).toStdString(), "LT 138 kV");
   EXPECT_EQ(c->itemText(2).toStdString(), "LT 230 kV");
   Digita("EditComprimento", "3");
   Escolhe("ComboBoxArranjo", 2);
   EXPECT_EQ(Texto("EditR00"), " 0.18551");
   EXPECT_EQ(Texto("EditX00"), " 0.72433");
   EXPECT_EQ(Texto("EditR12"), " 0.01855");
   EXPECT_EQ(Texto("EditX21"), " 0.07243");
   // Choosing an arrangement leaves the typed length alone.
   EXPECT_EQ(Texto("EditComprimento"), "3");

   // Refilling the list clears the choice and does not duplicate the items.
   janela->IniciaComboBoxArranjo();
   EXPECT_EQ(c->currentIndex(), -1);
   EXPECT_EQ(c->count(), 3);
}

// Long negative loads go into the load and neutral edits, and the grounded star reveals the
// neutral rows; each visible edit must be at least 4 pixels wider than its text.
TEST_F(FormMod05, EveryValueShowsWhole) {
   janela->show();
   Escolhe("ComboBoxArranjo", 2);
   for (const char* e : {"EditRa", "EditXa", "EditRn", "EditXn"})
      Digita(e, "-12345.67890");
   Clica("RadioEstrelaAterrada");
   for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
      if (!e->isVisible())
         continue;
      EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 4)
          << e->objectName().toStdString();
   }
   const QRect area = janela->screen()->availableGeometry();
   // Centred when it fits, its title bar in reach when the screen is smaller.
   const QRect quadro = janela->frameGeometry();
   EXPECT_GE(quadro.left(), area.left());
   EXPECT_GE(quadro.top(), area.top());
   // The right edge is checked only when the frame fits; a wider frame may run past it, provided
   // its left and top stay on screen.
   if (quadro.width() <= area.width()) {
      EXPECT_LE(quadro.right(), area.right());
   }
}

// InsereTrecho inserts 2 km once, and the second click inserts the same section again, so each
// entry is 4 times its rounded per-km value: R00 = 4 × 0.18551 = 0.74204.
TEST_F(FormMod05, InsertingASectionTwiceAddsTwiceItsLength) {
   InsereTrecho(QStringLiteral("LT 230 kV"), "2");
   Clica("ButtonInserirTrechoAtual");
   EXPECT_EQ(Texto("EditNumTrechos"), "2");
   // `z` is bound once; the checks after both resets rely on it following the network's current
   // matrix.
   const VTMatriz& z = janela->PM_GetRede().ZRede();
   // The section goes in with the five decimals its edits show.
   EXPECT_NEAR(z.PM_GetC2(0, 0).real(), 4 * 0.18551, 1e-12);
   EXPECT_NEAR(z.PM_GetC2(0, 0).imag(), 4 * 0.72433, 1e-12);
   EXPECT_NEAR(z.PM_GetC2(2, 1).imag(), 4 * 0.07243, 1e-12);

   // Resetting the current section clears only its fields; the sections already inserted and their
   // count stay until ButtonReiniciarRede empties the network.
   Clica("ButtonReiniciarTrechoAtual");
   EXPECT_EQ(Texto("EditComprimento"), "0.");
   EXPECT_EQ(Texto("EditR00"), "");
   EXPECT_EQ(Combo("ComboBoxArranjo")->currentIndex(), -1);
   EXPECT_EQ(Texto("EditNumTrechos"), "2");
   EXPECT_NE(z.PM_GetC2(0, 0), C(0.0, 0.0));

   Clica("ButtonReiniciarRede");
   EXPECT_EQ(Texto("EditNumTrechos"), "0");
   EXPECT_EQ(z.PM_GetC2(0, 0), C(0.0, 0.0));
}

// Each combo item carries a pointer to its arrangement. After the arrangement is removed from the
// list, item 1, which still shows it until the refill, leaves the impedance edits empty; the
// refill then drops it.
TEST_F(FormMod05, ArrangementNoLongerInTheListIsNotRead) {
   Escolhe("ComboBoxArranjo", 1);
   EXPECT_FALSE(Texto("EditR00").empty());
   VTArranjo* a = static_cast<VTArranjo*>(Combo("ComboBoxArranjo")->itemData(1).value<void*>());
   ASSERT_TRUE(arranjos->ExcluiArranjo(a));
   Escolhe("ComboBoxArranjo", 1);
   EXPECT_EQ(Texto("EditR00"), "");
   janela->IniciaComboBoxArranjo();
   EXPECT_EQ(Combo("ComboBoxArranjo")->count(), 2);
   EXPECT_EQ(Combo("ComboBoxArranjo")->findText(QStringLiteral("LT 138 kV")), -1);
}

// Both actions stop at the same warning when no section exists: no file dialog opens and no
// results window is made.
TEST_F(FormMod05, NothingIsCalculatedOrSavedWithoutASection) {
   Calcula();
   Aciona("ActionSalvarArquivo");
   ASSERT_EQ(avisos.size(), 2u);
   EXPECT_EQ(avisos[0], "Atenção - não foi inserido nenhum trecho na rede");
   EXPECT_EQ(avisos[1], "Atenção - não foi inserido nenhum trecho na rede");
   EXPECT_TRUE(dialogos.empty());
   EXPECT_EQ(janela->PM_GetFormResultados(), nullptr);
}

// 10 km of LT 138 kV with an unbalanced load (EditRa 40, EditXa 10, EditRb 80, EditRc 25, EditXc
// -30) in the starting connection.
TEST_F(FormMod05, CalculationShowsItsResultsAndReusesTheWindow) {
   janela->show();
   InsereTrecho(QStringLiteral("LT 138 kV"), "10");
   Digita("EditRa", "40");
   Digita("EditXa", "10");
   Digita("EditRb", "80");
   Digita("EditRc", "25");
   Digita("EditXc", "-30");
   Calcula();
   EXPECT_TRUE(avisos.empty());
   TFormResultados* r = janela->PM_GetFormResultados();
   ASSERT_NE(r, nullptr);
   // Modal to the main window only: the help viewers stay usable.
   EXPECT_EQ(r->windowModality(), Qt::WindowModal);
   // The results window's parent is the network window's parent, not the network window.
   EXPECT_EQ(r->parentWidget(), janela->parentWidget());
   EXPECT_TRUE(janela->isVisible());
   const TRedeTrifasica& rede = janela->PM_GetRede();
   auto* ia = r->findChild<QLineEdit*>(QStringLiteral("EditIaMod"));
   ASSERT_NE(ia, nullptr);
   // The module of the first phase current is shown with "%8.3f".
   EXPECT_EQ(ia->text().toStdString(), DoubleToStr("%8.3f", std::abs(rede.correntesRede[0]), '.'));
   EXPECT_TRUE(r->findChild<QLineEdit*>(QStringLiteral("EditIaterrGerMod"))->isHidden());

   // The calculation read the load as typed: the edits keep it.
   EXPECT_EQ(Texto("EditRa"), "40");
   // After the switch to grounded star, the same results window object is reused, and it now shows
   // the ground current and third wattmeter rows.
   Clica("RadioEstrelaAterrada");
   Calcula();
   EXPECT_EQ(janela->PM_GetFormResultados(), r);
   EXPECT_FALSE(r->findChild<QLineEdit*>(QStringLiteral("EditIaterrGerMod"))->isHidden());
   EXPECT_FALSE(r->findChild<QLineEdit*>(QStringLiteral("EditWGer3"))->isHidden());
}

// A purely resistive load takes a reactive power that the calculation leaves
// at tiny residues of either sign: the results show it as zero, without a
// minus, in every connection.
TEST_F(FormMod05, ResistiveLoadShowsNoNegativeZero) {
   // One section serves all three connections; only the connection and the load change between
   // calculations, and both windows are checked after each run.
   InsereTrecho(QStringLiteral("LT 138 kV"), "10");
   for (const char* radio : {"RadioEstrelaIsolada", "RadioEstrelaAterrada", "RadioTriangulo"}) {
      Clica(radio);
      for (const char* e : {"EditRa", "EditRb", "EditRc"})
         Digita(e, "40");
      for (const char* e : {"EditXa", "EditXb", "EditXc"})
         Digita(e, "0");
      Calcula();
      ASSERT_NE(janela->PM_GetFormResultados(), nullptr) << radio;
      VerificaSemZeroNegativo(janela->PM_GetFormResultados(), radio);
      VerificaSemZeroNegativo(janela, radio);
   }
}

// Two calculations on the same delta load must give exactly the same first current, and EditRa
// still shows 90: each run starts again from the typed values.
TEST_F(FormMod05, DeltaIsConvertedAfreshOnEveryCalculation) {
   InsereTrecho(QStringLiteral("LT 138 kV"), "10");
   Clica("RadioTriangulo");
   for (const char* e : {"EditRa", "EditRb", "EditRc"})
      Digita(e, "90");
   Calcula();
   const C primeira = janela->PM_GetRede().correntesRede[0];
   Calcula();
   EXPECT_EQ(janela->PM_GetRede().correntesRede[0], primeira);
   EXPECT_EQ(Texto("EditRa"), "90");
}

// A 1 km section with a delta load of reactances 10, 10 and -20 is refused with exactly one
// MsgSemSolucao warning and no results window.
TEST_F(FormMod05, NetworkWithoutSolutionIsReportedAndShowsNoResults) {
   InsereTrecho(QStringLiteral("LT 138 kV"), "1");
   Clica("RadioTriangulo");
   Digita("EditXa", "10");
   Digita("EditXb", "10");
   Digita("EditXc", "-20");
   Calcula();
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_EQ(avisos[0], TFormMod05::MsgSemSolucao);
   EXPECT_EQ(janela->PM_GetFormResultados(), nullptr);
}

// A calculation says that its results are ready, and where, once their
// window shows (a hidden window has no voice); a refused one says nothing
// but its message.
TEST_F(FormMod05, ResultsReadyAreSaidOnlyWhenTheyAreShown) {
   // Each announcement records whether its source was visible at the moment it was made, because
   // the window may be closed by the time the test inspects it.
   struct Anuncio {
      QWidget* origem;
      std::string texto;
      bool visivel;
   };
   std::vector<Anuncio> anuncios;
   // `voz` replaces the announcement seam only for this test body, while the fixture's seams last
   // until TearDown.
   TTroca<AnuncioFn> voz{DefineAnuncio, [&anuncios](QWidget* origem, const std::string& texto) {
                            anuncios.push_back({origem, texto, origem && origem->isVisible()});
                         }};
   // A closing left queued by an earlier test (a calculation refused there)
   // runs now, not inside this test's results window.
   QCoreApplication::processEvents();
   janela->show();
   Aciona("ActionCalcularRede");  // no section: nothing opens
   EXPECT_TRUE(anuncios.empty());
   InsereTrecho(QStringLiteral("LT 138 kV"), "1");
   Clica("RadioTriangulo");
   Digita("EditXa", "10");
   Digita("EditXb", "10");
   Digita("EditXc", "-20");
   anuncios.clear();              // the arrangement chosen was said
   Aciona("ActionCalcularRede");  // no solution
   // The first warning comes from the calculation with no section, the second from the refused
   // delta.
   EXPECT_EQ(avisos,
             (std::vector<std::string>{TFormMod05::MsgSemTrecho, TFormMod05::MsgSemSolucao}));
   EXPECT_TRUE(anuncios.empty());

   // Back to the isolated star with EditRa 40, so this calculation succeeds.
   Clica("RadioEstrelaIsolada");
   Digita("EditRa", "40");
   // Closed once the window, up and active, has said it.
   AoAbrirModal<TFormResultados>([&anuncios](TFormResultados* r) {
      // qWaitFor runs the event loop until the announcement arrives, so the window closes only
      // after it has spoken.
      EXPECT_TRUE(QTest::qWaitFor([&anuncios] { return !anuncios.empty(); }));
      r->close();
   });
   Aciona("ActionCalcularRede");
   ASSERT_EQ(anuncios.size(), 1u);
   EXPECT_EQ(anuncios[0].texto, TFormMod05::MsgResultadosProntos);
   EXPECT_EQ(anuncios[0].origem, janela->PM_GetFormResultados());
   EXPECT_TRUE(anuncios[0].visivel);
   // The successful run added no warning to the two already recorded.
   EXPECT_EQ(avisos.size(), 2u);
}

}  // namespace
}  // namespace mod05_teste

namespace mod05_teste {
namespace {

// A key pressed and let go on a widget.
void Tecla(QWidget* w, Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
   // sendEvent delivers each event synchronously, so the button has already acted when Tecla
   // returns.
   QKeyEvent press(QEvent::KeyPress, tecla, mods);
   QApplication::sendEvent(w, &press);
   QKeyEvent release(QEvent::KeyRelease, tecla, mods);
   QApplication::sendEvent(w, &release);
}

// Every tool-bar button is reached by Tab; a focused one acts on Space and
// on Return or the keypad's Enter as a click does.
TEST_F(FormMod05, ToolBarButtonsActFromTheKeyboard) {
   auto* barraFerramentas = Controle<QToolBar>("ToolBar1");
   for (QAction* a : barraFerramentas->actions()) {
      QWidget* botao = barraFerramentas->widgetForAction(a);
      ASSERT_NE(botao, nullptr) << a->objectName().toStdString();
      EXPECT_TRUE(botao->focusPolicy() & Qt::TabFocus) << a->objectName().toStdString();
   }
   janela->show();
   struct Caso {
      Qt::Key tecla;
      Qt::KeyboardModifiers mods;
   };
   // "   Ler de Arquivo" asks for a file, which the seam answers with none.
   QWidget* ler = barraFerramentas->widgetForAction(Controle<QAction>("ActionLerArquivo"));
   // An empty answer cancels, so each key that acts opens exactly one dialog and reads no file.
   resposta.clear();
   for (const Caso& c : {Caso{Qt::Key_Return, Qt::NoModifier}, Caso{Qt::Key_Space, Qt::NoModifier},
                         Caso{Qt::Key_Enter, Qt::KeypadModifier}}) {
      const size_t antes = dialogos.size();
      Tecla(ler, c.tecla, c.mods);
      EXPECT_EQ(dialogos.size(), antes + 1) << c.tecla;
   }
   // Other keys do nothing.
   Tecla(ler, Qt::Key_A);
   Tecla(ler, Qt::Key_Down, Qt::AltModifier);
   // Three dialogs from the three acting keys, none from A or Alt+Down.
   EXPECT_EQ(dialogos.size(), 3u);
   // Return on the close button hides the network window.
   Tecla(barraFerramentas->widgetForAction(Controle<QAction>("ActionClose")), Qt::Key_Return);
   EXPECT_FALSE(janela->isVisible());
}

}  // namespace
// The results window has one owner, the network window's owner: freeing
// either window first frees nothing twice and leaves no pointer to a freed
// window; a network window without an owner owns its results itself.
TEST_F(FormMod05, ResultsWindowHasOneOwnerWhicheverGoesFirst) {
   InsereTrecho(QStringLiteral("LT 138 kV"), "10");
   Digita("EditRa", "40");
   Calcula();
   QPointer<TFormResultados> resultados = janela->PM_GetFormResultados();
   ASSERT_FALSE(resultados.isNull());
   // Deleting the results window directly clears the network window's pointer to it.
   delete resultados.data();
   EXPECT_EQ(janela->PM_GetFormResultados(), nullptr);
   // A new calculation builds a fresh results window, again parented to `principal`.
   Calcula();
   resultados = janela->PM_GetFormResultados();
   ASSERT_FALSE(resultados.isNull());
   EXPECT_EQ(resultados->parentWidget(), principal.get());
   // The results window survives the network window, since `principal` owns it; `janela` is nulled
   // so that TearDown deletes nothing twice.
   delete janela;
   janela = nullptr;
   EXPECT_FALSE(resultados.isNull());
   principal.reset();
   EXPECT_TRUE(resultados.isNull());

   // A window with neither parent nor menu bar; its 1 km section, with identity R and zero X, goes
   // straight into the network, without the arrangement list.
   auto semDono = std::make_unique<TFormMod05>(nullptr, apl, nullptr);
   semDono->IniciaDados();
   const double r[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}, x[3][3] = {};
   ASSERT_TRUE(semDono->PM_GetRede().InsereTrecho(r, x, 1.0));
   semDono->findChild<QLineEdit*>(QStringLiteral("EditRa"))->setText(QStringLiteral("40"));
   // This closes the modal results window as soon as it opens, as Calcula does for the fixture's
   // window.
   QTimer::singleShot(0, [] {
      if (QWidget* w = QApplication::activeModalWidget())
         w->close();
   });
   semDono->ActionCalcularRedeExecute();
   resultados = semDono->PM_GetFormResultados();
   ASSERT_FALSE(resultados.isNull());
   // With no owner to take it, the results window is parented to the network window and is freed
   // with it.
   EXPECT_EQ(resultados->parentWidget(), semDono.get());
   semDono.reset();
   EXPECT_TRUE(resultados.isNull());
}

}  // namespace mod05_teste
