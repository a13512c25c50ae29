// The record of the two-wattmeter exercise, read through TCasoW. What the
// reader promises: a refused record leaves the case as it was; an accepted
// one has its coils on two distinct phases of A, B, C with the voltage coils
// on the third, finite powers and phasors, a power factor within [-1, 1], a
// nature among the three, W1 + W2 = P, and saves back the same bytes.

#include <cmath>
#include <cstdint>

#include "Funcao.h"
#include "FuzzApoio.h"
#include "TCasoW.h"

namespace {
bool Finito(std::complex<double> z) {
   return std::isfinite(z.real()) && std::isfinite(z.imag());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   if (n < TCasoW::TamanhoRegistro)
      return 0;
   TRegistroCaso registro = fuzz::Registro(dados, TCasoW::TamanhoRegistro);
   registro.PutInt32(0, TCasoW::NumModulo);
   registro.PutInt32(4, TCasoW::NumSubmodulo);

   RandSeed(1);
   TCasoW caso;
   caso.IniciaExercicio();
   const std::string antes = caso.Registro().Bytes();
   if (!caso.LeRegistro(registro)) {
      QV_PROMESSA(caso.Registro().Bytes() == antes);
      return 0;
   }
   const auto& b = caso.faseBobina;
   QV_PROMESSA(b[0] >= 0 && b[0] <= 2 && b[1] >= 0 && b[1] <= 2 && b[0] != b[1]);
   QV_PROMESSA(caso.faseComum == 3 - b[0] - b[1]);
   for (double v : caso.valorCalculado)
      QV_PROMESSA(std::isfinite(v));
   for (int i = 0; i < 3; ++i)
      QV_PROMESSA(Finito(caso.tensaoFase[i]) && Finito(caso.tensaoLinha[i]) &&
                  Finito(caso.correnteLinha[i]));
   QV_PROMESSA(caso.fatorPotencia >= -1.0 && caso.fatorPotencia <= 1.0);
   QV_PROMESSA(caso.naturezaFP == TCasoW::Resistiva || caso.naturezaFP == TCasoW::Indutiva ||
               caso.naturezaFP == TCasoW::Capacitiva);
   QV_PROMESSA(caso.W12 == caso.P);
   QV_PROMESSA(caso.S >= 0.0);
   // The gap at bytes 12 to 15 is blank in what is saved.
   QV_PROMESSA(fuzz::MesmosCampos(
       registro, caso.Registro(),
       {{0, 4}, {4, 4}, {8, 4}, {16, 8}, {24, 8}, {32, 8}, {40, 8}, {48, 4}, {52, 4}}));
   return 0;
}
