// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormMod04Fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "TPosicaoJanela.h"
#include "Teclado.h"
#include "VerificaAcessibilidade.h"
#include "VerificaEditsValor.h"

namespace mod04_teste {
namespace {

TEST_F(Mod04Form, StartsHiddenWithItsDefaults) {
   EXPECT_FALSE(form->isVisible());
   EXPECT_EQ(form->windowTitle().toStdString(),
             "Conversão entre Componentes de Fase, Simétricas e de Clarke");
   // As wide as its values need, not resizable, and within a 1280 x 800 screen.
   EXPECT_EQ(form->minimumSize(), form->maximumSize());
   EXPECT_LE(form->width(), 1280);
   EXPECT_LE(form->height(), 800);
   EXPECT_EQ(Indice("RadioGroupCompD"), 0);
   EXPECT_EQ(Indice("RadioGroupCompR"), 1);
   EXPECT_TRUE(Controle<QCheckBox>("CheckBoxSeq")->isChecked());
   EXPECT_FALSE(Controle<QCheckBox>("CheckBoxMat")->isChecked());
   EXPECT_EQ(Indice("RadioGroupSeqDPolarRet"), 0);
   EXPECT_EQ(Indice("RadioGroupSeqRPolarRet"), 0);
   EXPECT_EQ(Indice("RadioGroupMatDPolarRet"), 1);
   EXPECT_EQ(Indice("RadioGroupMatRPolarRet"), 1);
   EXPECT_EQ(Rotulo("LabelCompDX") + Rotulo("LabelCompDY") + Rotulo("LabelCompDZ"), "ABC");
   EXPECT_EQ(Rotulo("LabelCompRX") + Rotulo("LabelCompRY") + Rotulo("LabelCompRZ"), "012");
   EXPECT_FALSE(Controle<QPushButton>("ButtonCopiaMatrizDestino")->isEnabled());
   for (char lado : {'D', 'R'}) {
      for (const auto& nome : NomesEdits(lado, true, true)) {
         EXPECT_TRUE(Texto(nome).empty()) << nome;
         EXPECT_EQ(Edit(nome)->alignment(), Qt::AlignCenter) << nome;
         EXPECT_EQ(Edit(nome)->isReadOnly(), lado == 'R') << nome;
      }
      for (const auto& nome : NomesEdits(lado, false, true))
         EXPECT_FALSE(Edit(nome)->isEnabled());
   }
}

// Each pair is headed by its parts in its group's display form, and the matrix
// is headed along its rows and columns by the chosen components.
TEST_F(Mod04Form, PairsAndMatrixSayWhatTheyHold) {
   auto cabecalhos = [this](const std::string& prefixo) {
      std::string texto;
      for (int k = 0; k < 3; ++k)
         for (char ab : {'A', 'B'})
            texto += Rotulo(prefixo + std::to_string(k) + ab) + "|";
      return texto;
   };
   const std::string polar = "Módulo|Fase (°)|Módulo|Fase (°)|Módulo|Fase (°)|";
   const std::string retangular = "Real|Imaginária|Real|Imaginária|Real|Imaginária|";
   EXPECT_EQ(cabecalhos("LabelSeqD"), polar);
   EXPECT_EQ(cabecalhos("LabelSeqR"), polar);
   EXPECT_EQ(cabecalhos("LabelMatD"), retangular);
   EXPECT_EQ(cabecalhos("LabelMatR"), retangular);

   Digita("EditD0A", "1.5");
   Controle<QCheckBox>("CheckBoxMat")->click();
   Escolhe("RadioGroupSeqDPolarRet", 1);
   Escolhe("RadioGroupMatRPolarRet", 0);
   EXPECT_EQ(cabecalhos("LabelSeqD"), retangular);
   EXPECT_EQ(cabecalhos("LabelSeqR"), polar);
   EXPECT_EQ(cabecalhos("LabelMatD"), retangular);
   EXPECT_EQ(cabecalhos("LabelMatR"), polar);
   EXPECT_EQ(Texto("EditD0A"), "1.5");  // a new form changes no text

   auto linhasEColunas = [this](char lado) {
      std::string texto;
      for (const char* parte : {"LabelMatComp", "LabelMatLinha"})
         for (char c : {'X', 'Y', 'Z'})
            texto += Rotulo(std::string(parte) + lado + c);
      return texto;
   };
   EXPECT_EQ(linhasEColunas('D'), "ABCABC");
   EXPECT_EQ(linhasEColunas('R'), "012012");
   Escolhe("RadioGroupCompR", 2);
   EXPECT_EQ(linhasEColunas('R'), "0alfabeta0alfabeta");
}

TEST_F(Mod04Form, MenuItemInTheMainMenuShowsTheWindow) {
   const auto acoes = menu->actions();
   ASSERT_EQ(acoes.size(), 1);
   EXPECT_EQ(TextoSemMnemonico(acoes[0]->text()).toStdString(), "Conversão     ");
   acoes[0]->trigger();
   EXPECT_TRUE(form->isVisible());
   EXPECT_FALSE(form->isModal());
   // The keyboard waits in the first origin value, and stays where the
   // student left it when the window is shown again.
   EXPECT_EQ(form->focusWidget(), Edit("EditD0A"));
   Edit("EditD1B")->setFocus();
   form->hide();
   acoes[0]->trigger();
   EXPECT_EQ(form->focusWidget(), Edit("EditD1B"));
}

TEST_F(Mod04Form, SectionBoxesEnableTheirControls) {
   for (const bool seq : {false, true}) {
      for (const bool mat : {false, true}) {
         Controle<QCheckBox>("CheckBoxSeq")->setChecked(seq);
         Controle<QCheckBox>("CheckBoxMat")->setChecked(mat);
         const std::string caso =
             std::string("seq ") + (seq ? "on" : "off") + ", mat " + (mat ? "on" : "off");
         for (char lado : {'D', 'R'}) {
            for (const auto& nome : NomesEdits(lado, true, false))
               EXPECT_EQ(Edit(nome)->isEnabled(), seq) << nome << " " << caso;
            for (const auto& nome : NomesEdits(lado, false, true))
               EXPECT_EQ(Edit(nome)->isEnabled(), mat) << nome << " " << caso;
         }
         EXPECT_EQ(Controle<QGroupBox>("RadioGroupSeqDPolarRet")->isEnabled(), seq) << caso;
         EXPECT_EQ(Controle<QGroupBox>("RadioGroupSeqRPolarRet")->isEnabled(), seq) << caso;
         EXPECT_EQ(Controle<QGroupBox>("RadioGroupMatDPolarRet")->isEnabled(), mat) << caso;
         EXPECT_EQ(Controle<QGroupBox>("RadioGroupMatRPolarRet")->isEnabled(), mat) << caso;
         EXPECT_EQ(Controle<QPushButton>("ButtonCopiaMatrizDestino")->isEnabled(), mat) << caso;
         EXPECT_EQ(Controle<QPushButton>("ButtonLimparCampos")->isEnabled(), seq || mat) << caso;
         EXPECT_EQ(Controle<QPushButton>("ButtonConverter")->isEnabled(), seq || mat) << caso;
         EXPECT_TRUE(Controle<QGroupBox>("RadioGroupCompD")->isEnabled()) << caso;
         EXPECT_TRUE(Controle<QGroupBox>("RadioGroupCompR")->isEnabled()) << caso;
         EXPECT_TRUE(Controle<QToolBar>("ToolBar1")->isEnabled()) << caso;
      }
   }
}

TEST_F(Mod04Form, ComponentGroupsNeverHoldTheSameSystem) {
   struct Clique {
      const char* grupo;
      int item;
   };
   struct {
      std::vector<Clique> cliques;
      int origem, destino;
      const char *rotulosD, *rotulosR;
   } casos[] = {
       {{{"RadioGroupCompD", 1}}, 1, 2, "012", "0alfabeta"},
       {{{"RadioGroupCompD", 2}}, 2, 1, "0alfabeta", "012"},
       {{{"RadioGroupCompR", 0}}, 1, 0, "012", "ABC"},
       {{{"RadioGroupCompD", 2}, {"RadioGroupCompR", 2}}, 0, 2, "ABC", "0alfabeta"},
       {{{"RadioGroupCompR", 2}, {"RadioGroupCompD", 2}}, 2, 0, "0alfabeta", "ABC"},
   };
   for (const auto& c : casos) {
      Escolhe("RadioGroupCompD", 0);
      Escolhe("RadioGroupCompR", 1);
      for (const auto& k : c.cliques)
         Escolhe(k.grupo, k.item);
      EXPECT_EQ(Indice("RadioGroupCompD"), c.origem);
      EXPECT_EQ(Indice("RadioGroupCompR"), c.destino);
      EXPECT_EQ(Rotulo("LabelCompDX") + Rotulo("LabelCompDY") + Rotulo("LabelCompDZ"), c.rotulosD);
      EXPECT_EQ(Rotulo("LabelCompRX") + Rotulo("LabelCompRY") + Rotulo("LabelCompRZ"), c.rotulosR);
   }
}

TEST_F(Mod04Form, ConvertingASequenceFillsTheDestinationAndShowsBothPhasorSets) {
   form->show();
   const char* entrada[] = {"100", "0", "100", "-120", "100", "120"};
   const auto origem = NomesEdits('D', true, false);
   for (size_t p = 0; p < origem.size(); ++p)
      Digita(origem[p], entrada[p]);
   Clica("ButtonConverter");

   const std::vector<std::string> esperado = {"    0.000000", "   0.00",      "  100.000000",
                                              "   0.00",      "    0.000000", "   0.00"};
   const auto destino = NomesEdits('R', true, false);
   for (size_t p = 0; p < destino.size(); ++p)
      EXPECT_EQ(Texto(destino[p]), esperado[p]) << destino[p];
   for (const auto& nome : NomesEdits('R', false, true))
      EXPECT_TRUE(Texto(nome).empty());

   ASSERT_TRUE(Fasor()->isVisible());
   ASSERT_EQ(fasores->PM_GetNumConjuntos(), 2);
   const ConjuntoFasores* o = fasores->PM_GetConjunto(0);
   const ConjuntoFasores* d = fasores->PM_GetConjunto(1);
   EXPECT_EQ(o->grupo, 20);
   EXPECT_EQ(o->titulo, "Componentes de Fase (origem)");
   EXPECT_EQ(o->unidade, "");
   EXPECT_EQ(o->escala, 0.0);
   EXPECT_NEAR(o->fasor[1].real(), -50.0, 1e-9);
   EXPECT_EQ(d->grupo, 21);
   EXPECT_EQ(d->titulo, "Componentes Simétricas (destino)");
   EXPECT_NEAR(std::abs(d->fasor[1] - C(100.0, 0.0)), 0.0, 1e-9);

   // A second conversion refills the shared set instead of adding to it.
   Clica("ButtonConverter");
   EXPECT_EQ(fasores->PM_GetNumConjuntos(), 2);
}

// Return, or the keypad's Enter, in any origin value converts as
// "Converter" does: the destination shows what a click shows.
TEST_F(Mod04Form, EnterInAnyOriginValueConverts) {
   form->show();
   Controle<QCheckBox>("CheckBoxMat")->click();
   const auto origem = NomesEdits('D', true, true);
   const auto destino = NomesEdits('R', true, true);
   for (size_t p = 0; p < origem.size(); ++p)
      Digita(origem[p], std::to_string(10 + 7 * static_cast<int>(p) % 23));
   Clica("ButtonConverter");
   std::vector<std::string> esperado;
   for (const auto& nome : destino)
      esperado.push_back(Texto(nome));
   ASSERT_FALSE(esperado.front().empty());
   for (size_t p = 0; p < origem.size(); ++p) {
      for (const auto& nome : destino)
         Edit(nome)->clear();
      const bool teclado = p % 2;
      QKeyEvent tecla(QEvent::KeyPress, teclado ? Qt::Key_Enter : Qt::Key_Return,
                      teclado ? Qt::KeypadModifier : Qt::NoModifier);
      QApplication::sendEvent(Edit(origem[p]), &tecla);
      std::vector<std::string> obtido;
      for (const auto& nome : destino)
         obtido.push_back(Texto(nome));
      EXPECT_EQ(obtido, esperado) << origem[p];
   }
   // Another key in an origin value converts nothing.
   Edit(destino.front())->clear();
   QKeyEvent outra(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
   QApplication::sendEvent(Edit(origem.front()), &outra);
   EXPECT_TRUE(Texto(destino.front()).empty());
}

TEST_F(Mod04Form, ConvertingAMatrixPrintsTheSequenceImpedances) {
   form->show();
   Controle<QCheckBox>("CheckBoxSeq")->click();
   Controle<QCheckBox>("CheckBoxMat")->click();
   Escolhe("RadioGroupCompR", 2);
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         const std::string e = "EditD" + std::to_string(i) + std::to_string(j);
         Digita(e + "A", i == j ? "2" : "0.5");
         Digita(e + "B", i == j ? "5" : "1");
      }
   }
   Clica("ButtonConverter");
   const char* diagonal[3][2] = {{"    3.000000", "    7.000000"},
                                 {"    1.500000", "    4.000000"},
                                 {"    1.500000", "    4.000000"}};
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         const std::string e = "EditR" + std::to_string(i) + std::to_string(j);
         if (i == j) {
            EXPECT_EQ(Texto(e + "A"), diagonal[i][0]) << e;
            EXPECT_EQ(Texto(e + "B"), diagonal[i][1]) << e;
         } else {
            for (const char* ab : {"A", "B"}) {
               // The conversion leaves tiny values of either sign here:
               // the screen shows zero without a minus sign.
               EXPECT_EQ(Texto(e + ab), "    0.000000") << e << ab;
            }
         }
      }
   }
   VerificaSemZeroNegativo(form.get(), "matriz");
   // Without the sequence box the phasor window goes and the sequence stays empty.
   EXPECT_FALSE(Fasor()->isVisible());
   for (const auto& nome : NomesEdits('R', true, false))
      EXPECT_TRUE(Texto(nome).empty());
}

