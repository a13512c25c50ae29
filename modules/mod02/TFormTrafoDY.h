// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A delta / grounded star transformer feeding an unbalanced load: the case
// data stand in a read-only panel, the student finds the load currents, the
// secondary voltages, the delta winding currents and the primary line
// currents. The load kind, set from the module menu, chooses the caption,
// the load texts and which secondary rows show; hidden rows are still
// judged.

#include <memory>
#include <string>

#include "TCasoTrafoDY.h"
#include "TFormCaso.h"
#include "TFormExercicioFasor.h"

namespace Ui {
class TFormTrafoDY;
}

class TFormTrafoDY : public TFormCaso<TFormExercicioFasor, TCasoTrafoDY> {
   Q_OBJECT

public:
   TFormTrafoDY(TComponent* owner, VTApl* apl, const std::string& pastaEstudos);
   ~TFormTrafoDY() override;

   using TFormExercicioFasor::GeraCasoInicial;
   // A kind of 0, 1 or 2 becomes the window's load kind (another value keeps
   // the current one); then a new case as GeraCasoInicial().
   void GeraCasoInicial(int tipoCarga);

protected:
   void CalculaCaso() override;
   void PreencheDados() override;
   void InsereConjuntosFasores() override;

private:
   // Caption, row labels, load texts and visible rows for the kind.
   void AcertaTela();

   std::unique_ptr<Ui::TFormTrafoDY> ui;
};
