// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A study-case record: one fixed-size binary record per file, little-endian,
// every byte not covered by a field a blank (0x20). Fields are written and
// read at their offsets one by one, never by copying a C++ struct, so the
// layout on disk does not depend on the compiler.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "ArquivoSeguro.h"
#include "Rtl.h"

class TRegistroCaso {
public:
   explicit TRegistroCaso(size_t tamanho) : bytes_(tamanho, '\x20') {}

   size_t Tamanho() const { return bytes_.size(); }
   const std::string& Bytes() const { return bytes_; }

   void PutInt32(size_t offset, int32_t v) { Put(offset, static_cast<uint32_t>(v)); }
   void PutDouble(size_t offset, double v) { Put(offset, std::bit_cast<uint64_t>(v)); }
   int32_t GetInt32(size_t offset) const { return static_cast<int32_t>(Get<uint32_t>(offset)); }
   double GetDouble(size_t offset) const { return std::bit_cast<double>(Get<uint64_t>(offset)); }

   // Every record begins with the module and exercise numbers.
   int32_t NumModulo() const { return GetInt32(0); }
   int32_t NumSubmodulo() const { return GetInt32(4); }

   // Writes the record through the one safe save: a failed or short write
   // leaves any file that was there untouched.
   bool Grava(const std::string& path) const { return GravaArquivoSeguro(path, bytes_); }
   // The same; on a false answer motivo says why, in Portuguese.
   bool Grava(const std::string& path, std::string& motivo) const {
      return GravaArquivoSeguro(path, bytes_, motivo);
   }

   // Reads the record's size from the file; false when the file cannot be
   // opened or holds fewer bytes. A longer file is read only that far. Only a
   // regular file is read, never with a wait: a FIFO, a device or a folder
   // answers false at once, with falha saying why (falha says nothing of a
   // file that is merely too short).
   bool Le(const std::string& path, TFalhaLeitura& falha) {
      std::string lido;
      if (!LeInicioArquivoRegular(path, bytes_.size(), lido, falha) || lido.size() != bytes_.size())
         return false;
      bytes_ = std::move(lido);
      return true;
   }
   bool Le(const std::string& path) {
      TFalhaLeitura falha;
      return Le(path, falha);
   }

private:
   template <class U>
   void Put(size_t offset, U v) {
      if (offset + sizeof(U) > bytes_.size())
         return;
      for (size_t i = 0; i < sizeof(U); ++i)
         bytes_[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
   }
   template <class U>
   U Get(size_t offset) const {
      if (offset + sizeof(U) > bytes_.size())
         return 0;
      U v = 0;
      for (size_t i = 0; i < sizeof(U); ++i)
         v |= static_cast<U>(static_cast<unsigned char>(bytes_[offset + i])) << (8 * i);
      return v;
   }

   std::string bytes_;
};
