// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the labels of a case area say of each value, and the order it reads
// in: a small area with the shapes the exercise windows have (a drop-down
// beside its label, a grid headed by role and part, one label over three
// columns, rows under a role header alone, a row label with two units).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "TLeituraArea.h"

namespace {

// Tests TLeituraArea against a hand-built widget tree that stands in for an exercise window, and
// against its static text helpers. The fixture lays out four blocks in one QWidget and names each
// value control, so W can find it again by name. The first test asks Rotulos what labels each
// named control gets: quantity, part, unit, panel and the label beside it. The second test checks
// that Ordem lists the controls panel by panel and row by row. The last test needs no fixture and
// checks the unit split, role-header detection and lowercasing.
class LeituraArea : public testing::Test {
protected:
   // The layouts are installed on area or on group boxes that end up inside it. Qt then reparents
   // every widget added to them, so area owns the whole tree and deletes it.
   LeituraArea() {
      auto* vertical = new QVBoxLayout(&area);
      auto* linha = new QHBoxLayout;
      rotuloSeq = new QLabel(QStringLiteral("Sequência de Fases"));
      linha->addWidget(rotuloSeq);
      linha->addWidget(Novo<QComboBox>("CBoxSeqFase"));
      vertical->addLayout(linha);

      auto* painel = new QGroupBox(QStringLiteral("Correntes"));
      auto* g = new QGridLayout(painel);
      // Each role header spans two columns, and the part/unit row under it repeats "Módulo (A)"
      // and "Fase (°)", so the test expects CIaMod to be read with the calculated role but the
      // same part and unit as UIaMod.
      g->addWidget(new QLabel(QStringLiteral("Valores Fornecidos")), 0, 1, 1, 2);
      g->addWidget(new QLabel(QStringLiteral("Valores Calculados")), 0, 3, 1, 2);
      // An odd c gives Fase: c=1 puts "Fase (°)" in column 2, over UIaFas, and c=2 puts "Módulo
      // (A)" over CIaMod.
      for (int c = 0; c < 4; ++c)
         g->addWidget(new QLabel(c % 2 ? QStringLiteral("Fase (°)") : QStringLiteral("Módulo (A)")),
                      1, c + 1);
      g->addWidget(new QLabel(QStringLiteral("IA")), 2, 0);
      const char* ia[] = {"UIaMod", "UIaFas", "CIaMod", "CIaFas"};
      for (int c = 0; c < 4; ++c)
         g->addWidget(Novo<QLineEdit>(ia[c]), 2, c + 1);
      vertical->addWidget(painel);

      auto* resultados = new QGroupBox(QStringLiteral("Resultados"));
      auto* h = new QGridLayout(resultados);
      // One label over three columns carries three names and units separated by runs of spaces.
      // The test expects column 1 to read as P, MW; column 2 as Q, MVAr; and column 3 as S, MVA.
      h->addWidget(new QLabel(QStringLiteral("P (MW)         Q (MVAr)        S (MVA)")), 0, 1, 1,
                   3);
      h->addWidget(new QLabel(QStringLiteral("Sec. T1")), 1, 0);
      h->addWidget(Novo<QLineEdit>("P"), 1, 1);
      h->addWidget(Novo<QLineEdit>("Q"), 1, 2);
      h->addWidget(Novo<QLineEdit>("S"), 1, 3);
      vertical->addWidget(resultados);

      auto* carga = new QGroupBox(QStringLiteral("Em carga"));
      auto* k = new QGridLayout(carga);
      // Only a role header heads this grid and no part row follows, so the test expects every
      // control here to have an empty part.
      k->addWidget(new QLabel(QStringLiteral("Valores fornecidos")), 0, 1, 1, 2);
      // Two units in one parenthesis belong to two columns: VanMod is expected to get kV and
      // VanFas to get °.
      k->addWidget(new QLabel(QStringLiteral("VAN no secundário (kV, °)")), 1, 0);
      k->addWidget(Novo<QLineEdit>("VanMod"), 1, 1);
      k->addWidget(Novo<QLineEdit>("VanFas"), 1, 2);
      // The trailing "(*)" must not become the unit; the test expects "pu".
      k->addWidget(new QLabel(QStringLiteral("Resistência do ensaio (pu) (*)")), 2, 0);
      k->addWidget(Novo<QLineEdit>("Resist"), 2, 1);
      k->addWidget(new QLabel(QStringLiteral("IA (kA)")), 3, 0);
      k->addWidget(Novo<QLineEdit>("IaKa"), 3, 1);
      vertical->addWidget(carga);
   }

   // Returns an unparented widget; ownership passes to area only once it is added to a layout
   // there.
   template <class T>
   T* Novo(const char* nome) {
      auto* w = new T;
      w->setObjectName(QString::fromLatin1(nome));
      return w;
   }
   // findChild searches recursively by default and yields nullptr when no child has that name.
   QWidget* W(const char* nome) { return area.findChild<QWidget*>(QString::fromLatin1(nome)); }

