// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <cfloat>
#include <string>

#include "ExercicioTestApoio.h"
#include "Funcao.h"
#include "TFormExercicioFasor.h"
#include "TFormW.h"
#include "TMarcaResposta.h"
#include "VTFasores.h"

namespace {

const char* kGolden =
    "01000000"
    "05000000"
    "07000000"
    "20202020"  // identifiers, sequence 7, gap
    "0000000000806b40"
    "0000000000000000"  // VAN 220 V at 0 degrees
    "0000000000002440"
    "00000000008056c0"  // IA 10 A at -90 degrees
    "02000000"
    "01000000";  // W1 on C, W2 on B

class WJanela : public TJanelaTeste<TFormW> {
protected:
   WJanela() : TJanelaTeste(1917, "/Estudos/TrifasicosEquil") {}

   QComboBox* Natureza() { return form.findChild<QComboBox*>("CBoxUsuarioFPNat"); }
   QRgb CorNatureza() { return Natureza()->palette().color(QPalette::Text).rgb(); }
   void LeCaso(int32_t seq, double van, double vanFas, double ia, double iaFas, int32_t k1,
               int32_t k2) {
      TCasoW caso;
      caso.seqFase = seq;
      caso.vanMod = van;
      caso.vanFas = vanFas;
      caso.iaMod = ia;
      caso.iaFas = iaFas;
      caso.faseBobina = {k1, k2};
      const std::string path = amb.Arquivo("caso.dat");
      ASSERT_TRUE(caso.Registro().Grava(path));
      Le(path);
   }
};

}  // namespace

// The power factor's nature is answered right after its value, before the
// powers; the window opens on the value.
TEST_F(WJanela, NatureComesRightAfterTheValueInTheTabOrder) {
   QWidget* w = Edit("EditUsuarioFPValor")->nextInFocusChain();
   while (w && !(w->focusPolicy() & Qt::TabFocus))
      w = w->nextInFocusChain();
   EXPECT_EQ(w, form.findChild<QComboBox*>("CBoxUsuarioFPNat"));
   ASSERT_TRUE(MostraComTeclado(form));
   form.GeraCasoInicial();
   VerificaFocoETab(form, "W");
   Edit("EditUsuarioFPValor")->setFocus();
   QTest::keyClick(Edit("EditUsuarioFPValor"), Qt::Key_Tab);
   EXPECT_EQ(QApplication::focusWidget(), form.findChild<QComboBox*>("CBoxUsuarioFPNat"));
   // Then the row's computed value and nature, as the row reads, and the
   // powers.
   for (const char* nome : {"EditCalculoFPValor", "EditCalculoFPNat", "EditUsuarioP"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), Edit(nome)) << nome;
   }
}

TEST_F(WJanela, HasTheFrameWithoutPhasorsAndItsNamedControls) {
   EXPECT_EQ(form.windowTitle().toStdString(), "Potência em trifásicos e Teorema de Blondel");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Circuitos Trifásicos Simétricos e Equilibrados");
   EXPECT_EQ(dynamic_cast<TFormExercicioFasor*>(&form), nullptr);
   EXPECT_EQ(form.findChild<QMenu*>("PopupMenu"), nullptr);
   EXPECT_EQ(form.PM_GetNumLinhas(), 8);
   EXPECT_EQ(form.PM_GetNumCelulas(), 8);
   EXPECT_EQ(form.PM_GetPastaCaso(), "/Estudos/TrifasicosEquil/W");
   ASSERT_NE(Natureza(), nullptr);
   const char* itens[] = {"Resistiva", "Indutiva", "Capacitiva", "      ---"};
   ASSERT_EQ(Natureza()->count(), 4);
   for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Natureza()->itemText(i).toStdString(), itens[i]);
   EXPECT_EQ(Natureza()->currentIndex(), 3);
   for (const char* nome : {"PanelTensoesCorrentes", "PanelLigacaoW", "PanelResultados"})
      EXPECT_NE(form.findChild<QWidget*>(nome), nullptr) << nome;
   for (const char* q : {"Vab", "Vbc", "Vca", "Ia", "Ib", "Ic"})
      for (const char* p : {"Mod", "Fas"})
         EXPECT_TRUE(Edit(std::string("Edit") + q + p)->isReadOnly());
   for (const char* q : {"EditFaseBobIW1", "EditFaseBobIW2", "EditFaseComumBobV"})
      EXPECT_TRUE(Edit(q)->isReadOnly());
   for (const char* q : {"FPValor", "P", "Q", "S", "W1", "W2", "W12"}) {
      EXPECT_FALSE(Edit(std::string("EditUsuario") + q)->isReadOnly()) << q;
      EXPECT_TRUE(Edit(std::string("EditCalculo") + q)->isReadOnly()) << q;
   }
   EXPECT_TRUE(Edit("EditCalculoFPNat")->isReadOnly());
}

