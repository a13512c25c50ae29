// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: the check of a reader's promise, a scratch
// folder for the readers that take a path, the byte comparison of a
// study-case record's fields, and the reading of a record through a case
// class with the promise of a refused record.
//
//    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
//       if (n < TCasoW::TamanhoRegistro)
//          return 0;
//       TRegistroCaso registro = fuzz::Registro(dados, TCasoW::TamanhoRegistro);
//       TCasoW caso;
//       if (caso.LeRegistro(registro))
//          QV_PROMESSA(std::isfinite(caso.P));
//       return 0;
//    }

#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RegistroCaso.h"
#include "Rtl.h"
#include "TabelaRegistro.h"

// A broken promise stops the run at once: libFuzzer saves the input that broke it.
#define QV_PROMESSA(condicao) \
   do {                       \
      if (!(condicao))        \
         __builtin_trap();    \
   } while (0)

namespace fuzz {

inline std::string Texto(const uint8_t* dados, size_t n) {
   return std::string(reinterpret_cast<const char*>(dados), n);
}

// The first tamanho bytes of the input as a study-case record, as
// TRegistroCaso::Le takes them from a file; the caller skips a shorter input,
// which Le refuses. Record sizes are multiples of four.
inline TRegistroCaso Registro(const uint8_t* dados, size_t tamanho) {
   TRegistroCaso registro(tamanho);
   for (size_t i = 0; i + 4 <= tamanho; i += 4) {
      uint32_t v = 0;
      for (size_t k = 0; k < 4; ++k)
         v |= static_cast<uint32_t>(dados[i + k]) << (8 * k);
      registro.PutInt32(i, static_cast<int32_t>(v));
   }
   return registro;
}

inline bool Finito(std::complex<double> z) {
   return std::isfinite(z.real()) && std::isfinite(z.imag());
}

// Reads the input's first TCaso::TamanhoRegistro bytes, as a record of the
// case's exercise (the protocol hands on only those, so the two numbers are
// written over the input's), into the case that inicia draws; a refused
// record must leave the case as it was, as grava saves it. Answers the record
// read when the case accepted it; nothing for a short input or a refusal.
//
//    TCasoW caso;
//    const auto registro = fuzz::LeCaso(
//        caso, dados, n, TCasoW::NumModulo, TCasoW::NumSubmodulo,
//        [](TCasoW& c) { RandSeed(1); c.IniciaExercicio(); },
//        [](const TCasoW& c) { return c.Registro(); });
//    if (!registro)
//       return 0;
// What the case saves, in a record of its size with the two numbers first.
template <class TCaso>
TRegistroCaso Gravado(const TCaso& caso, int32_t numModulo, int32_t numSubmodulo) {
   TRegistroCaso registro(TCaso::TamanhoRegistro);
   GravaNumeros(registro, numModulo, numSubmodulo);
   caso.GravaRegistro(registro);
   return registro;
}

template <class TCaso, class FInicia, class FGrava>
std::optional<TRegistroCaso> LeCaso(TCaso& caso, const uint8_t* dados, size_t n, int32_t numModulo,
                                    int32_t numSubmodulo, FInicia inicia, FGrava grava) {
   if (n < TCaso::TamanhoRegistro)
      return std::nullopt;
   TRegistroCaso registro = Registro(dados, TCaso::TamanhoRegistro);
   GravaNumeros(registro, numModulo, numSubmodulo);
   inicia(caso);
   const std::string antes = grava(caso).Bytes();
   if (!caso.LeRegistro(registro)) {
      QV_PROMESSA(grava(caso).Bytes() == antes);
      return std::nullopt;
   }
   return registro;
}

// The same, the case saved through its GravaRegistro as Gravado does.
template <class TCaso, class FInicia>
std::optional<TRegistroCaso> LeCaso(TCaso& caso, const uint8_t* dados, size_t n, int32_t numModulo,
                                    int32_t numSubmodulo, FInicia inicia) {
   return LeCaso(caso, dados, n, numModulo, numSubmodulo, inicia,
                 [=](const TCaso& c) { return Gravado(c, numModulo, numSubmodulo); });
}

// A field of a record: its offset and its size in bytes.
struct Campo {
   size_t offset;
   size_t tamanho;
};

// The two numbers and every field of a record's table.
template <size_t N>
std::vector<Campo> CamposDe(const TTabelaRegistro<N>& tabela) {
   std::vector<Campo> todos{{CampoNumModulo.offset, CampoNumModulo.Tamanho()},
                            {CampoNumSubmodulo.offset, CampoNumSubmodulo.Tamanho()}};
   for (const TCampoRegistro& c : tabela)
      todos.push_back({c.offset, c.Tamanho()});
   return todos;
}

// Whether the saved record holds the read record's bytes in every field and
// blanks everywhere else ("an accepted record saves back to the same bytes").
inline bool MesmosCampos(const TRegistroCaso& lido, const TRegistroCaso& gravado,
                         const std::vector<Campo>& campos) {
   if (lido.Tamanho() != gravado.Tamanho())
      return false;
   const std::string& a = lido.Bytes();
   const std::string& b = gravado.Bytes();
   std::string mascara(b.size(), '\0');
   for (const Campo& c : campos) {
      if (c.offset + c.tamanho > b.size())
         return false;
      if (a.compare(c.offset, c.tamanho, b, c.offset, c.tamanho) != 0)
         return false;
      mascara.replace(c.offset, c.tamanho, c.tamanho, '\1');
   }
   for (size_t i = 0; i < b.size(); ++i)
      if (mascara[i] == '\0' && b[i] != '\x20')
         return false;
   return true;
}

// The same over the two numbers and every field of the record's table, the
// record being of the table's size.
template <size_t N>
bool MesmosCampos(const TRegistroCaso& lido, const TRegistroCaso& gravado,
                  const TTabelaRegistro<N>& tabela) {
   return tabela.tamanho == lido.Tamanho() && MesmosCampos(lido, gravado, CamposDe(tabela));
}

// A folder of the process's own for the readers that take a path, made at
// the first call and removed when the process ends.
class PastaFuzz {
public:
   static const std::string& Caminho() {
      static PastaFuzz pasta;
      return pasta.caminho_;
   }
   static std::string Arquivo(const std::string& nome) { return Caminho() + "/" + nome; }
   // Writes the bytes as they stand, creating the folders.
   static std::string Grava(const std::string& nome, std::string_view bytes) {
      const std::string path = Arquivo(nome);
      ForceDirectories(ExtractFileDir(path));
      std::FILE* f = std::fopen(path.c_str(), "wb");
      if (!f)
         std::abort();
      if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
         std::abort();
      std::fclose(f);
      return path;
   }

private:
   PastaFuzz() {
      std::error_code ec;
      std::string modelo = (std::filesystem::temp_directory_path(ec) / "qv_fuzz_XXXXXX").string();
      if (!::mkdtemp(modelo.data()))
         std::abort();
      caminho_ = modelo;
   }
   ~PastaFuzz() {
      std::error_code ec;
      std::filesystem::remove_all(caminho_, ec);
   }
   std::string caminho_;
};

}  // namespace fuzz
