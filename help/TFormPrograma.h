// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window about the program: its picture stands where the list would be, so only the
// first document of its folder is ever shown.

#include <memory>

#include "TFormAjuda.h"

namespace Ui {
class TFormPrograma;
}

class TFormPrograma : public TFormAjuda {
   Q_OBJECT

public:
   TFormPrograma(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormPrograma() override;

private:
   std::unique_ptr<Ui::TFormPrograma> ui;
};
