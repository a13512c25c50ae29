// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Star connection fed with known phase voltages: the student finds the
// per-phase impedance and the line currents, one of the two being given.

#include <memory>
#include <string>

#include "TCasoEst_VI.h"
#include "TFormCargaEquilibrada.h"

namespace Ui {
class TFormEst_VI;
}

class TFormEst_VI : public TFormCargaEquilibrada {
   Q_OBJECT

public:
   TFormEst_VI(TComponent* owner, VTApl* apl, const std::string& pastaEstudos, TWinControl* parent);
   ~TFormEst_VI() override;

   const TCasoEst_VI& PM_GetCaso() const { return static_cast<const TCasoEst_VI&>(*caso); }

protected:
   void PreencheDados() override;

private:
   TEditsDados Dados() const;
   std::unique_ptr<Ui::TFormEst_VI> ui;
};
