// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Power of a balanced load and the two-wattmeter method: the student finds
// the power factor and its nature, P, Q, S and the readings of W1 and W2.
// No phasor diagram and no given row; the nature is chosen in a drop-down.

#include <memory>
#include <string>

#include "TCasoW.h"
#include "TFormCaso.h"
#include "TFormExercicio.h"

namespace Ui {
class TFormW;
}

class TFormW : public TFormCaso<TFormExercicio, TCasoW> {
   Q_OBJECT

public:
   // The texts of the nature drop-down, by item index.
   static inline const std::string TextoNatureza[] = {"Resistiva", "Indutiva", "Capacitiva",
                                                      "      ---"};

   TFormW(TComponent* owner, VTApl* apl, const std::string& pastaEstudos, TWinControl* parent);
   ~TFormW() override;

   void PreparaTela() override;

protected:
   void CalculaCaso() override;
   void PreencheDados() override;
   // The nature's drop-down, judged and marked, and the computed nature.
   void ConfereRespostasProprias() override;

private:
   static constexpr int kLinhaNatureza = 1;

   std::unique_ptr<Ui::TFormW> ui;
};
