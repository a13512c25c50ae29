#pragma once
// What the module's fuzz targets share: the input bytes as a study-case
// record and the comparison of field bytes after a save.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "RegistroCaso.h"

// The first bytes of the input, as many as the record holds, in a record of
// that many bytes (fewer when the input is shorter, rounded down to whole
// 32-bit words).
inline TRegistroCaso RegistroDosBytes(const uint8_t* dados, size_t tamanho,
                                      size_t tamanhoRegistro) {
   const size_t n = (tamanho < tamanhoRegistro ? tamanho : tamanhoRegistro) / 4 * 4;
   TRegistroCaso registro(n);
   for (size_t i = 0; i < n; i += 4) {
      uint32_t palavra = 0;
      for (size_t k = 0; k < 4; ++k)
         palavra |= static_cast<uint32_t>(dados[i + k]) << (8 * k);
      registro.PutInt32(i, static_cast<int32_t>(palavra));
   }
   return registro;
}

// The bytes from inicio up to fim are the same in both records.
inline bool MesmosBytes(const TRegistroCaso& a, const TRegistroCaso& b, size_t inicio, size_t fim) {
   if (a.Tamanho() < fim || b.Tamanho() < fim)
      return false;
   return std::memcmp(a.Bytes().data() + inicio, b.Bytes().data() + inicio, fim - inicio) == 0;
}
