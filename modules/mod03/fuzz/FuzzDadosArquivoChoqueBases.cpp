// The reader of the parallel transformers with mismatched bases: whatever
// the bytes, it answers at once; a record it takes has finite data without a
// zero rating or nominal voltage, finite results (a zero load is no load),
// and, having no gap, saves back to the same bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "RegistroFuzz.h"
#include "TCasoChoqueBases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoChoqueBases;
   const TRegistroCaso registro = RegistroDosBytes(dados, tamanho, TCaso::TamanhoRegistro);
   TCaso caso;
   if (!caso.LeRegistro(registro))
      return 0;
   if (registro.Tamanho() < TCaso::TamanhoRegistro)
      __builtin_trap();
   const double entrada[] = {caso.VabAplic, caso.Pcarga,   caso.Qcarga, caso.ResistT1,
                             caso.ReatT1,   caso.ResistT2, caso.ReatT2};
   for (double v : entrada)
      if (!std::isfinite(v))
         __builtin_trap();
   for (double divisor :
        {caso.SnomT1, caso.SnomT2, caso.VnomPriT1, caso.VnomSecT1, caso.VnomPriT2, caso.VnomSecT2})
      if (!std::isfinite(divisor) || divisor == 0.0)
         __builtin_trap();
   for (double v : caso.valorCalculado)
      if (!std::isfinite(v))
         __builtin_trap();
   if (!std::isfinite(caso.VanSecMod) || !std::isfinite(caso.t))
      __builtin_trap();
   if (caso.delta != (caso.seqFase == 0 ? 30.0 : -30.0))
      __builtin_trap();
   const TRegistroCaso salvo = caso.Registro();
   if (!MesmosBytes(salvo, registro, 8, 120))
      __builtin_trap();
   return 0;
}
