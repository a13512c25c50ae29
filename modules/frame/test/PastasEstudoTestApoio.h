// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The study folders of a module's exercise windows, as a module window's test
// checks them: every window its menu opens keeps its cases in the module's
// folder followed by a sub-folder of its own, and that folder is shipped
// (it lies below the source tree's data folder).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <filesystem>
#include <set>
#include <string>

#include "ExercicioTestApoio.h"
#include "TFormExercicio.h"

namespace apoio {

// Chooses every item of the menu and of its submenus, each exercise closed
// as soon as it is shown.
inline void EscolheCadaItem(QMenu* menu) {
   for (QAction* acao : menu->actions()) {
      if (acao->menu()) {
         EscolheCadaItem(acao->menu());
      } else if (!acao->isSeparator()) {
         FechaJanelaModal();
         acao->trigger();
      }
   }
}

// The exercise windows that the module's menu opens, each checked: its case
// folder is pastaModulo followed by one sub-folder, and dados + that folder
// exists. Answers how many windows opened.
inline int VerificaPastasEstudo(QMenu* menu, const std::string& pastaModulo,
                                const std::string& dados) {
   std::set<QWidget*> antes;
   for (QWidget* w : QApplication::topLevelWidgets())
      antes.insert(w);
   EscolheCadaItem(menu);
   int janelas = 0;
   for (QWidget* w : QApplication::topLevelWidgets()) {
      const auto* janela = dynamic_cast<const TFormExercicio*>(w);
      if (!janela || antes.count(w))
         continue;
      ++janelas;
      const std::string pasta = janela->PM_GetPastaCaso();
      const std::string nome = janela->objectName().toStdString() + " " + pasta;
      EXPECT_EQ(pasta.rfind(pastaModulo + "/", 0), 0u) << nome;
      EXPECT_EQ(pasta.find('/', pastaModulo.size() + 1), std::string::npos) << nome;
      EXPECT_TRUE(std::filesystem::is_directory(dados + pasta)) << nome << " is not shipped";
   }
   return janelas;
}

}  // namespace apoio
