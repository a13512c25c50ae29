// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Power from sequence components: the case data (the load's connection and
// the sequence components of its voltages and currents) stand in a
// read-only panel; the student finds P, Q and S of each sequence and of the
// whole load. No phasor diagram and no given row.

#include <memory>
#include <string>

#include "TCasoPotencia.h"
#include "TFormCaso.h"
#include "TFormExercicio.h"

namespace Ui {
class TFormPotencia;
}

class TFormPotencia : public TFormCaso<TFormExercicio, TCasoPotencia> {
   Q_OBJECT

public:
   TFormPotencia(TComponent* owner, VTApl* apl, const std::string& pastaEstudos);
   ~TFormPotencia() override;

protected:
   void CalculaCaso() override;
   void PreencheDados() override;

private:
   std::unique_ptr<Ui::TFormPotencia> ui;
};
