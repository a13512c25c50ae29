// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer of the documents about the book.

#include <memory>

#include "TFormAjuda.h"

namespace Ui {
class TFormLivro;
}

class TFormLivro : public TFormAjuda {
   Q_OBJECT

public:
   TFormLivro(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormLivro() override;

private:
   std::unique_ptr<Ui::TFormLivro> ui;
};
