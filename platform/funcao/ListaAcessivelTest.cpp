// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drop-down lists as a screen reader reads and follows them.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "Funcao.h"
#include "TTroca.h"

namespace {

// A window with the label "Sequência de Fases" beside its list.
struct TJanelaLista {
   QWidget janela;
   QLabel* rotulo = new QLabel(QStringLiteral("Sequência de Fases"), &janela);
   QComboBox* lista = new QComboBox(&janela);
   std::vector<std::string> ouvidos;
   TTroca<AnuncioFn> voz{DefineAnuncio, [this](QWidget* origem, const std::string& texto) {
                            EXPECT_EQ(origem, lista);
                            ouvidos.push_back(texto);
                         }};

   TJanelaLista() {
      auto* layout = new QHBoxLayout(&janela);
      layout->addWidget(rotulo);
      layout->addWidget(lista);
      lista->addItems({QStringLiteral("DIRETA"), QStringLiteral("INVERSA")});
      rotulo->setBuddy(lista);
      janela.show();
   }
};

QString Texto(QComboBox* lista, QAccessible::Text qual) {
   return QAccessible::queryAccessibleInterface(lista)->text(qual);
}

QString TextoInteiro(QComboBox* lista) {
   QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(lista)->textInterface();
   return t ? t->text(0, t->characterCount()) : QString();
}

}  // namespace

// The list's own name (its label's text, or its accessible name), and its
// current item as its value and its text; the list that drops down is its
// child. A list that is typed in keeps Qt's own interface.
TEST(DropDown, ReadByItsNameWithItsItemAsValueAndText) {
   TJanelaLista j;
   QAccessibleInterface* i = QAccessible::queryAccessibleInterface(j.lista);
   ASSERT_NE(i, nullptr);
   EXPECT_EQ(i->role(), QAccessible::ComboBox);
   EXPECT_EQ(Texto(j.lista, QAccessible::Name), "Sequência de Fases");
   EXPECT_EQ(Texto(j.lista, QAccessible::Value), "DIRETA");
   EXPECT_EQ(TextoInteiro(j.lista), "DIRETA");
   j.lista->setCurrentIndex(1);
   EXPECT_EQ(Texto(j.lista, QAccessible::Value), "INVERSA");
   EXPECT_EQ(TextoInteiro(j.lista), "INVERSA");
   j.lista->setAccessibleName(QStringLiteral("Natureza, resposta"));
   EXPECT_EQ(Texto(j.lista, QAccessible::Name), "Natureza, resposta");
   EXPECT_TRUE(Texto(j.lista, QAccessible::Description).isEmpty());
   ASSERT_EQ(i->childCount(), 1);
   EXPECT_EQ(i->child(0)->object(), j.lista->view());
   EXPECT_EQ(i->indexOfChild(i->child(0)), 0);
   EXPECT_TRUE(i->state().expandable);
   EXPECT_FALSE(i->state().expanded);

   QComboBox digitada(&j.janela);
   digitada.setEditable(true);
   EXPECT_EQ(QAccessible::queryAccessibleInterface(&digitada)->textInterface(), nullptr);
}

// A choice with the list closed is said by its item, and with what it did
// when the list's owner tells; a choice the program makes says nothing. The
// list is followed once however often it is asked for.
TEST(DropDown, AChoiceWithTheListClosedIsAnnouncedWithItsEffect) {
   TJanelaLista j;
   std::string efeito;
   SegueEscolhas(j.lista, [&efeito] { return efeito; });
   SegueEscolhas(j.lista, [&efeito] { return efeito; });
   QTest::keyClick(j.lista, Qt::Key_Down);
   efeito = "respostas apagadas";
   QTest::keyClick(j.lista, Qt::Key_Up);
   j.lista->setCurrentIndex(1);
   EXPECT_EQ(j.ouvidos, (std::vector<std::string>{"INVERSA", "DIRETA, respostas apagadas"}));

   QComboBox digitada(&j.janela);
   digitada.setEditable(true);
   SegueEscolhas(&digitada);
   SegueEscolhas(nullptr);
   EXPECT_EQ(digitada.findChild<QObject*>(QStringLiteral("SeguidorEscolhas")), nullptr);
}

// In the open list the screen reader reads the choice itself as the focus
// comes back to the list: only the effect is said, as a sentence.
TEST(DropDown, AChoiceInTheOpenListSaysOnlyItsEffect) {
   TJanelaLista j;
   std::string efeito;
   SegueEscolhas(j.lista, [&efeito] { return efeito; });
   const struct {
      const char* efeito;
      Qt::Key tecla;
   } escolhas[] = {{"", Qt::Key_Down}, {"respostas apagadas", Qt::Key_Up}};
   for (const auto& e : escolhas) {
      efeito = e.efeito;
      j.lista->showPopup();
      if (!j.lista->view()->isVisible())
         GTEST_SKIP() << "this platform shows no drop-down list";
      QTest::keyClick(j.lista->view(), e.tecla);
      QTest::keyClick(j.lista->view(), Qt::Key_Return);
   }
   EXPECT_EQ(j.lista->currentIndex(), 0);
   EXPECT_EQ(j.ouvidos, (std::vector<std::string>{"Respostas apagadas"}));
   // Back on the closed list, the arrows are said again.
   efeito.clear();
   QTest::keyClick(j.lista, Qt::Key_Down);
   EXPECT_EQ(j.ouvidos.back(), "INVERSA");
}
