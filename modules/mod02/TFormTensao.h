// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Phase and line voltages of an unbalanced star and their sequence
// components: one group of three phasors is given, the student finds the
// other nine.

#include <memory>
#include <string>

#include "TFormSimetricas.h"

namespace Ui {
class TFormTensao;
}

class TFormTensao : public TFormSimetricas {
   Q_OBJECT

public:
   TFormTensao(TComponent* owner, VTApl* apl, const std::string& pastaEstudos, TWinControl* parent);
   ~TFormTensao() override;

private:
   std::unique_ptr<Ui::TFormTensao> ui;
};