TEST_F(WJanela, InductiveCaseOnScreenAndItsCheck) {
   LeCaso(0, 220.0, 0.0, 10.0, -36.87, 0, 1);
   ASSERT_TRUE(amb.avisos.empty());
   const std::pair<const char*, const char*> dados[] = {
       {"EditVabMod", "   381.051"}, {"EditVabFas", "  30.00"}, {"EditVbcFas", " -90.00"},
       {"EditVcaFas", " 150.00"},    {"EditIaMod", "  10.000"}, {"EditIaFas", " -36.87"},
       {"EditIbFas", "-156.87"},     {"EditIcMod", "  10.000"}, {"EditIcFas", "  83.13"},
       {"EditFaseBobIW1", "A"},      {"EditFaseBobIW2", "B"},   {"EditFaseComumBobV", "C"}};
   for (const auto& [nome, texto] : dados)
      EXPECT_EQ(Texto(nome), texto) << nome;

   struct Resposta {
      const char* linha;
      const char* digitado;
      QRgb cor;
   };
   const Resposta respostas[] = {{"FPValor", "0.8", kVerde}, {"P", "5280", kVerde},
                                 {"Q", "", kVermelho},       {"S", "6600", kVerde},
                                 {"W1", "3783", kVerde},     {"W2", "1400", kVermelho},
                                 {"W12", "5280", kVerde}};
   for (const auto& r : respostas)
      Edit(std::string("EditUsuario") + r.linha)->setText(r.digitado);
   Natureza()->setCurrentIndex(1);
   Exibe();
   for (const auto& r : respostas)
      EXPECT_EQ(Cor(std::string("EditUsuario") + r.linha), r.cor) << r.linha;
   EXPECT_EQ(Texto("EditUsuarioQ"), "---");
   EXPECT_EQ(CorNatureza(), kVerde);
   EXPECT_EQ(Texto("EditCalculoFPValor"), "0.80000");
   EXPECT_EQ(Texto("EditCalculoFPNat"), "Indutiva");
   EXPECT_EQ(Texto("EditCalculoS"), "   6600.000");
   EXPECT_EQ(Texto("EditCalculoW12"), Texto("EditCalculoP"));
   EXPECT_EQ(amb.fasores->PM_GetNumConjuntos(), 0);  // no phasors in this exercise
}

TEST_F(WJanela, OnlyTheComputedNatureIsRight) {
   struct Caso {
      double iaFas;
      int natureza;
      const char* texto;
   };
   const Caso casos[] = {{20.0, 0, "Resistiva"}, {-25.0, 1, "Indutiva"}, {70.0, 2, "Capacitiva"}};
   for (const auto& c : casos) {
      LeCaso(1, 380.0, 20.0, 12.0, c.iaFas, 2, 0);
      for (int item = 0; item < 4; ++item) {
         Natureza()->setCurrentIndex(item);
         Exibe();
         EXPECT_EQ(CorNatureza(), item == c.natureza ? kVerde : kVermelho)
             << c.texto << " item " << item;
         EXPECT_EQ(TMarcaResposta::MarcaDe(Natureza()),
                   item == c.natureza ? TCorResposta::Acerto : TCorResposta::Erro);
         EXPECT_EQ(DescricaoAcessivel(Natureza()), item == c.natureza
                                                       ? TMarcaResposta::DescricaoCerta
                                                       : TMarcaResposta::DescricaoErrada);
         EXPECT_EQ(Texto("EditCalculoFPNat"), c.texto);
      }
   }
   // a new case puts the list back on "      ---" with a black font
   form.findChild<QToolButton*>("ToolButton3")->click();
   EXPECT_EQ(Natureza()->currentIndex(), 3);
   EXPECT_EQ(CorNatureza(), kPreto);
   EXPECT_EQ(TMarcaResposta::MarcaDe(Natureza()), TCorResposta::Normal);
   EXPECT_TRUE(DescricaoAcessivel(Natureza()).isEmpty());
}

