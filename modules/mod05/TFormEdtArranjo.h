// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Edição de Arranjo": one arrangement's five texts, transposition flag and
// resistance and reactance matrices. It is shown modally; it answers
// QDialog::Accepted only when "Confirmar" wrote the arrangement, so the
// database window can take back a new arrangement that was not confirmed.

#include <QDialog>
#include <memory>

#include "Forms.h"
#include "TEdicaoArranjo.h"

class QLineEdit;
class VTApl;
class VTArranjo;

namespace Ui {
class TFormEdtArranjo;
}

class TFormEdtArranjo : public QDialog {
   Q_OBJECT

public:
   TFormEdtArranjo(TComponent* owner, VTApl* apl, TWinControl* parent);
   ~TFormEdtArranjo() override;

   // Keeps the arrangement and shows it.
   void DefineArranjo(VTArranjo* arranjo);
   VTArranjo* PM_GetArranjo() const { return arranjo; }
   // The grid's editor of row i (phase), column c (R, X of matrix column c / 2).
   QLineEdit* Celula(int i, int c) const;
   // What the controls hold now.
   TCamposArranjo PM_GetCampos() const;

public slots:
   void ActionConfirmaExecute();
   void ActionCancelaExecute();

protected:
   bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
   void MontaGrade();
   // Columns wide enough for every value shown, the phase names over their pairs.
   void AjustaLarguras();
   void ExibeDados();
   bool LeDados();

   std::unique_ptr<Ui::TFormEdtArranjo> ui;
   VTApl* objApl;
   VTArranjo* arranjo = nullptr;
   QLineEdit* celulas[TCamposArranjo::NumLinhas][TCamposArranjo::NumColunas] = {};
};
