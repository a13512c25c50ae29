// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormPrograma.h"

#include <QCoreApplication>
#include <QToolButton>

#include "Figura.h"
#include "ui_TFormPrograma.h"

TFormPrograma::TFormPrograma(TComponent* owner, VTApl* apl, TMainMenu* /*menu*/)
    : TFormAjuda(owner, apl, "/Help/Programa", NomeTmp::PorArquivo),
      ui(std::make_unique<Ui::TFormPrograma>()) {
   ui->setupUi(this);
   // The picture takes the list's place.
   ui->LBoxNorda->hide();
   MostraFigura(ui->ImageQuelvar, QStringLiteral(":/help/Quelvar.svg"));
   // The version is the running program's, which its entry point sets from
   // the build; a program that sets none shows the licence alone.
   const QString versao = QCoreApplication::applicationVersion();
   const QString licenca = QStringLiteral("Licença: GNU GPL, versão 3 ou posterior");
   ui->LabelVersao->setText(
       versao.isEmpty() ? licenca : QStringLiteral("Versão %1\n%2").arg(versao, licenca));
   Inicia({ui->ToolBar, ui->ActionClose, ui->Splitter1, ui->LBoxNorda, ui->FileListBoxNorda,
           ui->GBoxHelp, ui->PanelBrowser, 105});
   if (QWidget* botao = ui->ToolBar->widgetForAction(ui->ActionClose)) {
      if (auto* b = qobject_cast<QToolButton*>(botao))
         b->setText("   Fechar");
   }
   setWindowTitle("Quelvar (64 bits)");
}

TFormPrograma::~TFormPrograma() = default;
