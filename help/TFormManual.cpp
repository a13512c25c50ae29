// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormManual.h"

#include "ui_TFormManual.h"

// Unlike the other viewers shown, it passes NomeTmp::PorPosicao; its documents come from
// "/Help/Manual".
TFormManual::TFormManual(TComponent* owner, VTApl* apl, TMainMenu* /*menu*/)
    : TFormAjuda(owner, apl, "/Help/Manual", NomeTmp::PorPosicao),
      ui(std::make_unique<Ui::TFormManual>()) {
   // Must come before Inicia, which receives the widgets that setupUi creates.
   ui->setupUi(this);
   Inicia({ui->ToolBar, ui->ActionClose, ui->Splitter1, ui->LBoxNorda, ui->FileListBoxNorda,
           ui->GBoxHelp, ui->PanelBrowser, 60});
}

// Defined here, where Ui::TFormManual is complete, so the unique_ptr can delete it.
TFormManual::~TFormManual() = default;
