// The reader of the three-winding bank record: whatever the bytes, it
// answers at once; a record it takes has finite data and results and saves
// back to the same bytes (the record has no gap).

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "RegistroFuzz.h"
#include "TCasoTrafo3Banco.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoTrafo3Banco;
   const TRegistroCaso registro = RegistroDosBytes(dados, tamanho, TCaso::TamanhoRegistro);
   TCaso caso;
   if (!caso.LeRegistro(registro))
      return 0;
   if (registro.Tamanho() < TCaso::TamanhoRegistro)
      __builtin_trap();
   for (const TCaso::TTrio* t :
        {&caso.snomUnidade, &caso.vnomUnidade, &caso.ensaio.r, &caso.ensaio.x}) {
      for (double v : *t) {
         if (!std::isfinite(v))
            __builtin_trap();
      }
   }
   for (double v : caso.valorCalculado) {
      if (!std::isfinite(v))
         __builtin_trap();
   }
   if (!MesmosBytes(caso.Registro(), registro, 8, TCaso::TamanhoRegistro))
      __builtin_trap();
   return 0;
}
