// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing of a phasor-diagram window: paints, each time, the sets that
// the registry's phasor-set object holds at that moment, and says the same
// in words to assistive technology. It takes the keyboard focus, so that a
// screen reader reads the diagram as soon as its window opens.

#include <QWidget>
#include <vector>

#include "TDiagramaFasorial.h"

class QPainter;
class VTApl;

class TVistaFasorial : public QWidget {
   Q_OBJECT

public:
   TVistaFasorial(QWidget* pai, VTApl* apl, bool separaSequencias);
   ~TVistaFasorial() override;

protected:
   void paintEvent(QPaintEvent* event) override;

private:
   std::vector<ConjuntoFasores> LeConjuntos() const;
   // The accessible name and description of what was just laid out.
   void AtualizaTextos();
   void DesenhaPainel(QPainter& painter, const PainelFasorial& painel) const;
   void DesenhaSeta(QPainter& painter, const SetaFasorial& seta) const;
   void DesenhaRotulo(QPainter& painter, const SetaFasorial& seta) const;

   VTApl* apl;  // not owned
   TDiagramaFasorial diagrama;
};
