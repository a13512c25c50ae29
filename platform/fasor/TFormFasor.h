// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phasor-diagram window: its drawing fills it, and takes the focus when
// the window opens. Esc closes it and gives the keyboard back to the window
// that had it before.

#include <QPointer>
#include <QWidget>

#include "TDiagramaFasorial.h"

class QKeyEvent;
class TVistaFasorial;
class VTApl;

class TFormFasor : public QWidget {
   Q_OBJECT

public:
   // A top-level window owned by owner, freed with it or by whoever deletes it.
   TFormFasor(QWidget* owner, VTApl* apl, bool separaSequencias);
   ~TFormFasor() override;

   static QColor CorFundo() { return TDiagramaFasorial::CorFundo(); }
   // The full size; the window is drawn smaller where the screen asks.
   QSize sizeHint() const override { return QSize(720, 480); }
   TVistaFasorial* Vista() const { return vista; }

protected:
   void paintEvent(QPaintEvent* event) override;
   void resizeEvent(QResizeEvent* event) override;
   void showEvent(QShowEvent* event) override;
   // Esc closes the window, as the close box does.
   void keyPressEvent(QKeyEvent* event) override;
   void closeEvent(QCloseEvent* event) override;

private:
   TVistaFasorial* vista;          // a child, freed with the window
   QPointer<QWidget> janelaAntes;  // the window that was active when this one was shown
};
