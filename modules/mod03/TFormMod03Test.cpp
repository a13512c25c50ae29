#include "TFormMod03.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <memory>

#include "ExercicioTestApoio.h"

namespace {

QMenu* Submenu(QMenu* menu, const QString& titulo) {
   for (QAction* a : menu->actions()) {
      if (a->menu() && a->text() == titulo)
         return a->menu();
   }
   return nullptr;
}

class ModuloMod03 : public ::testing::Test {
protected:
   TAmbienteExercicio amb;
   std::unique_ptr<QWidget> principal = std::make_unique<QWidget>();
   QMenuBar* barra = new QMenuBar(principal.get());
   TFormMod03* modulo = nullptr;

   void SetUp() override {
      barra->addMenu(QStringLiteral("Fechar"));
      modulo = new TFormMod03(principal.get(), amb.apl, barra);
   }
};

TEST_F(ModuloMod03, MenuVaiParaOMenuPrincipal) {
   ASSERT_EQ(barra->actions().size(), 2);
   QAction* item = barra->actions()[1];
   EXPECT_EQ(item->text().toStdString(), "Valores PU     ");
   QMenu* menu = item->menu();
   ASSERT_NE(menu, nullptr);
   EXPECT_EQ(menu->toolTip().toStdString(), "Exercícios de Valores Por Unidade");
   EXPECT_EQ(menu->actions()[0]->objectName(), "ActionRelacoesGrandezasBase");
   EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Relações entre grandezas de base");
   QMenu* trafos = Submenu(menu, QString::fromUtf8("Estudo de transformadores"));
   ASSERT_NE(trafos, nullptr);
   ASSERT_GE(trafos->actions().size(), 2);
   EXPECT_EQ(trafos->actions()[0]->objectName(), "ActionTrafo2Banco");
   EXPECT_EQ(trafos->actions()[0]->text().toStdString(),
             "Banco de 3 transformadores monofásicos de 2 enrolamentos");
   EXPECT_EQ(trafos->actions()[1]->objectName(), "ActionTrafo3Banco");
   EXPECT_EQ(trafos->actions()[1]->text().toStdString(),
             "Banco de 3 transformadores monofásicos de 3 enrolamentos");
   EXPECT_FALSE(modulo->isVisible());
}

}  // namespace
