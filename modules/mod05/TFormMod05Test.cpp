/*
 * Building the module window on a main widget with a menu bar should add one menu with the
 * module's title and its two actions, in order, and leave the window itself hidden.
 */
#include "TFormMod05.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <memory>

TEST(FormMod05, MenuVaiParaOMenuPrincipal) {
   auto principal = std::make_unique<QWidget>();
   auto* barra = new QMenuBar(principal.get());
   // No application is passed; the menu must still be built from the bar alone.
   auto* modulo = new TFormMod05(principal.get(), nullptr, barra);
   ASSERT_EQ(barra->actions().size(), 1);
   QMenu* menu = barra->actions()[0]->menu();
   ASSERT_NE(menu, nullptr);
   EXPECT_EQ(menu->title().toStdString(), "Trifásicos Deseq.     ");
   ASSERT_EQ(menu->actions().size(), 2);
   EXPECT_EQ(menu->actions()[0]->text().toStdString(),
             "Base de Dados de Linhas de Alta, Média e Baixa Tensão");
   EXPECT_EQ(menu->actions()[1]->text().toStdString(),
             "Cálculo de redes trifásicas desequilibradas");
   EXPECT_FALSE(modulo->isVisible());
}
