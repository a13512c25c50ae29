// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu bar from the keyboard, as desktop applications on Linux
// offer it: F10, or a tap of Alt alone, opens the first menu; the same key
// again, or Esc, closes it. The arrows and Enter then walk the bar and its
// menus, items without a menu ("   Fechar     ", "Conversão     ") included.

#include <QObject>

class QAction;
class QKeyEvent;
class QMenuBar;
class QWidget;

class TTecladoMenu : public QObject {
public:
   // Watches the application's keys for the bar's window; owned by the bar.
   explicit TTecladoMenu(QMenuBar* barra);

   // F10: the first menu opened, or the bar left when it is in use.
   void Alterna();

protected:
   bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
   // A menu of the bar is open, or the keyboard holds one of its items.
   bool EmUso() const;
   // The keyboard holds an item of the bar and none of its menus is open.
   bool NaBarra() const;
   bool DaBarra(const QWidget* w) const;
   void Abre(QAction* item);
   void Fecha();
   void Vizinha(int passo);
   bool TeclaNaBarra(const QKeyEvent* tecla);
   void AcompanhaAlt(QObject* objeto, const QEvent* evento);

   QMenuBar* barra;
   bool peloTeclado = false;  // the bar was opened by F10 or Alt
   bool altSozinho = false;   // Alt is down and no other key came with it
};
