// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small exercise module of the frame's own tests, configured as module 3
// configures its windows (other action names, fixed size, no phasor window,
// one value a row, a panel of case data, an angle judged without folding): a
// window is its configuration plus a plain case class.

#include <memory>
#include <string>

#include "TFormExercicio.h"

namespace Ui {
class TFormTeste;
}

// The case: two numbers drawn, their sum, product and an angle to find.
struct TCasoTeste {
   static constexpr size_t TamanhoRegistro = 32;
   double a = 0.0;
   double b = 0.0;
   int32_t linhaFornecida = -1;  // the given row, 0 to 2; -1: nothing given
   double soma() const { return a + b; }
   double produto() const { return a * b; }
   double angulo() const { return a - 180.0; }
};

class TFormTeste : public TFormExercicio {
   Q_OBJECT

public:
   static TConfigModulo ConfigModulo();

   TFormTeste(TComponent* owner, VTApl* apl, const std::string& pastaEstudos);
   ~TFormTeste() override;

   TCasoTeste caso;

protected:
   void SorteiaCaso() override;
   void CalculaCaso() override;
   void PreencheDados() override;
   void PreencheFornecidos() override;
   void GravaRegistro(TRegistroCaso& registro) const override;
   bool LeRegistro(const TRegistroCaso& registro) override;

private:
   std::unique_ptr<Ui::TFormTeste> ui;
};
