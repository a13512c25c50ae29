#pragma once
// A module 3 window on a plain case class: the window keeps the case, draws
// a new one, saves and reads its record through it; the window itself only
// computes the rows it shows (CalculaCaso) and fills its panels.

#include "RegistroCaso.h"
#include "TFormExercicioMod03.h"

template <class TCaso>
class TFormCasoMod03 : public TFormExercicioMod03 {
public:
   using TFormExercicioMod03::TFormExercicioMod03;

   const TCaso& PM_GetCaso() const { return caso; }

protected:
   void SorteiaCaso() override { caso.IniciaExercicio(); }
   void GravaRegistro(TRegistroCaso& registro) const override { caso.GravaRegistro(registro); }
   bool LeRegistro(const TRegistroCaso& registro) override { return caso.LeRegistro(registro); }

   TCaso caso;
};
