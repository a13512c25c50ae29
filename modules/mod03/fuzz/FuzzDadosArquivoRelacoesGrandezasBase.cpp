// The reader of the base-quantity record: whatever the bytes, it answers at
// once; a record it takes has a known system type, finite non-zero power and
// voltage, finite derived values, and saves back to the same field bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "RegistroFuzz.h"
#include "TCasoRelacoesGrandezasBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoRelacoesGrandezasBase;
   const TRegistroCaso registro = RegistroDosBytes(dados, tamanho, TCaso::TamanhoRegistro);
   TCaso caso;
   if (!caso.LeRegistro(registro))
      return 0;
   if (registro.Tamanho() < TCaso::TamanhoRegistro)
      __builtin_trap();
   if (caso.tipoSistema != TCaso::Monofasico && caso.tipoSistema != TCaso::Trifasico)
      __builtin_trap();
   if (caso.sBase == 0.0 || caso.vBase == 0.0 || caso.zBase == 0.0)
      __builtin_trap();
   for (double v : caso.valorCalculado) {
      if (!std::isfinite(v))
         __builtin_trap();
   }
   // Given rows are kept as stored; either outside the table gives none.
   const bool dentro = caso.linhaFornecida[0] >= 0 && caso.linhaFornecida[0] < TCaso::numLinhas &&
                       caso.linhaFornecida[1] >= 0 && caso.linhaFornecida[1] < TCaso::numLinhas;
   if (caso.TemFornecidas() != dentro)
      __builtin_trap();
   // Field bytes: after the identifiers up to the gap at 20, then from 24.
   const TRegistroCaso salvo = caso.Registro();
   if (!MesmosBytes(salvo, registro, 8, 20) || !MesmosBytes(salvo, registro, 24, 40))
      __builtin_trap();
   return 0;
}
