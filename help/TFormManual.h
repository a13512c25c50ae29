// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer of the user manual.

#include <memory>

#include "TFormAjuda.h"

namespace Ui {
class TFormManual;
}

class TFormManual : public TFormAjuda {
   Q_OBJECT

public:
   TFormManual(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormManual() override;

private:
   std::unique_ptr<Ui::TFormManual> ui;
};
