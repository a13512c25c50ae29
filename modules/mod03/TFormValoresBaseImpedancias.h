// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base values and impedances along a network: the student carries the base
// voltage from the fixed point through the transformers' rated ratios and
// gives, at each of six points, the base voltage and the reactance in ohms
// and in per unit. The fixed point's base voltage is given.

#include <memory>
#include <string>

#include "TCasoValoresBaseImpedancias.h"
#include "TFormCaso.h"
#include "TFormExercicioMod03.h"

namespace Ui {
class TFormValoresBaseImpedancias;
}

class TFormValoresBaseImpedancias
    : public TFormCaso<TFormExercicioMod03, TCasoValoresBaseImpedancias> {
   Q_OBJECT

public:
   TFormValoresBaseImpedancias(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                               TWinControl* parent);
   ~TFormValoresBaseImpedancias() override;

protected:
   void CalculaCaso() override;
   // The network's data and the base power (AtualizaEditDados).
   void PreencheDados() override;
   // The fixed point's base voltage in both columns (AtualizaEditVbaseFixada).
   void PreencheFornecidos() override;

private:
   std::unique_ptr<Ui::TFormValoresBaseImpedancias> ui;
};
