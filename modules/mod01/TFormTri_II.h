// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Delta connection: one of the six phase and line currents is given, the
// student finds the other five.

#include <memory>
#include <string>

#include "TFormFaseLinha.h"

namespace Ui {
class TFormTri_II;
}

class TFormTri_II : public TFormFaseLinha {
   Q_OBJECT

public:
   TFormTri_II(TComponent* owner, VTApl* apl, const std::string& pastaEstudos, TWinControl* parent);
   ~TFormTri_II() override;

private:
   std::unique_ptr<Ui::TFormTri_II> ui;
};
