// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests that open every window from the main menu share.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <string>
#include <utility>
#include <vector>

#include "Teclado.h"

// The top-level windows on screen (an open popup menu is no window).
inline QSet<QWidget*> JanelasVisiveis() {
   QSet<QWidget*> visiveis;
   for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !qobject_cast<QMenu*>(w))
         visiveis.insert(w);
   return visiveis;
}

// The menu items a student can choose that open something, each with its
// path of captions ("Comp. Simétricas > Transformador DY > ...").
inline void FolhasDoMenu(const QList<QAction*>& acoes, const std::string& caminho,
                         std::vector<std::pair<QAction*, std::string>>& folhas) {
   for (QAction* a : acoes) {
      if (a->isSeparator() || !a->isVisible())
         continue;
      const std::string legenda = TextoSemMnemonico(a->text()).trimmed().toStdString();
      const std::string nome = caminho.empty() ? legenda : caminho + " > " + legenda;
      if (a->menu())
         FolhasDoMenu(a->menu()->actions(), nome, folhas);
      else
         folhas.emplace_back(a, nome);
   }
}

inline std::vector<std::pair<QAction*, std::string>> FolhasDoMenu(QMenuBar* barra) {
   std::vector<std::pair<QAction*, std::string>> folhas;
   FolhasDoMenu(barra->actions(), "", folhas);
   return folhas;
}
