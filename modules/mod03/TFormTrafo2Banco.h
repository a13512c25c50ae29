#pragma once

#include <string>

#include "TFormExercicio.h"

class TFormTrafo2Banco : public TFormExercicio {
   Q_OBJECT

public:
   TFormTrafo2Banco(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                    TWinControl* parent);
   ~TFormTrafo2Banco() override;

protected:
   void SorteiaCaso() override {}
   void CalculaCaso() override {}
   void GravaRegistro(TRegistroCaso&) const override {}
   bool LeRegistro(const TRegistroCaso&) override { return false; }
};
