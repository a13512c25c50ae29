// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormAutores.h"

#include "ui_TFormAutores.h"

// Reads its documents from "/Help/Autores" with NomeTmp::PorArquivo; the menu argument is not
// used.
TFormAutores::TFormAutores(TComponent* owner, VTApl* apl, TMainMenu* /*menu*/)
    : TFormAjuda(owner, apl, "/Help/Autores", NomeTmp::PorArquivo),
      ui(std::make_unique<Ui::TFormAutores>()) {
   // Must come before Inicia, which receives the widgets that setupUi creates.
   ui->setupUi(this);
   Inicia({ui->ToolBar, ui->ActionClose, ui->Splitter1, ui->LBoxNorda, ui->FileListBoxNorda,
           ui->GBoxHelp, ui->PanelBrowser, 60});
}

// Defined here, where Ui::TFormAutores is complete, so the unique_ptr can delete it.
TFormAutores::~TFormAutores() = default;
