// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A three-phase three-winding transformer in load: the student finds the
// base voltages, VAN at each winding and the losses of each branch of the
// star equivalent. The primary's base voltage is given.
//
// The record's EnrolVbase, EnrolVaplic and CargaPri are kept and saved back
// as read; the window always names the primary as the winding of the given
// base voltage and of the applied VAB, and shows no primary load.

#include <memory>
#include <string>

#include "TCasoTrafo3Carga.h"
#include "TFormCaso.h"
#include "TFormExercicioMod03.h"

namespace Ui {
class TFormTrafo3Carga;
}

class TFormTrafo3Carga : public TFormCaso<TFormExercicioMod03, TCasoTrafo3Carga> {
   Q_OBJECT

public:
   TFormTrafo3Carga(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                    TWinControl* parent);
   ~TFormTrafo3Carga() override;

protected:
   void CalculaCaso() override;
   // The transformer's and the case's data (AtualizaEditDados).
   void PreencheDados() override;
   // The primary's base voltage in both columns of row 0 (AtualizaEditVbase).
   void PreencheFornecidos() override;

private:
   std::unique_ptr<Ui::TFormTrafo3Carga> ui;
};
