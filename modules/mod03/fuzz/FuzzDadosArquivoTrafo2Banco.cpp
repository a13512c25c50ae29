// The reader of the two-winding bank record: whatever the bytes, it answers
// at once; a record it takes has finite data and results and saves back to
// the same field bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "RegistroFuzz.h"
#include "TCasoTrafo2Banco.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoTrafo2Banco;
   const TRegistroCaso registro = RegistroDosBytes(dados, tamanho, TCaso::TamanhoRegistro);
   TCaso caso;
   if (!caso.LeRegistro(registro))
      return 0;
   if (registro.Tamanho() < TCaso::TamanhoRegistro)
      __builtin_trap();
   const double entrada[] = {caso.snomUnidade, caso.vnomPriUnidade, caso.vnomSecUnidade,
                             caso.resistencia, caso.reatancia};
   for (double v : entrada) {
      if (!std::isfinite(v))
         __builtin_trap();
   }
   for (double v : caso.valorCalculado) {
      if (!std::isfinite(v))
         __builtin_trap();
   }
   // Only connection 0 is delta-star; any other is star-delta.
   if (caso.PrimarioTriangulo() != (caso.ligacao == 0))
      __builtin_trap();
   // Field bytes: the connection, the gap at 12, then the five doubles.
   const TRegistroCaso salvo = caso.Registro();
   if (!MesmosBytes(salvo, registro, 8, 12) || !MesmosBytes(salvo, registro, 16, 56))
      __builtin_trap();
   return 0;
}
