// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBcd.h"

#include <array>
#include <cstdint>

namespace {

// Every byte has a nibble value, so no digit is ever refused: "a" to "f" read
// like "A" to "F", and anything else gives what the same rule makes of it.
constexpr std::array<std::uint8_t, 256> TabelaNibble() {
   std::array<std::uint8_t, 256> t{};
   for (unsigned c = 0; c < 256; ++c) {
      const unsigned v = c > '9' ? c + 9 : c;
      t[c] = static_cast<std::uint8_t>(v & 0x0F);
   }
   return t;
}

constexpr std::array<std::uint8_t, 256> kNibble = TabelaNibble();
constexpr char kDigito[] = "0123456789ABCDEF";

}  // namespace

VTBcd* NewObjBcd() {
   return new TBcd();
}

bool TBcd::BinToHexa(const char* bytes, int n, char* texto, int size) {
   if (bytes == nullptr || texto == nullptr || n < 0)
      return false;
   if (2LL * n >= size)
      return false;
   const auto* b = reinterpret_cast<const unsigned char*>(bytes);
   for (int i = 0; i < n; ++i) {
      texto[2 * i] = kDigito[b[i] >> 4];
      texto[2 * i + 1] = kDigito[b[i] & 0x0F];
   }
   texto[2 * n] = '\0';
   return true;
}

bool TBcd::HexaToBin(const char* texto, int n, char* bytes, int size) {
   if (texto == nullptr || bytes == nullptr || n < 0)
      return false;
   const long long m = (static_cast<long long>(n) + 1) / 2;
   if (m + 1 > size)
      return false;
   const auto* t = reinterpret_cast<const unsigned char*>(texto);
   for (long long i = 0, j = 0; i < n; i += 2, ++j) {
      bytes[j] = static_cast<char>((kNibble[t[i]] << 4) | kNibble[t[i + 1]]);
   }
   bytes[m] = '\0';
   return true;
}
