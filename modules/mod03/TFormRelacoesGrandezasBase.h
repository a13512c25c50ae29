#pragma once

#include <string>

#include "TFormExercicio.h"

class TFormRelacoesGrandezasBase : public TFormExercicio {
   Q_OBJECT

public:
   TFormRelacoesGrandezasBase(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                              TWinControl* parent);
   ~TFormRelacoesGrandezasBase() override;

protected:
   void SorteiaCaso() override {}
   void CalculaCaso() override {}
   void GravaRegistro(TRegistroCaso&) const override {}
   bool LeRegistro(const TRegistroCaso&) override { return false; }
};
