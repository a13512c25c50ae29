// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window shared by the two voltage-current exercises of a balanced load
// (TFormEst_VI, TFormTri_VI): a data panel with the three phase and three
// line quantities, then the impedance row and three answer rows, the
// impedance or the first answer being given. Each twin supplies its form, its
// case and the formats of its quantities.

#include <array>
#include <memory>
#include <string>

#include "TCasoCargaEquilibrada.h"
#include "TFormCaso.h"
#include "TFormExercicioFasor.h"

class QLineEdit;

class TFormCargaEquilibrada
    : public TFormCaso<TFormExercicioFasor, std::unique_ptr<TCasoCargaEquilibrada>> {
   Q_OBJECT

protected:
   // The edits of one row: the student's two values, then the program's two.
   struct TEditsLinha {
      QLineEdit* usuario1;
      QLineEdit* usuario2;
      QLineEdit* calculo1;
      QLineEdit* calculo2;
   };
   // The read-only edits of the data panel.
   struct TEditsDados {
      std::array<QLineEdit*, 3> faseMod;
      std::array<QLineEdit*, 3> faseFas;
      std::array<QLineEdit*, 3> linhaMod;
      std::array<QLineEdit*, 3> linhaFas;
   };

   // The window owns the twin's case. formatoFornecido is the global
   // magnitude format of the given answer.
   TFormCargaEquilibrada(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                         TWinControl* parent, const TConfigExercicio& config,
                         std::unique_ptr<TCasoCargaEquilibrada> caso,
                         const std::string& formatoFornecido);
   ~TFormCargaEquilibrada() override;
   // Declares the impedance row and the three answer rows; called once the
   // form is set up. Every first value is shown as a voltage, current
   // magnitudes included.
   void MontaLinhas(const TEditsLinha& impedancia, const std::array<TEditsLinha, 3>& respostas);
   // The data panel: the phase phasors and the line magnitudes and angles.
   // Sizes the data panel's edits for what they show (the frame sizes the
   // answer edits).
   void AjustaEdits(const TEditsDados& edits, const std::string& formatoModulo);
   void MostraDados(const TEditsDados& edits, const std::string& formatoModulo,
                    const TCasoCargaEquilibrada::TPainelDados& painel);

   void CalculaCaso() override;
   void PreencheFornecidos() override;
   void InsereConjuntosFasores() override;

private:
   // One of the global formats, read when the row is filled.
   const std::string& formatoFornecido_;
};