// The nature's list is named by its headers, and marked as the edits are:
// a right nature beside a wrong power differs in greyscale.
TEST_F(WJanela, TheNatureIsNamedAndMarkedAsTheEdits) {
   // The list is read by its whole name, with its item as its value; no
   // header labels it in the name's place.
   EXPECT_EQ(RotuloAcessivel(Natureza()).toStdString(), "");
   EXPECT_EQ(NomeAcessivel(Natureza()).toStdString(),
             "Fator de potência da carga, natureza, resposta");
   EXPECT_EQ(TextoAcessivel(Natureza(), QAccessible::Value).toStdString(), "---");
   EXPECT_EQ(NomeAcessivel(Edit("EditUsuarioFPValor")).toStdString(),
             "Fator de potência da carga, valor, resposta");
   EXPECT_EQ(NomeAcessivel(Edit("EditCalculoP")).toStdString(), "Ativa (W), valor calculado");
   LeCaso(1, 380.0, 20.0, 12.0, -25.0, 2, 0);
   form.show();
   Natureza()->setCurrentIndex(1);
   Edit("EditUsuarioP")->setText("1");
   Exibe();
   VerificaMarcas(form, Natureza(), Edit("EditUsuarioP"), "W");
   // The list's longest item still shows whole beside the mark.
   const QRect marca = TMarcaResposta::Area(Natureza());
   for (int i = 0; i < Natureza()->count(); ++i) {
      EXPECT_LE(Natureza()->fontMetrics().horizontalAdvance(Natureza()->itemText(i)), marca.left())
          << i;
   }
}

TEST_F(WJanela, ResistiveCaseAcceptsAnEmptyQ) {
   LeCaso(0, 254.0, -75.5, 20.0, -75.5, 1, 2);
   EXPECT_EQ(Texto("EditFaseComumBobV"), "A");
   Natureza()->setCurrentIndex(0);
   Exibe();
   EXPECT_EQ(Texto("EditUsuarioQ"), "---");
   EXPECT_EQ(Cor("EditUsuarioQ"), kVerde);
   EXPECT_EQ(Texto("EditCalculoFPNat"), "Resistiva");
   EXPECT_EQ(Texto("EditCalculoFPValor"), "1.00000");
   EXPECT_EQ(CorNatureza(), kVerde);
}

TEST_F(WJanela, BadPhasesOrAZeroMagnitudeChangeNothingOnScreen) {
   LeCaso(0, 220.0, 0.0, 10.0, -36.87, 0, 1);
   Edit("EditUsuarioP")->setText("5000");
   Natureza()->setCurrentIndex(2);
   Exibe();
   const auto antes = Tela(form);
   const struct {
      double van, ia;
      int32_t k1, k2;
   } recusas[] = {{220.0, 10.0, 1, 1},  {220.0, 10.0, 0, 3}, {220.0, 10.0, -1, 2},
                  {220.0, 10.0, 3, -1}, {0.0, 10.0, 0, 1},   {220.0, 0.0, 2, 1}};
   for (const auto& r : recusas) {
      amb.avisos.clear();
      LeCaso(0, r.van, 0.0, r.ia, 0.0, r.k1, r.k2);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."})
          << r.k1 << r.k2 << " " << r.van << " " << r.ia;
      EXPECT_EQ(Tela(form), antes) << r.k1 << r.k2;
   }
}

