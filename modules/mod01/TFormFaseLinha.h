// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window shared by the twin exercises on phase and line quantities
// (TFormEst_VV, TFormTri_II): six phasor rows, one of them given, a phase
// sequence drop-down, seven new-case kinds and three phasor sets. Each twin
// supplies its form, texts and connection.

#include <array>
#include <string>

#include "TCasoFaseLinha.h"
#include "TFormCaso.h"
#include "TFormExercicioFasor.h"

class QComboBox;
class QLineEdit;

class TFormFaseLinha : public TFormCaso<TFormExercicioFasor, TCasoFaseLinha> {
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
      std::array<std::string, 7> tiposNovoCaso;   // drop-down captions, tags 0 to 6
      std::array<std::string, 3> titulosFasores;  // phase, line, composition sets
      std::array<TGrupoFasores, 3> gruposFasores;
      std::string unidade;
   };

public slots:
   // A new sequence from the drop-down; the given quantity stays.
   void CBoxSeqFaseChange();

protected:
   TFormFaseLinha(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                  TWinControl* parent, const TConfigExercicio& config, TLigacaoCarga ligacao);
   // Declares the rows and the drop-downs; called once the form is set up.
   void MontaControles(QComboBox* cboxSeqFase, const std::array<TEditsLinha, 6>& linhas,
                       const TTextos& textos);

   void SorteiaCaso() override;
   void NovoCaso(int tag) override;
   void CalculaCaso() override;
   void PreencheFornecidos() override;
   void InsereConjuntosFasores() override;

private:
   QComboBox* CBoxSeqFase = nullptr;
   TTextos textos_;
};
