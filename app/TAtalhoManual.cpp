// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAtalhoManual.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

TAtalhoManual::TAtalhoManual(QAction* manual) : QObject(manual), manual(manual) {
   qApp->installEventFilter(this);
}

TAtalhoManual::~TAtalhoManual() {
   if (qApp)
      qApp->removeEventFilter(this);
}

bool TAtalhoManual::eventFilter(QObject* objeto, QEvent* evento) {
   // The key as the focused control receives it, once: the window system
   // hands it to the window first, then to the control.
   if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
      return false;
   const auto* tecla = static_cast<QKeyEvent*>(evento);
   if (tecla->key() != Qt::Key_F1 || tecla->isAutoRepeat() ||
       (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
   if (!manual || !manual->isEnabled())
      return false;
   manual->trigger();
   return true;
}