   QWidget area;
   QLabel* rotuloSeq = nullptr;
};

TEST_F(LeituraArea, EachValueReadsFromItsRowLabelAndItsHeaders) {
   struct TCaso {
      const char* controle;
      const char* quantidade;
      const char* parte;
      const char* unidade;
      const char* painel;
   };
   // Built only after the fixture constructor has finished the tree, so it sees every label.
   const TLeituraArea leitura(&area);
   for (const TCaso& c : {
            TCaso{"CBoxSeqFase", "Sequência de Fases", "", "", ""},
            TCaso{"UIaMod", "IA", "módulo", "A", "Correntes"},
            TCaso{"UIaFas", "IA", "fase", "°", "Correntes"},
            TCaso{"CIaMod", "IA", "módulo", "A", "Correntes"},
            TCaso{"P", "Sec. T1", "P", "MW", "Resultados"},
            TCaso{"Q", "Sec. T1", "Q", "MVAr", "Resultados"},
            TCaso{"S", "Sec. T1", "S", "MVA", "Resultados"},
            TCaso{"VanMod", "VAN no secundário", "", "kV", "Em carga"},
            TCaso{"VanFas", "VAN no secundário", "", "°", "Em carga"},
            TCaso{"Resist", "Resistência do ensaio", "", "pu", "Em carga"},
            TCaso{"IaKa", "IA", "", "kA", "Em carga"},
        }) {
      // Streaming c.controle into each check names the failing case.
      const TLeituraArea::TRotulos r = leitura.Rotulos(W(c.controle));
      EXPECT_EQ(r.quantidade.toStdString(), c.quantidade) << c.controle;
      EXPECT_EQ(r.parte.toStdString(), c.parte) << c.controle;
      EXPECT_EQ(r.unidade.toStdString(), c.unidade) << c.controle;
      EXPECT_EQ(r.painel.toStdString(), c.painel) << c.controle;
   }
   // The drop-down shares a row with its label, so that exact QLabel pointer is expected; a grid
   // cell has no such neighbour.
   EXPECT_EQ(leitura.Rotulos(W("CBoxSeqFase")).rotuloAoLado, rotuloSeq);
   EXPECT_EQ(leitura.Rotulos(W("CIaMod")).rotuloAoLado, nullptr);
}

TEST_F(LeituraArea, ValuesReadPanelByPanelRowByRow) {
   std::vector<std::string> ordem;
   const TLeituraArea leitura(&area);
   for (QWidget* w : leitura.Ordem())
      ordem.push_back(w->objectName().toStdString());
   EXPECT_EQ(ordem,
             (std::vector<std::string>{"CBoxSeqFase", "UIaMod", "UIaFas", "CIaMod", "CIaFas", "P",
                                       "Q", "S", "VanMod", "VanFas", "Resist", "IaKa"}));
}

// The second case expects the double space after the colon to collapse to one. "Fase:" expects the
// trailing colon dropped, and text without parentheses expects an empty unit.
TEST(LeituraAreaTexts, UnitsRolesAndCapitals) {
   struct TUnidade {
      const char* texto;
      const char* base;
      const char* unidade;
   };
   for (const TUnidade& u :
        {TUnidade{"Módulo (A)", "Módulo", "A"},
         TUnidade{"Tensão VAB aplicada no primário:  Módulo (pu)",
                  "Tensão VAB aplicada no primário: Módulo", "pu"},
         TUnidade{"Reat. equiv. (pu) (*)", "Reat. equiv.", "pu"},
         TUnidade{"Tensão de base no", "Tensão de base no", ""}, TUnidade{"Fase:", "Fase", ""}}) {
      QString base, unidade;
      TLeituraArea::SeparaUnidade(QString::fromUtf8(u.texto), base, unidade);
      EXPECT_EQ(base.toStdString(), u.base) << u.texto;
      EXPECT_EQ(unidade.toStdString(), u.unidade) << u.texto;
   }
   // Full and abbreviated role words are both expected to count as role headers; part headers such
   // as "Módulo (A)" are not.
   for (const char* papel : {"Valores Fornecidos", "Val. calculados", "Fornecida", "Calculado"})
      EXPECT_TRUE(TLeituraArea::CabecalhoDePapel(QString::fromUtf8(papel))) << papel;
   for (const char* parte : {"Módulo (A)", "Seq 0", "Primário"})
      EXPECT_FALSE(TLeituraArea::CabecalhoDePapel(QString::fromUtf8(parte))) << parte;
   // Expects a capitalised word to be lowered, while a word written wholly in capitals, even a
   // single letter, stays as it is.
   EXPECT_EQ(TLeituraArea::Minuscula(QStringLiteral("Módulo")), QStringLiteral("módulo"));
   EXPECT_EQ(TLeituraArea::Minuscula(QStringLiteral("P")), QStringLiteral("P"));
   EXPECT_EQ(TLeituraArea::Minuscula(QStringLiteral("VAB")), QStringLiteral("VAB"));
}

}  // namespace
