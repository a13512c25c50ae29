// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phasor-diagram window: draws, each time it paints, the sets that the
// registry's phasor-set object holds at that moment.

#include <QWidget>

#include "TDiagramaFasorial.h"

class QKeyEvent;
class QPainter;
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

protected:
   void paintEvent(QPaintEvent* event) override;
   // Esc closes the window, as the close box does.
   void keyPressEvent(QKeyEvent* event) override;

private:
   std::vector<ConjuntoFasores> LeConjuntos() const;
   void DesenhaPainel(QPainter& painter, const PainelFasorial& painel) const;
   void DesenhaSeta(QPainter& painter, const SetaFasorial& seta) const;
   void DesenhaRotulo(QPainter& painter, const SetaFasorial& seta) const;

   VTApl* apl;  // not owned
   TDiagramaFasorial diagrama;
};