// The values students convert: line voltages of 13800 V and three times that,
// impedance matrices in ohms. Every destination text below a million shows
// whole in its edit, from its start; the window still fits a 1280 x 800 screen.
TEST_F(Mod04Form, DestinationTextsOfLineVoltagesAndOhmMatricesShowWhole) {
   const QSize externo = TPosicaoJanela::TamanhoExterno(form.get());
   EXPECT_LE(externo.width(), 1280);
   EXPECT_LE(externo.height(), 800);
   form->show();
   Controle<QCheckBox>("CheckBoxMat")->click();
   const struct {
      int origem, destino, formaD, formaR;
      std::array<const char*, 6> sequencia;
      const char* zs[2];  // the matrix: zs on the diagonal, zm elsewhere
      const char* zm[2];
   } casos[] = {
       {0,
        1,
        0,
        1,
        {"13800", "0", "13800", "-120", "13800", "120"},
        {"0.25", "0.75"},
        {"0.05", "0.2"}},
       {0,
        1,
        0,
        0,
        {"13800", "30", "13800", "-90", "13800", "150"},
        {"1200", "-249000"},
        {"300", "-83000"}},
       {1,
        0,
        0,
        1,
        {"13800", "0", "13800", "0", "13800", "0"},
        {"-249125.799245", "127890.67004"},
        {"0", "0"}},
       {1,
        2,
        1,
        1,
        {"-249125.799245", "127890.67004", "13800", "0", "0", "13800"},
        {"2.5", "8"},
        {"0.4", "1.1"}},
       {2,
        0,
        1,
        1,
        {"41400", "0", "-249125.799245", "127890.67004", "13800", "-13800"},
        {"333333", "-333333"},
        {"-111111", "111111"}},
       {2,
        1,
        0,
        1,
        {"41400", "90", "41400", "-30", "41400", "210"},
        {"-150000", "330000"},
        {"75000", "-90000"}},
   };
   int maisLongo = 0;
   for (const auto& c : casos) {
      Escolhe("RadioGroupCompD", c.origem);
      Escolhe("RadioGroupCompR", c.destino);
      Escolhe("RadioGroupSeqDPolarRet", c.formaD);
      Escolhe("RadioGroupSeqRPolarRet", c.formaR);
      Escolhe("RadioGroupMatRPolarRet", c.formaR);
      const auto seq = NomesEdits('D', true, false);
      for (size_t p = 0; p < seq.size(); ++p)
         Digita(seq[p], c.sequencia[p]);
      for (int i = 0; i < 3; ++i)
         for (int j = 0; j < 3; ++j)
            for (int ab = 0; ab < 2; ++ab)
               Digita("EditD" + std::to_string(i) + std::to_string(j) + (ab == 0 ? "A" : "B"),
                      i == j ? c.zs[ab] : c.zm[ab]);
      Clica("ButtonConverter");
      for (const auto& nome : NomesEdits('R', true, true)) {
         QLineEdit* edit = Edit(nome);
         const QString texto = edit->text();
         const std::string caso = std::to_string(c.origem) + "->" + std::to_string(c.destino) +
                                  " " + nome + " \"" + texto.toStdString() + "\"";
         ASSERT_LT(std::abs(texto.toDouble()), 1e6) << caso;
         maisLongo = std::max(maisLongo, static_cast<int>(texto.trimmed().size()));
         EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(texto), LarguraVisivel(edit))
             << caso << " is cut (edit " << edit->width() << " px)";
         EXPECT_EQ(edit->cursorPosition(), 0) << caso;
      }
   }
   // The table reaches the widest texts: a sign, six digits, six decimals.
   EXPECT_EQ(maisLongo, 14);

   const QSize mostrado = TPosicaoJanela::TamanhoExterno(form.get());
   EXPECT_LE(mostrado.width(), 1280);
   EXPECT_LE(mostrado.height(), 800);
}

