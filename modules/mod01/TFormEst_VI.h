#pragma once
// Star connection fed with known phase voltages: the student finds the
// per-phase impedance and the line currents, one of the two being given.

#include <memory>
#include <string>

#include "TCasoEst_VI.h"
#include "TFormExercicio.h"

namespace Ui {
class TFormEst_VI;
}

class TFormEst_VI : public TFormExercicio {
   Q_OBJECT

public:
   TFormEst_VI(TComponent* owner, VTApl* apl, const std::string& pastaEstudos, TWinControl* parent);
   ~TFormEst_VI() override;

   const TCasoEst_VI& PM_GetCaso() const { return caso; }

protected:
   void SorteiaCaso() override;
   void CalculaCaso() override;
   void PreencheDados() override;
   void PreencheFornecidos() override;
   void InsereConjuntosFasores() override;
   void GravaRegistro(TRegistroCaso& registro) const override;
   bool LeRegistro(const TRegistroCaso& registro) override;

private:
   // The given row: the impedance or the current IA, in both columns.
   void AtualizaEditsEspecificados();

   std::unique_ptr<Ui::TFormEst_VI> ui;
   TCasoEst_VI caso;
};
