// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormFasor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "TVistaFasorial.h"

TFormFasor::TFormFasor(QWidget* owner, VTApl* apl, bool separaSequencias)
    : QWidget(owner, Qt::Window), vista(new TVistaFasorial(this, apl, separaSequencias)) {
   setObjectName(separaSequencias ? QStringLiteral("FormFasorCsCf") : QStringLiteral("FormFasor"));
   setWindowTitle(separaSequencias
                      ? QStringLiteral("Diagrama Fasorial - Componentes de Fase e Simétricas")
                      : QStringLiteral("Diagrama Fasorial"));
   setAttribute(Qt::WA_OpaquePaintEvent);
   // In pixels, as the diagram's layout counts the room for its labels.
   QFont fonte = font();
   fonte.setPixelSize(12);
   setFont(fonte);
   setMinimumSize(240, 180);
   resize(sizeHint());
   vista->setGeometry(rect());
   // The focus of the window whenever it is active: the only thing in it.
   vista->setFocus();
}

TFormFasor::~TFormFasor() = default;

void TFormFasor::paintEvent(QPaintEvent*) {
   // Under the drawing, which covers it; seen only while it follows a resize.
   QPainter(this).fillRect(rect(), CorFundo());
}

void TFormFasor::resizeEvent(QResizeEvent* event) {
   QWidget::resizeEvent(event);
   vista->setGeometry(rect());
}

void TFormFasor::showEvent(QShowEvent* event) {
   QWidget::showEvent(event);
   QWidget* ativa = QApplication::activeWindow();
   if (ativa && ativa != this)
      janelaAntes = ativa;
}

void TFormFasor::keyPressEvent(QKeyEvent* event) {
   if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
   }
   QWidget::keyPressEvent(event);
}

// Closed by the student (Esc, the close box), the window hands the keyboard
// back to the window it came from, on the control the student had left
// there. Closed by its exercise, it takes nothing from where the focus is.
void TFormFasor::closeEvent(QCloseEvent* event) {
   event->accept();
   if (isActiveWindow() && janelaAntes && janelaAntes->isVisible() && janelaAntes->isEnabled())
      janelaAntes->activateWindow();
}
