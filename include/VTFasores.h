#pragma once
// The one phasor-set object of the system: every exercise window empties it,
// adds its sets and shows its phasor-diagram window, which draws what it holds.

#include <complex>
#include <string>

#include "Classes.h"

struct ConjuntoFasores {
   int grupo = 0;
   std::string titulo;
   std::string unidade;
   std::complex<double> fasor[3];
   double escala = 0.0;  // magnitude drawn at full scale; 0 lets the window choose
};

class VTFasores : public TObject {
   QV_CLASSE(VTFasores, TObject)

public:
   ~VTFasores() noexcept(false) override {}

   // Adds one set; reads exactly three phasors (rectangular) and copies the texts.
   virtual void InsereFasores(int grupo, const std::string& titulo, const std::string& unidade,
                              const std::complex<double>* fasores, double escala) = 0;
   virtual int PM_GetNumConjuntos() = 0;
   virtual const ConjuntoFasores* PM_GetConjunto(int i) = 0;  // null outside 0..count-1
   virtual void LimpaFasores() = 0;
};
