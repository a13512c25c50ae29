// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the plain case classes share, with no window and no
// application: record bytes as hexadecimal, and the record checks of a case
// class (Registro, LeRegistro, valorCalculado): refused records leave the
// case as it was, drawn cases read back from their records.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>

#include "Nucleo.h"
#include "RegistroCaso.h"

inline std::string HexBytes(const std::string& bytes) {
   static const char* digitos = "0123456789abcdef";
   std::string hex;
   for (unsigned char c : bytes) {
      hex += digitos[c >> 4];
      hex += digitos[c & 15];
   }
   return hex;
}

// The file's bytes as lower-case hexadecimal.
inline std::string HexArquivo(const std::string& path) {
   std::ifstream in(path, std::ios::binary);
   return HexBytes(
       std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// Writes bytes given as hexadecimal into a file.
inline void GravaHex(const std::string& path, const std::string& hex) {
   std::string bytes;
   for (size_t i = 0; i + 1 < hex.size(); i += 2)
      bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
   std::ofstream out(path, std::ios::binary | std::ios::trunc);
   out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A case reading a record it must refuse: false, and the case stays as it
// was (its record and its computed values).
template <class TCaso>
void VerificaRecusado(TCaso caso, const TRegistroCaso& registro, const std::string& motivo) {
   const std::string antes = caso.Registro().Bytes();
   const auto valores = caso.valorCalculado;
   EXPECT_FALSE(caso.LeRegistro(registro)) << motivo;
   EXPECT_EQ(caso.Registro().Bytes(), antes) << motivo;
   EXPECT_EQ(caso.valorCalculado, valores) << motivo;
}

// A record refused for one double: why, the double's offset and its value.
struct TRecusaDouble {
   const char* motivo;
   std::size_t offset;
   double valor;
};

// Each double put into a copy of the sound record, which the case must
// refuse (VerificaRecusado).
template <class TCaso>
void VerificaRecusas(const TCaso& caso, const TRegistroCaso& sadio,
                     std::initializer_list<TRecusaDouble> recusas) {
   for (const TRecusaDouble& r : recusas) {
      TRegistroCaso registro = sadio;
      registro.PutDouble(r.offset, r.valor);
      VerificaRecusado(caso, registro, r.motivo);
   }
}

// Cases drawn from the seed on, each read back from its record: taken, with
// the same bytes; mais checks what else the read case must give back.
template <class TCaso>
void VerificaRegistrosSorteados(
    unsigned semente, int casos,
    const std::function<void(const TCaso& lido, const TCaso& original)>& mais = {}) {
   RandSeed(semente);
   for (int n = 0; n < casos; ++n) {
      TCaso original;
      original.IniciaExercicio();
      TCaso lido;
      ASSERT_TRUE(lido.LeRegistro(original.Registro())) << n;
      EXPECT_EQ(lido.Registro().Bytes(), original.Registro().Bytes()) << n;
      if (mais)
         mais(lido, original);
   }
}

// The same for cases that a draw also computes: the read case gives back
// the same computed values too.
template <class TCaso>
void VerificaIdaEVolta(
    unsigned semente, int casos,
    const std::function<void(const TCaso& lido, const TCaso& original)>& mais = {}) {
   VerificaRegistrosSorteados<TCaso>(semente, casos, [&](const TCaso& lido, const TCaso& original) {
      EXPECT_EQ(lido.valorCalculado, original.valorCalculado);
      if (mais)
         mais(lido, original);
   });
}
