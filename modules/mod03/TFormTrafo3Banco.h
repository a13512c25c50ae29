// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bank of three single-phase three-winding transformers (primary and
// secondary in star, tertiary in delta): from one unit's ratings and its
// three short-circuit tests the student finds the bank's rated line
// voltages and powers and the branches of the equivalent star.

#include <memory>
#include <string>

#include "TCasoTrafo3Banco.h"
#include "TFormCaso.h"
#include "TFormExercicioMod03.h"

namespace Ui {
class TFormTrafo3Banco;
}

class TFormTrafo3Banco : public TFormCaso<TFormExercicioMod03, TCasoTrafo3Banco> {
   Q_OBJECT

public:
   TFormTrafo3Banco(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                    TWinControl* parent);
   ~TFormTrafo3Banco() override;

protected:
   void CalculaCaso() override;
   void PreencheDados() override;

private:
   // The unit's connections, ratings and tests in the case-data panel.
   void AtualizaEditDados();

   std::unique_ptr<Ui::TFormTrafo3Banco> ui;
};
