#pragma once
// Bank of three single-phase two-winding transformers: from one unit's
// ratings and the bank's connection the student finds the bank's rated
// line voltages, power and per-unit resistance and reactance.

#include <memory>
#include <string>

#include "TCasoTrafo2Banco.h"
#include "TFormExercicioMod03.h"

namespace Ui {
class TFormTrafo2Banco;
}

class TFormTrafo2Banco : public TFormExercicioMod03 {
   Q_OBJECT

public:
   TFormTrafo2Banco(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                    TWinControl* parent);
   ~TFormTrafo2Banco() override;

   const TCasoTrafo2Banco& PM_GetCaso() const { return caso; }

protected:
   void SorteiaCaso() override;
   void CalculaCaso() override;
   void PreencheDados() override;
   void GravaRegistro(TRegistroCaso& registro) const override;
   bool LeRegistro(const TRegistroCaso& registro) override;

private:
   // The connection and the unit's data in the case-data panel.
   void AtualizaEditDados();

   std::unique_ptr<Ui::TFormTrafo2Banco> ui;
   TCasoTrafo2Banco caso;
};