// A case whose values, given or computed, would not show whole in their
// edits is refused like a damaged file: the read message, the screen as it
// was. Sound cases, the widest among them, still load.
TEST_F(WJanela, ValuesWiderThanTheirEditsAreRefusedWithTheScreenUnchanged) {
   LeCaso(0, 220.0, 0.0, 10.0, -36.87, 0, 1);
   Edit("EditUsuarioP")->setText("5000");
   Exibe();
   const auto antes = Tela(form);
   const struct {
      const char* nome;
      double van, vanFas, ia, iaFas;
   } recusas[] = {
       {"largest voltage", DBL_MAX, 0.0, 10.0, 0.0},
       {"1e308 everywhere", 1e308, 1e308, 1e308, 1e308},
       {"-1e308 current", 220.0, 0.0, -1e308, 0.0},
       {"powers overflow", 1e200, 0.0, 1e200, 0.0},
       {"powers too wide", 1e6, 0.0, 10.0, 0.0},        // 3e7 W: twelve characters
       {"line voltage too wide", 1e6, 0.0, 1e-3, 0.0},  // powers fit, 1732051 V does not
   };
   for (const auto& r : recusas) {
      amb.avisos.clear();
      LeCaso(0, r.van, r.vanFas, r.ia, r.iaFas, 0, 1);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."})
          << r.nome;
      EXPECT_EQ(Tela(form), antes) << r.nome;
   }
   // Angles fold into (-180, 180]; a denormal voltage or current reads as
   // none at all; 1000 V and 999 A give powers of nearly 3 MW, the widest
   // that still show whole.
   const struct {
      double van, vanFas, ia, iaFas;
      const char* ia0;
   } aceitos[] = {{220.0, 7200.0, 10.0, -7230.0, "  10.000"},
                  {4.9e-324, 0.0, 10.0, 0.0, "  10.000"},
                  {220.0, 0.0, 4.9e-324, 0.0, "   0.000"},
                  {1000.0, 0.0, 999.0, 0.0, " 999.000"}};
   for (const auto& a : aceitos) {
      amb.avisos.clear();
      LeCaso(1, a.van, a.vanFas, a.ia, a.iaFas, 2, 0);
      EXPECT_TRUE(amb.avisos.empty()) << a.van;
      EXPECT_EQ(Texto("EditIaMod"), a.ia0);
   }
}

TEST_F(WJanela, SavedCaseReadsBackToTheSameScreen) {
   const std::string golden = amb.Arquivo("golden.dat");
   GravaHex(golden, kGolden);
   Le(golden);
   ASSERT_TRUE(amb.avisos.empty());
   // sequence 7 is inverse: VBC leads VAB by 120 degrees
   EXPECT_EQ(Texto("EditVabFas"), " -30.00");
   EXPECT_EQ(Texto("EditVbcFas"), "  90.00");
   EXPECT_EQ(Texto("EditFaseBobIW1"), "C");
   EXPECT_EQ(Texto("EditFaseComumBobV"), "A");

   const std::string path = amb.Arquivo("salvo.dat");
   SalvaCaso(path);
   ASSERT_EQ(amb.avisos, std::vector<std::string>{"O caso de estudo foi salvo corretamente."});
   EXPECT_EQ(HexArquivo(path), kGolden);
   // The first dialog proposed the case folder; the save, the golden file's.
   EXPECT_EQ(amb.dialogosAbrir.at(0).pastaInicial, amb.dirBase + "/Estudos/TrifasicosEquil/W");
   EXPECT_EQ(amb.dialogosSalvar.at(0).pastaInicial, amb.dirBase);

   VerificaReleitura(path, 20, true);

   // another exercise's record: the mismatch message, the case stays
   TRegistroCaso outro(56);
   outro.PutInt32(0, 1);
   outro.PutInt32(4, 2);
   const std::string estrela = amb.Arquivo("estrela.dat");
   ASSERT_TRUE(outro.Grava(estrela));
   const std::string antes = HexBytes(form.PM_GetCaso().Registro().Bytes());
   amb.avisos.clear();
   Le(estrela);
   EXPECT_EQ(amb.avisos, std::vector<std::string>{
                             "O arquivo selecionado não corresponde a este módulo/submódulo."});
   EXPECT_EQ(HexBytes(form.PM_GetCaso().Registro().Bytes()), antes);
}