// A typed value whose conversion would not show whole in its edit (1e300
// gives 300 digits, whose end alone would show) is refused with the case's
// message: every edit, every choice and the phasor window stay as they were.
TEST_F(Mod04Form, ConversionsThatWouldNotShowWholeAreRefusedWithTheScreenUnchanged) {
   form->show();
   Controle<QCheckBox>("CheckBoxMat")->click();
   const auto seq = NomesEdits('D', true, false);
   for (size_t p = 0; p < seq.size(); ++p)
      Digita(seq[p], p % 2 ? "0" : "13800");
   Digita("EditD00A", "2");
   Clica("ButtonConverter");
   ASSERT_TRUE(Fasor()->isVisible());
   ASSERT_TRUE(avisos.empty());
   const auto origem = fasores->PM_GetConjunto(0)->fasor[0];

   const struct {
      const char* edit;
      const char* texto;
      const char* recusa;
   } casos[] = {
       {"EditD0A", "1e300", "o resultado 3.33333e+299 da sequência"},
       {"EditD11A", "-9000000", "da matriz não cabe inteiro"},
   };
   const auto textos = [this] {
      std::vector<std::string> t;
      for (char lado : {'D', 'R'})
         for (const auto& nome : NomesEdits(lado, true, true))
            t.push_back(Texto(nome));
      return t;
   };
   for (const auto& c : casos) {
      const std::string antes = Texto(c.edit);
      Digita(c.edit, c.texto);
      const std::vector<std::string> tela = textos();
      avisos.clear();
      Clica("ButtonConverter");
      ASSERT_EQ(avisos.size(), 1u) << c.edit;
      EXPECT_NE(avisos[0].find(c.recusa), std::string::npos) << avisos[0];
      EXPECT_EQ(textos(), tela) << c.edit;
      EXPECT_EQ(Indice("RadioGroupCompD"), 0);
      EXPECT_EQ(Indice("RadioGroupCompR"), 1);
      EXPECT_EQ(Indice("RadioGroupSeqRPolarRet"), 0);
      EXPECT_TRUE(Controle<QCheckBox>("CheckBoxSeq")->isChecked());
      EXPECT_TRUE(Controle<QCheckBox>("CheckBoxMat")->isChecked());
      EXPECT_TRUE(Fasor()->isVisible()) << c.edit;
      ASSERT_EQ(fasores->PM_GetNumConjuntos(), 2);
      EXPECT_EQ(fasores->PM_GetConjunto(0)->fasor[0], origem) << c.edit;
      Digita(c.edit, antes);
   }
}

