// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window shared by the twin exercises on sequence components
// (TFormTensao, TFormCorrente): twelve phasor rows, a group of them given by
// the case kind, a drop-down of four case kinds and four phasor sets. Each
// twin supplies its form, texts and kind of quantity.

#include <array>
#include <string>

#include "TCasoSimetricas.h"
#include "TFormCaso.h"
#include "TFormExercicioFasor.h"

class QLineEdit;

class TFormSimetricas : public TFormCaso<TFormExercicioFasor, TCasoSimetricas> {
   Q_OBJECT

public:
   // The edits of one row: student magnitude and angle, program magnitude and angle.
   struct TEditsLinha {
      QLineEdit* usuarioMod;
      QLineEdit* usuarioFas;
      QLineEdit* calculoMod;
      QLineEdit* calculoFas;
   };
   // What tells the twins apart on screen.
   struct TTextos {
      std::array<std::string, TCasoSimetricas::NumTipos> tiposNovoCaso;  // tags 0 to 3
      std::array<std::string, 4> titulosFasores;
      std::array<TGrupoFasores, 4> gruposFasores;
      std::string unidade;
   };

   using TFormExercicioFasor::GeraCasoInicial;
   // Hides the phasor window; with true draws the case kind at random,
   // otherwise keeps it; draws and sets up a case.
   void GeraCasoInicial(bool sorteiaTipo);

protected:
   TFormSimetricas(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                   TWinControl* parent, const TConfigExercicio& config,
                   TCasoSimetricas::TGrandeza grandeza);
   // Declares the rows and the drop-down; called once the form is set up.
   void MontaControles(const std::array<TEditsLinha, TCasoSimetricas::NumLinhas>& linhas,
                       const TTextos& textos);

   void SorteiaCaso() override;
   void NovoCaso(int tag) override;
   void CalculaCaso() override;
   void PreencheFornecidos() override;
   void InsereConjuntosFasores() override;

private:
   TTextos textos_;
   bool sorteiaTipo_ = true;
};
