// The power record, read through TCasoPotencia. What the reader promises: a
// refused record leaves the case as it was; an accepted one has finite
// sequence voltages, currents and powers, apparent powers of at least 0, and
// saves back the same bytes with the gap blank.

#include <cmath>
#include <cstdint>

#include "Funcao.h"
#include "FuzzApoio.h"
#include "TCasoPotencia.h"

namespace {
bool Finito(std::complex<double> z) {
   return std::isfinite(z.real()) && std::isfinite(z.imag());
}

TRegistroCaso Gravado(const TCasoPotencia& caso) {
   TRegistroCaso r(TCasoPotencia::TamanhoRegistro);
   r.PutInt32(0, TCasoPotencia::NumModulo);
   r.PutInt32(4, TCasoPotencia::NumSubmodulo);
   caso.GravaRegistro(r);
   return r;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   if (n < TCasoPotencia::TamanhoRegistro)
      return 0;
   TRegistroCaso registro = fuzz::Registro(dados, TCasoPotencia::TamanhoRegistro);
   registro.PutInt32(0, TCasoPotencia::NumModulo);
   registro.PutInt32(4, TCasoPotencia::NumSubmodulo);

   RandSeed(1);
   TCasoPotencia caso;
   caso.IniciaExercicio();
   const std::string antes = Gravado(caso).Bytes();
   if (!caso.LeRegistro(registro)) {
      QV_PROMESSA(Gravado(caso).Bytes() == antes);
      return 0;
   }
   for (size_t k = 0; k < 3; ++k)
      QV_PROMESSA(Finito(caso.Vseq[k]) && Finito(caso.Iseq[k]) && Finito(caso.Sseq[k]));
   for (double v : caso.valorCalculado)
      QV_PROMESSA(std::isfinite(v));
   for (size_t i : {8u, 9u, 10u, 11u})
      QV_PROMESSA(caso.valorCalculado[i] >= 0.0);
   QV_PROMESSA(!caso.TextoLigacao().empty() && !caso.TextoTipoTensoes().empty());
   QV_PROMESSA(fuzz::MesmosCampos(registro, Gravado(caso),
                                  {{0, 4},
                                   {4, 4},
                                   {8, 4},
                                   {16, 8},
                                   {24, 8},
                                   {32, 8},
                                   {40, 8},
                                   {48, 8},
                                   {56, 8},
                                   {64, 8},
                                   {72, 8},
                                   {80, 8},
                                   {88, 8},
                                   {96, 8},
                                   {104, 8}}));
   return 0;
}
