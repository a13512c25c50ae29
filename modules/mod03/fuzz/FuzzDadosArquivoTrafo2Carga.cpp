// The reader of the two-winding transformer in load: whatever the bytes, it
// answers at once; a record it takes has finite data without a zero
// divisor, finite phasors and results, the applied voltage in its given
// rows, and saves back to the same field bytes.

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "RegistroFuzz.h"
#include "TCasoTrafo2Carga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoTrafo2Carga;
   const TRegistroCaso registro = RegistroDosBytes(dados, tamanho, TCaso::TamanhoRegistro);
   TCaso caso;
   if (!caso.LeRegistro(registro))
      return 0;
   if (registro.Tamanho() < TCaso::TamanhoRegistro)
      __builtin_trap();
   const double entrada[] = {caso.Snom,   caso.VnomPri, caso.VnomSec,  caso.Resist,
                             caso.Reat,   caso.Sbase,   caso.VbasePri, caso.VbaseSec,
                             caso.Pcarga, caso.Qcarga,  caso.VabAplic};
   for (double v : entrada)
      if (!std::isfinite(v))
         __builtin_trap();
   for (double divisor : {caso.Snom, caso.VnomSec, caso.Sbase, caso.VbasePri, caso.VbaseSec})
      if (divisor == 0.0)
         __builtin_trap();
   for (std::complex<double> z : {caso.Vp, caso.Vs, caso.Ip, caso.Is})
      if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
         __builtin_trap();
   for (double v : caso.valorCalculado)
      if (!std::isfinite(v))
         __builtin_trap();
   // The shift follows the sequence; the applied side's rows are the given voltage.
   if (caso.delta != (caso.seqFase == 0 ? 30.0 : -30.0))
      __builtin_trap();
   const auto linha = static_cast<size_t>(caso.LinhaVabAplicada());
   if (caso.valorCalculado[linha] != caso.VabAplic || caso.valorCalculado[linha + 1] != 0.0)
      __builtin_trap();
   // Field bytes: three ints, the gap at 20, six doubles and the connection,
   // the gap at 76, five doubles.
   const TRegistroCaso salvo = caso.Registro();
   if (!MesmosBytes(salvo, registro, 8, 20) || !MesmosBytes(salvo, registro, 24, 76) ||
       !MesmosBytes(salvo, registro, 80, 120))
      __builtin_trap();
   return 0;
}
