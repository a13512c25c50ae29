// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Relations between the base quantities of a per-unit system: two of power,
// voltage, current, impedance and admittance are given, the student finds
// the other three; the system type (single- or three-phase) is chosen in a
// drop-down and changes only the base current.

#include <memory>
#include <string>

#include "TCasoRelacoesGrandezasBase.h"
#include "TFormCaso.h"
#include "TFormExercicioMod03.h"

namespace Ui {
class TFormRelacoesGrandezasBase;
}

class TFormRelacoesGrandezasBase
    : public TFormCaso<TFormExercicioMod03, TCasoRelacoesGrandezasBase> {
   Q_OBJECT

public:
   TFormRelacoesGrandezasBase(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                              TWinControl* parent);
   ~TFormRelacoesGrandezasBase() override;

   // The frame's reset, and the drop-down shows the case's system type.
   void PreparaTela() override;

public slots:
   // The student chose another system type: the same case is set up again
   // with it, typed answers cleared.
   void CBoxTipoSistemaChange();

protected:
   void CalculaCaso() override;
   void PreencheFornecidos() override;
   // Every row is coloured, the given ones too.
   bool LinhaColorida(int linha) const override;

private:
   // The two given rows, when both lie in 0 to 4.
   void AtualizaEditFundamentais();

   std::unique_ptr<Ui::TFormRelacoesGrandezasBase> ui;
};
