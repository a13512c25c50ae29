#pragma once

#include <string>

#include "TFormExercicio.h"

class TFormTrafo3Banco : public TFormExercicio {
   Q_OBJECT

public:
   TFormTrafo3Banco(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                    TWinControl* parent);
   ~TFormTrafo3Banco() override;

protected:
   void SorteiaCaso() override {}
   void CalculaCaso() override {}
   void GravaRegistro(TRegistroCaso&) const override {}
   bool LeRegistro(const TRegistroCaso&) override { return false; }
};
