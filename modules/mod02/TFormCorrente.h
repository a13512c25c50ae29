// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Phase and line currents of an unbalanced delta and their sequence
// components: one group of three phasors is given, the student finds the
// other nine.

#include <memory>
#include <string>

#include "TFormSimetricas.h"

namespace Ui {
class TFormCorrente;
}

class TFormCorrente : public TFormSimetricas {
   Q_OBJECT

public:
   TFormCorrente(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                 TWinControl* parent);
   ~TFormCorrente() override;

private:
   std::unique_ptr<Ui::TFormCorrente> ui;
};
