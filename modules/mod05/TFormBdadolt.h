// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Base de Dados de Linhas de Alta, Média e Baixa Tensão": lists the shared
// arrangement list, shows the impedance matrix of the selected arrangement,
// inserts, edits and deletes arrangements through the editor window and saves
// the list to the database. Shown modally by the network window, which frees
// it afterwards; closing with changes asks whether to save them.

#include <QDialog>
#include <memory>
#include <string>

#include "Forms.h"
#include "TCadastroArranjos.h"

class QCloseEvent;
class VTApl;
class VTArranjo;

namespace Ui {
class TFormBdadolt;
}

class TFormBdadolt : public QDialog {
   Q_OBJECT

public:
   TFormBdadolt(TComponent* owner, VTApl* apl, TWinControl* parent);
   ~TFormBdadolt() override;

   TCadastroArranjos& PM_GetCadastro() { return cadastro; }
   // The arrangement of the selected row, or null.
   VTArranjo* ArranjoSelecionado() const;
   bool AtualizaBaseDados();
   // Carries out a decision of the database's work: shows its messages, asks
   // its questions and hands the answers back, to the end of the step;
   // answers the step's outcome.
   static bool Conduz(TCadastroArranjos& cadastro, TDecisaoCadastro decisao);
   // The database objects the work saves and reads through: the registry's.
   static TCadastroArranjos::TFabricaBDado FabricaBDado(VTApl* apl);

public slots:
   void ActionCloseExecute();
   void ActionSalvaExecute();
   void ActionInsereExecute();
   void ActionEditaExecute();
   void ActionExcluiExecute();
   void LViewSelectItem();

protected:
   // The close box and "Fechar" ask first (FormCloseQuery); closing hides.
   void closeEvent(QCloseEvent* event) override;
   // Escape closes the same way.
   void reject() override;
   bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
   void LViewInicia();
   void SGridInicia();
   void DefineTituloImpedancia(const std::string& titulo);
   void AjustaColunas();
   void AjustaTamanho();
   bool FormCloseQuery();
   // The editor for the arrangement, shown modally with this window out of
   // sight; its result, or -1 when it could not be created.
   int EditaArranjo(VTArranjo* arranjo);

   std::unique_ptr<Ui::TFormBdadolt> ui;
   VTApl* objApl;
   TCadastroArranjos cadastro;
};
