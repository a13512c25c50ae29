// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A three-phase two-winding transformer in load: in the system base of the
// case the student finds the other winding's base voltage, the
// transformer's resistance and reactance, and VAN, VAB and IA on both
// sides. The applied VAB (two rows) is given.

#include <memory>
#include <string>

#include "TCasoTrafo2Carga.h"
#include "TFormCaso.h"
#include "TFormExercicioMod03.h"

namespace Ui {
class TFormTrafo2Carga;
}

class TFormTrafo2Carga : public TFormCaso<TFormExercicioMod03, TCasoTrafo2Carga> {
   Q_OBJECT

public:
   TFormTrafo2Carga(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                    TWinControl* parent);
   ~TFormTrafo2Carga() override;

protected:
   void CalculaCaso() override;
   // The transformer's and the case's data, and row 0's winding name
   // (AtualizaEditDados).
   void PreencheDados() override;
   // The applied VAB in both columns of its two rows (AtualizaEditVabAplicada).
   void PreencheFornecidos() override;

private:
   std::unique_ptr<Ui::TFormTrafo2Carga> ui;
};