TEST_F(Mod04Form, ConvertingWithoutTheSequenceBoxClosesThePhasorWindow) {
   form->show();
   Clica("ButtonConverter");
   ASSERT_TRUE(Fasor()->isVisible());
   Controle<QCheckBox>("CheckBoxMat")->click();
   Controle<QCheckBox>("CheckBoxSeq")->click();
   Clica("ButtonConverter");
   EXPECT_FALSE(Fasor()->isVisible());
}

TEST_F(Mod04Form, BothBoxesOffDisablesConverting) {
   Digita("EditD0A", "1");
   Controle<QCheckBox>("CheckBoxSeq")->click();
   Clica("ButtonConverter");
   EXPECT_TRUE(Texto("EditR0A").empty());
   EXPECT_FALSE(Fasor()->isVisible());
}

TEST_F(Mod04Form, ClearingEmptiesOnlyTheSectionsSwitchedOn) {
   form->show();
   Digita("EditD1A", "5");
   Digita("EditD11A", "7");
   Clica("ButtonConverter");
   ASSERT_TRUE(Fasor()->isVisible());
   ASSERT_FALSE(Texto("EditR1A").empty());
   Clica("ButtonLimparCampos");
   for (char lado : {'D', 'R'})
      for (const auto& nome : NomesEdits(lado, true, false))
         EXPECT_TRUE(Texto(nome).empty()) << nome;
   EXPECT_EQ(Texto("EditD11A"), "7");
   EXPECT_FALSE(Fasor()->isVisible());
   // The stored values stay until the next conversion.
   EXPECT_EQ(form->PM_GetConversor().vetOrigem[1], C(5.0, 0.0));

   Controle<QCheckBox>("CheckBoxMat")->click();
   Clica("ButtonLimparCampos");
   EXPECT_TRUE(Texto("EditD11A").empty());
}

