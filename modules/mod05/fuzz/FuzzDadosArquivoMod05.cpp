// Feeds any bytes to the network window's study-case reader. What it accepts
// must keep the reader's promises: every double finite, every choice in its
// range, and the record written again from what was read holds the same
// bytes in every field (only the two gaps may differ).

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "DadosArquivoMod05.h"
#include "FuzzApoio.h"

namespace {
// The gaps of the record: the blanks after the section count and after W3.
bool NaLacuna(size_t i) {
   return (i >= 20 && i < 24) || (i >= 36 && i < 40);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
   // The record helper writes whole words; a tail of fewer than four bytes
   // stays blank, which no reader can tell from the file's own blanks.
   const TRegistroCaso registro = fuzz::Registro(data, size);

   DadosArquivoMod05 d;
   if (!d.LeRegistro(registro))
      return 0;

   if (size < DadosArquivoMod05::Tamanho || !d.Valido())
      __builtin_trap();
   if (!std::isfinite(d.vanMod) || !std::isfinite(d.vanFas))
      __builtin_trap();
   for (const auto& z : d.zCarga) {
      if (!fuzz::Finito(z))
         __builtin_trap();
   }
   for (const auto& linha : d.zRede) {
      for (const auto& z : linha) {
         if (!fuzz::Finito(z))
            __builtin_trap();
      }
   }
   if (d.seqFase < 0 || d.seqFase > 1 || d.ligacaoCarga < 0 || d.ligacaoCarga > 2 ||
       d.numTrechos < 0)
      __builtin_trap();
   for (int k = 0; k < 2; ++k) {
      if (d.faseBobina[k] < 0 || d.faseBobina[k] > 2)
         __builtin_trap();
   }

   const std::string& lido = registro.Bytes();
   const std::string escrito = d.MontaRegistro().Bytes();
   if (escrito.size() != DadosArquivoMod05::Tamanho)
      __builtin_trap();
   for (size_t i = 0; i < DadosArquivoMod05::Tamanho; ++i) {
      if (!NaLacuna(i) && escrito[i] != lido[i])
         __builtin_trap();
      if (NaLacuna(i) && escrito[i] != ' ')
         __builtin_trap();
   }
   return 0;
}
