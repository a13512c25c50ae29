// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's accessible tree as a screen reader walks it (not only the
// controls Tab reaches): the controls shown in it that have no name, which a
// screen reader can only call by their role ("push button", "frame").

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace verifica_arvore {

// The roles a screen reader reads by their name. Left out: plain containers
// (a client area, a pane, a group without a title: passed over unnamed), texts (a label's name is
// its text, empty where it shows none), the items of lists and tables (whose name is the data they
// show) and menus (named by the item that opens them).
inline bool PapelDeControle(QAccessible::Role papel) {
   switch (papel) {
      case QAccessible::Window:
      case QAccessible::Dialog:
      case QAccessible::Border:
      case QAccessible::ToolBar:
      case QAccessible::Button:
      case QAccessible::CheckBox:
      case QAccessible::RadioButton:
      case QAccessible::ComboBox:
      case QAccessible::EditableText:
      case QAccessible::SpinBox:
      case QAccessible::Slider:
      case QAccessible::List:
      case QAccessible::Tree:
      case QAccessible::Table:
      case QAccessible::Graphic:
      case QAccessible::PageTabList:
      case QAccessible::PageTab:
         return true;
      default:
         return false;
   }
}

inline QString Descreve(QAccessibleInterface* i) {
   QObject* o = i->object();
   const QString classe = o ? QString::fromLatin1(o->metaObject()->className()) : QString();
   return QStringLiteral("%1 %2 (role %3)")
       .arg(classe, o ? o->objectName() : QStringLiteral("?"))
       .arg(static_cast<int>(i->role()), 0, 16);
}

inline void Percorre(QAccessibleInterface* i, QStringList& semNome, int& restantes) {
   if (!i || !i->isValid() || --restantes < 0)
      return;
   // What is not shown is not met; a hidden part takes its children with it.
   if (i->state().invisible)
      return;
   if (PapelDeControle(i->role()) && i->text(QAccessible::Name).trimmed().isEmpty())
      semNome << Descreve(i);
   for (int k = 0; k < i->childCount(); ++k)
      Percorre(i->child(k), semNome, restantes);
}

}  // namespace verifica_arvore

// The shown controls of the window's tree, the window itself included, that
// have no name; empty when every one has. The window must be shown.
inline QStringList ControlesSemNome(QWidget* janela) {
   QStringList semNome;
   // Far more than any window of the program holds: only a tree that loops stops it.
   int restantes = 20000;
   verifica_arvore::Percorre(QAccessible::queryAccessibleInterface(janela), semNome, restantes);
   return semNome;
}