TEST_F(Mod04Form, CopyingTheDestinationMatrixCopiesTexts) {
   Controle<QCheckBox>("CheckBoxMat")->click();
   Escolhe("RadioGroupMatRPolarRet", 0);  // destination polar, origin rectangular
   Digita("EditD00A", "0");
   Digita("EditD00B", "3");
   Clica("ButtonConverter");
   ASSERT_EQ(Texto("EditR00A"), "    1.000000");
   ASSERT_EQ(Texto("EditR00B"), "  90.00");
   Clica("ButtonCopiaMatrizDestino");
   for (const auto& nome : NomesEdits('D', false, true)) {
      std::string r = nome;
      r[4] = 'R';
      EXPECT_EQ(Texto(nome), Texto(r)) << nome;
   }
   // The polar texts are now read as rectangular parts.
   Escolhe("RadioGroupCompR", 0);
   Escolhe("RadioGroupMatRPolarRet", 1);
   Escolhe("RadioGroupCompD", 1);
   Clica("ButtonConverter");
   EXPECT_NE(Texto("EditR00B"), "    3.000000");

   // With the matrix box off nothing is copied.
   Digita("EditD00A", "x");
   Controle<QCheckBox>("CheckBoxMat")->click();
   form->ActionCopiaMatrizDestinoNaOrigemExecute();
   EXPECT_EQ(Texto("EditD00A"), "x");
}

