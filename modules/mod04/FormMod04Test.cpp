#include "FormMod04Fixture.h"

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
   EXPECT_EQ(acoes[0]->text().toStdString(), "Conversão     ");
   acoes[0]->trigger();
   EXPECT_TRUE(form->isVisible());
   EXPECT_FALSE(form->isModal());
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
   EXPECT_EQ(Fasor()->frameGeometry().left(),
             form->frameGeometry().left() + form->frameGeometry().width());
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
}  // namespace mod04_teste
