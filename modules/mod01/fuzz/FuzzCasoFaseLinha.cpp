// The record of the two phase-and-line exercises (star voltages, delta
// currents), read through TCasoFaseLinha. What the reader promises: a
// refused record leaves the case as it was; an accepted one has a finite
// given value, derives every angle folded into (-180, 180] and no magnitude
// that is not a number, and saves back the same bytes.

#include <cmath>
#include <cstdint>

#include "Funcao.h"
#include "FuzzApoio.h"
#include "TCasoFaseLinha.h"

namespace {

void Le(TCasoFaseLinha::TLigacao ligacao, int32_t submodulo, const TRegistroCaso& entrada) {
   TRegistroCaso registro = entrada;
   registro.PutInt32(0, 1);
   registro.PutInt32(4, submodulo);
   RandSeed(1);
   TCasoFaseLinha caso(ligacao);
   caso.Sorteia();
   TRegistroCaso antes(TCasoFaseLinha::TamanhoRegistro);
   caso.GravaRegistro(antes);
   if (!caso.LeRegistro(registro)) {
      TRegistroCaso depois(TCasoFaseLinha::TamanhoRegistro);
      caso.GravaRegistro(depois);
      QV_PROMESSA(depois.Bytes() == antes.Bytes());
      return;
   }
   QV_PROMESSA(std::isfinite(caso.moduloFornecido) && std::isfinite(caso.faseFornecida));
   caso.Calcula();
   for (int i = 0; i < TCasoFaseLinha::NumLinhas; ++i) {
      QV_PROMESSA(std::isfinite(caso.angulo[i]));
      QV_PROMESSA(caso.angulo[i] > -180.0 - 1e-9 && caso.angulo[i] <= 180.0 + 1e-9);
      QV_PROMESSA(!std::isnan(caso.modulo[i]));
   }
   TRegistroCaso gravado(TCasoFaseLinha::TamanhoRegistro);
   gravado.PutInt32(0, 1);
   gravado.PutInt32(4, submodulo);
   caso.GravaRegistro(gravado);
   QV_PROMESSA(
       fuzz::MesmosCampos(registro, gravado, {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 8}, {24, 8}}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   if (n < TCasoFaseLinha::TamanhoRegistro)
      return 0;
   const TRegistroCaso registro = fuzz::Registro(dados, TCasoFaseLinha::TamanhoRegistro);
   Le(TCasoFaseLinha::TLigacao::Estrela, 1, registro);
   Le(TCasoFaseLinha::TLigacao::Triangulo, 3, registro);
   return 0;
}
