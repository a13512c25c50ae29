// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer of the documents about the book's authors.

#include <memory>

#include "TFormAjuda.h"

namespace Ui {
class TFormAutores;
}

class TFormAutores : public TFormAjuda {
   Q_OBJECT

public:
   TFormAutores(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormAutores() override;

private:
   std::unique_ptr<Ui::TFormAutores> ui;
};