TEST_F(Mod04Form, ClosingHidesBothWindowsAndKeepsTheData) {
   form->show();
   Digita("EditD0A", "2");
   Clica("ButtonConverter");
   ASSERT_TRUE(Fasor()->isVisible());
   form->ActionCloseExecute();
   EXPECT_FALSE(form->isVisible());
   EXPECT_FALSE(Fasor()->isVisible());
   EXPECT_EQ(Texto("EditD0A"), "2");
   form->show();
   form->close();
   EXPECT_FALSE(form->isVisible());
}

}  // namespace
// The converter opens centred with its offsets (250 to the left, 90 up), its
// whole frame inside the screen's free area: a panel at the top or a screen
// smaller than the offsets never takes its title bar.
TEST_F(Mod04Form, OpensWithItsWholeFrameInsideTheFreeArea) {
   const QRect areas[] = {QRect(0, 0, 1920, 1080), QRect(0, 0, 1280, 800), QRect(0, 30, 1280, 770),
                          QRect(100, 0, 1180, 800)};
   for (const QRect& area : areas) {
      SCOPED_TRACE(area.width());
      TTroca tela(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(area));
      std::unique_ptr<TFormMod04> janela = NovaJanela();
      const QSize externo = TPosicaoJanela::TamanhoExterno(janela.get());
      const QRect conversor(janela->pos(), externo);
      EXPECT_TRUE(area.contains(conversor));
      EXPECT_EQ(janela->pos(), TPosicaoJanela::Centrada(area, externo, -250, -90));
   }
}

// After a conversion the phasor window lies wholly on the screen, beside the
// converter where the screen is wide enough, and never over a sequence edit.
TEST_F(Mod04Form, ThePhasorWindowLiesOnTheScreenOffTheSequenceEdits) {
   const QRect telas[] = {QRect(0, 0, 1280, 800), QRect(0, 0, 1366, 768), QRect(0, 0, 1920, 1080)};
   form->show();
   const QSize externo = TPosicaoJanela::TamanhoExterno(form.get());
   for (const QRect& area : telas) {
      SCOPED_TRACE(area.width());
      TTroca tela(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(area));
      form->move(TPosicaoJanela::Centrada(area, externo, -250, -90));
      Digita("EditD0A", "13800");
      Digita("EditD1A", "13800");
      Digita("EditD1B", "-120");
      Clica("ButtonConverter");
      ASSERT_TRUE(Fasor()->isVisible());
      const QRect fasor(Fasor()->pos(), TPosicaoJanela::TamanhoExterno(Fasor()));
      const QRect conversor(form->pos(), externo);
      EXPECT_TRUE(area.contains(fasor));
      EXPECT_TRUE(area.contains(conversor));
      EXPECT_GE(Fasor()->width(), 0.6 * Fasor()->sizeHint().width() - 1);
      for (const char lado : {'D', 'R'}) {
         for (const std::string& nome : NomesEdits(lado, true, false)) {
            const QRect edit(Edit(nome)->mapToGlobal(QPoint(0, 0)), Edit(nome)->size());
            EXPECT_FALSE(fasor.intersects(edit)) << nome;
         }
      }
      // Where there is room beside, it is not over the converter at all.
      if (area.width() - externo.width() >= Fasor()->sizeHint().width() + 20) {
         EXPECT_FALSE(fasor.intersects(conversor));
      }
   }
}

