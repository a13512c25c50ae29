// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Star connection: one of the six phase and line voltages is given, the
// student finds the other five.

#include <memory>
#include <string>

#include "TFormFaseLinha.h"

namespace Ui {
class TFormEst_VV;
}

class TFormEst_VV : public TFormFaseLinha {
   Q_OBJECT

public:
   TFormEst_VV(TComponent* owner, VTApl* apl, const std::string& pastaEstudos, TWinControl* parent);
   ~TFormEst_VV() override;

private:
   std::unique_ptr<Ui::TFormEst_VV> ui;
};
