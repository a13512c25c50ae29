// The reader of the network-bases record: whatever the bytes, it answers at
// once; a record it takes has a fixed point on the network, finite data
// without a zero divisor, finite results, and saves back to the same field
// bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "RegistroFuzz.h"
#include "TCasoValoresBaseImpedancias.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoValoresBaseImpedancias;
   const TRegistroCaso registro = RegistroDosBytes(dados, tamanho, TCaso::TamanhoRegistro);
   TCaso caso;
   if (!caso.LeRegistro(registro))
      return 0;
   if (registro.Tamanho() < TCaso::TamanhoRegistro)
      __builtin_trap();
   if (!TCaso::PontoValido(caso.PontoFixo))
      __builtin_trap();
   if (!std::isfinite(caso.Sbase) || caso.Sbase == 0.0)
      __builtin_trap();
   for (int k = 0; k < TCaso::NumPontos; ++k) {
      const double entrada[] = {caso.TensaoPonto(k), caso.ReatanciaPonto(k), caso.PotenciaPonto(k)};
      for (double v : entrada)
         if (!std::isfinite(v))
            __builtin_trap();
      if (caso.TensaoPonto(k) == 0.0 || caso.PotenciaPonto(k) == 0.0)
         __builtin_trap();
      // A base voltage that divides the per-unit value is never 0.
      if (caso.valorCalculado[static_cast<size_t>(k)] == 0.0)
         __builtin_trap();
   }
   for (double v : caso.valorCalculado)
      if (!std::isfinite(v))
         __builtin_trap();
   // Field bytes: base power and fixed point, the gap at 20, the fourteen doubles.
   const TRegistroCaso salvo = caso.Registro();
   if (!MesmosBytes(salvo, registro, 8, 20) || !MesmosBytes(salvo, registro, 24, 136))
      __builtin_trap();
   return 0;
}
