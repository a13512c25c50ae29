// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bank of three single-phase two-winding transformers: from one unit's
// ratings and the bank's connection the student finds the bank's rated
// line voltages, power and per-unit resistance and reactance.

#include <memory>
#include <string>

#include "TCasoTrafo2Banco.h"
#include "TFormCaso.h"
#include "TFormExercicioMod03.h"

namespace Ui {
class TFormTrafo2Banco;
}

class TFormTrafo2Banco : public TFormCaso<TFormExercicioMod03, TCasoTrafo2Banco> {
   Q_OBJECT

public:
   TFormTrafo2Banco(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                    TWinControl* parent);
   ~TFormTrafo2Banco() override;

protected:
   void CalculaCaso() override;
   void PreencheDados() override;

private:
   // The connection and the unit's data in the case-data panel.
   void AtualizaEditDados();

   std::unique_ptr<Ui::TFormTrafo2Banco> ui;
};
