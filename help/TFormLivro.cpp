// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormLivro.h"

#include "ui_TFormLivro.h"

// Reads its documents from "/Help/Livro" with NomeTmp::PorArquivo; the menu argument is not used.
TFormLivro::TFormLivro(TComponent* owner, VTApl* apl, TMainMenu* /*menu*/)
    : TFormAjuda(owner, apl, "/Help/Livro", NomeTmp::PorArquivo),
      ui(std::make_unique<Ui::TFormLivro>()) {
   // Must come before Inicia, which receives the widgets that setupUi creates.
   ui->setupUi(this);
   Inicia({ui->ToolBar, ui->ActionClose, ui->Splitter1, ui->LBoxNorda, ui->FileListBoxNorda,
           ui->GBoxHelp, ui->PanelBrowser, 60});
}

// Defined here, where Ui::TFormLivro is complete, so the unique_ptr can delete it.
TFormLivro::~TFormLivro() = default;
