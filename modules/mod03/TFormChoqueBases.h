// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parallel transformers with mismatched bases: with the secondary open the
// student finds its VAB, the circulating current in T1's secondary and the
// generator's current; with the load, the powers of each transformer and of
// the load. Nothing is given. "Carga no secundário" shows or hides the load
// data and results, which are computed and judged either way.

#include <memory>
#include <string>

#include "TCasoChoqueBases.h"
#include "TFormCaso.h"
#include "TFormExercicioMod03.h"

namespace Ui {
class TFormChoqueBases;
}

class TFormChoqueBases : public TFormCaso<TFormExercicioMod03, TCasoChoqueBases> {
   Q_OBJECT

public:
   TFormChoqueBases(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                    TWinControl* parent);
   ~TFormChoqueBases() override;

   // The load's label and edits and the load panel follow the check box.
   void AtualizaExibicaoCarga();

public slots:
   void CheckBoxCargaClick();

protected:
   // Also shows |VAN| on the loaded secondary, given to the student.
   void CalculaCaso() override;
   // The transformers' and the case's data (AtualizaEditDados).
   void PreencheDados() override;

private:
   std::unique_ptr<Ui::TFormChoqueBases> ui;
};
