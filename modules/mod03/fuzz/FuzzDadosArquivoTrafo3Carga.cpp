// The reader of the three-winding transformer in load: whatever the bytes,
// it answers at once; a record it takes has finite data without a zero
// divisor, finite phasors and results, the primary's base voltage as its
// given row, and saves back to the same field bytes, the record-only
// EnrolVbase, EnrolVaplic and CargaPri included.

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "RegistroFuzz.h"
#include "TCasoTrafo3Carga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoTrafo3Carga;
   const TRegistroCaso registro = RegistroDosBytes(dados, tamanho, TCaso::TamanhoRegistro);
   TCaso caso;
   if (!caso.LeRegistro(registro))
      return 0;
   if (registro.Tamanho() < TCaso::TamanhoRegistro)
      __builtin_trap();
   for (double divisor : {caso.Sbase, caso.SnomPri, caso.VbasePri, caso.VbaseSec, caso.VbaseTer})
      if (!std::isfinite(divisor) || divisor == 0.0)
         __builtin_trap();
   for (std::complex<double> z :
        {caso.Vp, caso.Vs, caso.Vt, caso.Ip, caso.Is, caso.It, caso.CargaPri})
      if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
         __builtin_trap();
   for (double v : caso.valorCalculado)
      if (!std::isfinite(v))
         __builtin_trap();
   if (caso.valorCalculado[0] != caso.VbasePri)
      __builtin_trap();
   if (caso.delta != (caso.seqFase == 0 ? 30.0 : -30.0))
      __builtin_trap();
   // Field bytes: three ints, the gap at 20, then 23 doubles.
   const TRegistroCaso salvo = caso.Registro();
   if (!MesmosBytes(salvo, registro, 8, 20) || !MesmosBytes(salvo, registro, 24, 208))
      __builtin_trap();
   return 0;
}
