// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Delta connection with known phase currents: the student finds the
// per-phase impedance and the line voltages, one of the two being given.

#include <memory>
#include <string>

#include "TCasoTri_VI.h"
#include "TFormCargaEquilibrada.h"

namespace Ui {
class TFormTri_VI;
}

class TFormTri_VI : public TFormCargaEquilibrada {
   Q_OBJECT

public:
   TFormTri_VI(TComponent* owner, VTApl* apl, const std::string& pastaEstudos, TWinControl* parent);
   ~TFormTri_VI() override;

   const TCasoTri_VI& PM_GetCaso() const { return static_cast<const TCasoTri_VI&>(*caso); }

protected:
   void PreencheDados() override;

private:
   TEditsDados Dados() const;
   std::unique_ptr<Ui::TFormTri_VI> ui;
};
