// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTecladoMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

bool Selecionavel(const QAction* a) {
   return a && a->isVisible() && a->isEnabled() && !a->isSeparator();
}

bool MenuAberto(const QAction* a) {
   return a && a->menu() && a->menu()->isVisible();
}

Qt::KeyboardModifiers Modificadores(const QKeyEvent* tecla) {
   return tecla->modifiers() & ~Qt::KeypadModifier;
}

}  // namespace

TTecladoMenu::TTecladoMenu(QMenuBar* barra) : QObject(barra), barra(barra) {
   qApp->installEventFilter(this);
   // An item run from a menu leaves the bar as Esc does: a bar left holding
   // the focus would take the next keys for itself.
   connect(barra, &QMenuBar::triggered, this, [this] { Fecha(); });
}

bool TTecladoMenu::EmUso() const {
   const QAction* atual = barra->activeAction();
   return atual && (peloTeclado || MenuAberto(atual));
}

bool TTecladoMenu::NaBarra() const {
   const QAction* atual = barra->activeAction();
   return peloTeclado && atual && !MenuAberto(atual);
}

// The bar's own window, or a menu of the bar that is open over it.
bool TTecladoMenu::DaBarra(const QWidget* w) const {
   if (!w)
      return false;
   if (w->window() == barra->window())
      return true;
   return EmUso() && w->window() == QApplication::activePopupWidget();
}

void TTecladoMenu::Abre(QAction* item) {
   if (!item)
      return;
   peloTeclado = true;
   // The item may be the current one, its menu closed: made current anew, it opens.
   if (barra->activeAction() == item)
      barra->setActiveAction(nullptr);
   barra->setActiveAction(item);
}

void TTecladoMenu::Fecha() {
   peloTeclado = false;
   barra->setActiveAction(nullptr);
   // A mnemonic may have left the bar holding the keyboard, as some styles
   // do: its own way out gives the focus back.
   // (The window may be inactive, a modal exercise open over it: the bar
   // would get the focus back when it closes.)
   if (barra->window()->focusWidget() == barra) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(barra, &esc);
   }
   // Left holding the focus, the bar would take typed letters for mnemonics.
   if (barra->window()->focusWidget() == barra)
      barra->clearFocus();
}

void TTecladoMenu::Alterna() {
   if (EmUso()) {
      Fecha();
      return;
   }
   for (QAction* a : barra->actions()) {
      if (Selecionavel(a) && a->menu()) {
         Abre(a);
         return;
      }
   }
}

// The next item of the bar to the right (passo 1) or to the left (-1), round the ends.
void TTecladoMenu::Vizinha(int passo) {
   const QList<QAction*> itens = barra->actions();
   const qsizetype n = itens.size();
   const qsizetype atual = itens.indexOf(barra->activeAction());
   for (qsizetype k = 1; k <= n; ++k) {
      QAction* a = itens[((atual + passo * k) % n + n) % n];
      if (Selecionavel(a)) {
         Abre(a);
         return;
      }
   }
}

// An item without a menu is held on the bar (Left or Right from a menu came
// to it): the bar answers the keys itself, since the style does not.
bool TTecladoMenu::TeclaNaBarra(const QKeyEvent* tecla) {
   QAction* atual = barra->activeAction();
   switch (tecla->key()) {
      case Qt::Key_Alt:  // a tap of Alt leaves the bar when it is released
      case Qt::Key_AltGr:
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Meta:
         return false;
      default:
         break;
   }
   if (Modificadores(tecla) != Qt::NoModifier) {
      Fecha();
      return false;
   }
   switch (tecla->key()) {
      case Qt::Key_Left:
         Vizinha(-1);
         return true;
      case Qt::Key_Right:
         Vizinha(1);
         return true;
      case Qt::Key_Up:
      case Qt::Key_Down:
         if (atual->menu())
            Abre(atual);
         return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
         if (atual->menu()) {
            Abre(atual);
         } else {
            Fecha();
            atual->activate(QAction::Trigger);
         }
         return true;
      case Qt::Key_Escape:
         Fecha();
         return true;
      default:
         Fecha();
         return false;
   }
}

// A tap of Alt is a press and a release of Alt with no other key, click or
// shortcut between them.
void TTecladoMenu::AcompanhaAlt(QObject* objeto, const QEvent* evento) {
   switch (evento->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress: {
         const auto* tecla = static_cast<const QKeyEvent*>(evento);
         if (tecla->key() != Qt::Key_Alt) {
            altSozinho = false;
         } else if (!tecla->isAutoRepeat() && objeto->isWidgetType()) {
            // The window system hands the key to the window first, then to a
            // widget: only a widget of the bar's window counts.
            altSozinho = (Modificadores(tecla) & ~Qt::AltModifier) == Qt::NoModifier &&
                         DaBarra(static_cast<QWidget*>(objeto));
         }
         break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::Shortcut:
      case QEvent::WindowDeactivate:
         altSozinho = false;
         break;
      default:
         break;
   }
}

bool TTecladoMenu::eventFilter(QObject* objeto, QEvent* evento) {
   const QEvent::Type tipo = evento->type();
   if (tipo == QEvent::MouseButtonPress)
      peloTeclado = false;
   // Another window taking the keyboard leaves the bar.
   if (tipo == QEvent::WindowDeactivate && objeto == barra->window() && NaBarra())
      Fecha();
   AcompanhaAlt(objeto, evento);
   const bool tecla =
       tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease || tipo == QEvent::ShortcutOverride;
   if (!tecla || !objeto->isWidgetType() || !DaBarra(static_cast<QWidget*>(objeto)))
      return false;
   const auto* k = static_cast<const QKeyEvent*>(evento);
   if (tipo == QEvent::ShortcutOverride) {
      // Alt alone is this bar's: a style that walks the bar on Alt by itself
      // (Fusion on X11 does) would leave its current item unmarked, since
      // Fusion marks only an open item.
      return k->key() == Qt::Key_Alt;
   }
   if (tipo == QEvent::KeyRelease) {
      if (k->key() == Qt::Key_Alt && altSozinho) {
         altSozinho = false;
         Alterna();
         return true;
      }
      return false;
   }
   if (k->key() == Qt::Key_F10 && Modificadores(k) == Qt::NoModifier) {
      if (!k->isAutoRepeat())
         Alterna();
      return true;
   }
   // Esc in a menu of the bar itself leaves the bar (in a submenu it closes
   // only the submenu), whatever the style would do.
   if (k->key() == Qt::Key_Escape && EmUso() && objeto == barra->activeAction()->menu()) {
      Fecha();
      return true;
   }
   if (NaBarra())
      return TeclaNaBarra(k);
   return false;
}
