// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A digest of bytes as they come, in pieces: 64-bit FNV-1a and the count.
// It tells one content of the database file from another, so that a save
// notices another program's change; it guards against accidents, not against
// someone who crafts a file to match.

#include <cstddef>
#include <cstdint>
#include <string_view>

class TResumoBytes {
public:
   void Acrescenta(std::string_view bytes) {
      for (const char c : bytes) {
         resumo_ ^= static_cast<unsigned char>(c);
         resumo_ *= kPrimo;
      }
      tamanho_ += bytes.size();
   }
   void Reinicia() { *this = TResumoBytes(); }
   uint64_t Resumo() const { return resumo_; }
   uint64_t Tamanho() const { return tamanho_; }

private:
   static constexpr uint64_t kBase = 14695981039346656037ull;
   static constexpr uint64_t kPrimo = 1099511628211ull;
   uint64_t resumo_ = kBase;
   uint64_t tamanho_ = 0;
};