namespace {

// The edits that one Tab cycle of the shown window visits, in order.
std::vector<std::string> EditsDoCiclo(QWidget* janela) {
   std::vector<std::string> nomes;
   for (QWidget* w : CicloTab(janela))
      if (qobject_cast<QLineEdit*>(w))
         nomes.push_back(w->objectName().toStdString());
   return nomes;
}

// A screen reader hears where each value stands, under the headings the
// student sees, and one Tab cycle reads the values as the eye does: the
// origin before the destination, each sequence along its row, each matrix
// row by row, a pair's two parts side by side. The destination's values are
// reached, and stay read-only.
TEST_F(Mod04Form, EveryValueIsNamedAfterItsHeadingsAndReachedInReadingOrder) {
   form->show();
   for (bool matriz : {false, true}) {
      SCOPED_TRACE(matriz);
      Controle<QCheckBox>("CheckBoxMat")->setChecked(matriz);
      VerificaNomesAcessiveis(form.get(), "FormMod04");
      VerificaCicloTab(form.get(), "FormMod04");
      std::vector<std::string> esperado = NomesEdits('D', true, matriz);
      const std::vector<std::string> destino = NomesEdits('R', true, matriz);
      esperado.insert(esperado.end(), destino.begin(), destino.end());
      EXPECT_EQ(EditsDoCiclo(form.get()), esperado);
   }
   const struct {
      const char* edit;
      const char* nome;
   } nomes[] = {
       {"EditD0A", "Sequência A, módulo, origem"},
       {"EditD0B", "Sequência A, fase (°), origem"},
       {"EditR1A", "Sequência 1, módulo, destino"},
       {"EditD01A", "Matriz, linha A, coluna B, parte real, origem"},
       {"EditD21B", "Matriz, linha C, coluna B, parte imaginária, origem"},
       {"EditR22B", "Matriz, linha 2, coluna 2, parte imaginária, destino"},
   };
   for (const auto& n : nomes)
      EXPECT_EQ(NomeAcessivel(Edit(n.edit)).toStdString(), n.nome);
   // The names follow the headings: another system, another display form.
   Escolhe("RadioGroupCompD", 2);
   Escolhe("RadioGroupMatDPolarRet", 0);
   EXPECT_EQ(NomeAcessivel(Edit("EditD1A")).toStdString(), "Sequência alfa, módulo, origem");
   EXPECT_EQ(NomeAcessivel(Edit("EditD12B")).toStdString(),
             "Matriz, linha alfa, coluna beta, fase (°), origem");
   EXPECT_EQ(NomeAcessivel(Edit("EditR12B")).toStdString(),
             "Matriz, linha 1, coluna 2, parte imaginária, destino");
   VerificaNomesAcessiveis(form.get(), "FormMod04");
   const struct {
      const char* grupo;
      const char* nome;
   } grupos[] = {
       {"RadioGroupCompD", "Componentes de origem"},
       {"RadioGroupSeqDPolarRet", "Forma da sequência de origem"},
       {"RadioGroupMatDPolarRet", "Forma da matriz de origem"},
       {"RadioGroupSeqRPolarRet", "Forma da sequência de destino"},
       {"RadioGroupMatRPolarRet", "Forma da matriz de destino"},
   };
   for (const auto& g : grupos)
      EXPECT_EQ(NomeAcessivel(Controle<QGroupBox>(g.grupo)).toStdString(), g.nome);

   QAccessibleInterface* janela = QAccessible::queryAccessibleInterface(form.get());
   ASSERT_NE(janela, nullptr);
   EXPECT_EQ(janela->role(), QAccessible::Window);

   // Reached by Tab, a computed value cannot be typed over.
   Digita("EditD0A", "100");
   Clica("ButtonConverter");
   QLineEdit* calculado = Edit("EditR0A");
   const QString texto = calculado->text();
   QTest::keyClicks(calculado, "999");
   QTest::keyClick(calculado, Qt::Key_Backspace);
   EXPECT_TRUE(calculado->isReadOnly());
   EXPECT_EQ(calculado->text(), texto);
}

// Tab enters each group of choices on the chosen one, whichever it is, and
// leaves the group after it; the arrow keys move the choice (and Tab with it).
TEST_F(Mod04Form, TabEntersEachGroupOnItsCheckedButton) {
   form->show();
   form->activateWindow();
   ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
   const auto radiosDoCiclo = [this] {
      QStringList nomes;
      for (QWidget* w : CicloTab(form.get()))
         if (auto* r = qobject_cast<QRadioButton*>(w))
            nomes << r->parentWidget()->objectName() + ":" + r->text();
      return nomes;
   };
   EXPECT_EQ(radiosDoCiclo(),
             (QStringList{"RadioGroupCompD:Fase", "RadioGroupSeqDPolarRet:Polar (°)",
                          "RadioGroupCompR:Simétricas", "RadioGroupSeqRPolarRet:Polar (°)"}));
   // From the box before it, Tab lands on the destination's chosen system.
   Controle<QCheckBox>("CheckBoxMat")->setFocus();
   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
   EXPECT_EQ(QApplication::focusWidget(), Itens("RadioGroupCompR").at(1));
   // Another choice, by a click or by the code parting two equal systems.
   Escolhe("RadioGroupCompR", 2);
   Escolhe("RadioGroupCompD", 2);
   Controle<QCheckBox>("CheckBoxMat")->setChecked(true);
   EXPECT_EQ(
       radiosDoCiclo(),
       (QStringList{"RadioGroupCompD:Clarke", "RadioGroupSeqDPolarRet:Polar (°)",
                    "RadioGroupMatDPolarRet:Retangular", "RadioGroupCompR:Fase",
                    "RadioGroupSeqRPolarRet:Polar (°)", "RadioGroupMatRPolarRet:Retangular"}));
   Itens("RadioGroupCompR").at(0)->setFocus();
   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
   EXPECT_TRUE(Itens("RadioGroupCompR").at(1)->isChecked());
   EXPECT_TRUE(radiosDoCiclo().contains("RadioGroupCompR:Simétricas"));
}

// A conversion says where its results are, on screen at the tool bar's end
// and to the screen reader, with the phasor diagram when the sequence was
// converted; clearing the fields takes the line away.
TEST_F(Mod04Form, AConversionSaysWhereItsResultsAre) {
   std::vector<std::pair<QWidget*, std::string>> anuncios;
   TTroca<AnuncioFn> voz{DefineAnuncio, [&anuncios](QWidget* origem, const std::string& texto) {
                            anuncios.emplace_back(origem, texto);
                         }};
   form->show();
   auto* linha = Controle<QLabel>("LabelResultado");
   // The tool bar shows and hides the line as it lays itself out again.
   const auto mostrada = [&linha, this](bool visivel) {
      return QTest::qWaitFor([&] { return linha->isVisibleTo(form.get()) == visivel; });
   };
   EXPECT_TRUE(mostrada(false));
   const struct {
      bool sequencia, matriz;
      const std::string& texto;
   } casos[] = {{true, false, TFormMod04::MsgResultadoSequencia},
                {false, true, TFormMod04::MsgResultado},
                {true, true, TFormMod04::MsgResultadoSequencia}};
   for (const auto& c : casos) {
      SCOPED_TRACE(c.texto);
      Controle<QCheckBox>("CheckBoxSeq")->setChecked(c.sequencia);
      Controle<QCheckBox>("CheckBoxMat")->setChecked(c.matriz);
      anuncios.clear();
      Clica("ButtonConverter");
      ASSERT_EQ(anuncios.size(), 1u);
      EXPECT_EQ(anuncios[0].first, linha);
      EXPECT_EQ(anuncios[0].second, c.texto);
      EXPECT_EQ(linha->text().toStdString(), c.texto);
      EXPECT_TRUE(mostrada(true));
      EXPECT_EQ(NomeAcessivel(linha).toStdString(), c.texto);
   }
   Clica("ButtonLimparCampos");
   EXPECT_TRUE(mostrada(false));
   EXPECT_EQ(anuncios.size(), 1u);
   Clica("ButtonConverter");
   EXPECT_TRUE(mostrada(true));
   // A case read from a file has no results yet.
   const std::string arquivo = base + "/Estudos/Conversao/caso.dat";
   ASSERT_TRUE(form->GravaArquivo(arquivo));
   ASSERT_TRUE(form->LeArquivo(arquivo));
   EXPECT_TRUE(mostrada(false));
}

// The tool bar and the buttons answer their keys in the converter, and their
// tool tips tell them; the captions stay.
TEST_F(Mod04Form, ToolBarAndButtonsAnswerTheirKeys) {
   const struct {
      const char* acao;
      const char* legenda;
      QKeySequence tecla;
      const char* dica;
   } acoes[] = {
       {"ActionLerArquivo", "   Ler de Arquivo", QKeySequence(Qt::CTRL | Qt::Key_O),
        "Ler de Arquivo (Ctrl+O)"},
       {"ActionSalvarArquivo", "   Salvar em Arquivo", QKeySequence(Qt::CTRL | Qt::Key_S),
        "Salvar em Arquivo (Ctrl+S)"},
       {"ActionClose", "   Fechar", QKeySequence(Qt::CTRL | Qt::Key_W), "Fechar (Ctrl+W)"},
   };
   for (const auto& a : acoes) {
      auto* acao = form->findChild<QAction*>(a.acao);
      ASSERT_NE(acao, nullptr) << a.acao;
      EXPECT_EQ(acao->text().toStdString(), a.legenda);
      EXPECT_EQ(acao->shortcut(), a.tecla) << a.acao;
      EXPECT_EQ(acao->toolTip().toStdString(), a.dica);
   }
   const struct {
      const char* botao;
      const char* legenda;
      QKeySequence tecla;
      const char* dica;
   } botoes[] = {
       {"ButtonConverter", "Converter", QKeySequence(Qt::CTRL | Qt::Key_R), "Converter (Ctrl+R)"},
       {"ButtonLimparCampos", "Limpar campos", QKeySequence(Qt::CTRL | Qt::Key_L),
        "Limpar campos (Ctrl+L)"},
       {"ButtonCopiaMatrizDestino", "Copiar matriz de destino na origem",
        QKeySequence(Qt::CTRL | Qt::Key_M), "Copiar matriz de destino na origem (Ctrl+M)"},
   };
   for (const auto& b : botoes) {
      auto* botao = Controle<QPushButton>(b.botao);
      EXPECT_EQ(botao->text().toStdString(), b.legenda);
      EXPECT_EQ(botao->shortcut(), b.tecla) << b.botao;
      EXPECT_EQ(botao->toolTip().toStdString(), b.dica);
   }

   menu->actions().at(0)->trigger();
   ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
   QWidget* foco = QApplication::focusWidget();
   ASSERT_NE(foco, nullptr);
   // A button's key presses it as a click does, released a moment later.
   Digita("EditD0A", "300");
   QTest::keyClick(foco, Qt::Key_R, Qt::ControlModifier);
   EXPECT_TRUE(QTest::qWaitFor([this] { return Texto("EditR1A") == "  100.000000"; }))
       << Texto("EditR1A");
   // The phasors come up with the focus; Esc goes back to the converter's keys.
   QWidget* fasores = Fasor();
   ASSERT_TRUE(QTest::qWaitFor([fasores] { return QApplication::activeWindow() == fasores; }));
   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
   ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
   EXPECT_EQ(QApplication::focusWidget(), foco);
   QTest::keyClick(foco, Qt::Key_L, Qt::ControlModifier);
   EXPECT_TRUE(QTest::qWaitFor([this] { return Texto("EditD0A").empty(); }));
   QTest::keyClick(foco, Qt::Key_O, Qt::ControlModifier);
   QTest::keyClick(foco, Qt::Key_S, Qt::ControlModifier);
   EXPECT_EQ(dialogos.size(), 2u);
   form->activateWindow();
   ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
   QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
   EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace mod04_teste
