// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of a study-case record, written once: a table of its fields
// (name, offset, kind, count) after the module and exercise numbers. The
// record's writer and reader go through the table, taking the values in the
// table's order, and its fuzz target's promise lists the same table.
//
//    static constexpr auto Campos = TabelaRegistro(TamanhoRegistro,
//        {{"seqFase", 8, TTipoCampo::Int32},
//         {"vanMod", 16, TTipoCampo::Double},
//         {"faseBobina", 48, TTipoCampo::Int32, 2}});
//    GravaCampos<Campos>(registro, seqFase, vanMod, faseBobina);
//    LeCampos<Campos>(registro, lido.seqFase, lido.vanMod, lido.faseBobina);
//
// The number and kinds of the values are checked against the table when the
// call is compiled.

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "RegistroCaso.h"

// A complex value takes two doubles: real part, then imaginary part. A byte
// is one of the record's bytes on its own (the blanks beside it stay).
enum class TTipoCampo { Byte, Int32, Double, Complexo };

// One field: quantidade values of one kind, one after another from offset.
struct TCampoRegistro {
   std::string_view nome;
   size_t offset;
   TTipoCampo tipo;
   size_t quantidade = 1;

   static constexpr size_t TamanhoValor(TTipoCampo tipo) {
      switch (tipo) {
         case TTipoCampo::Byte:
            return 1;
         case TTipoCampo::Int32:
            return 4;
         case TTipoCampo::Double:
            return 8;
         case TTipoCampo::Complexo:
            return 16;
      }
      return 0;
   }
   constexpr size_t Tamanho() const { return quantidade * TamanhoValor(tipo); }
   constexpr size_t Fim() const { return offset + Tamanho(); }
};

// Every record begins with these two.
inline constexpr TCampoRegistro CampoNumModulo{"NumModulo", 0, TTipoCampo::Int32};
inline constexpr TCampoRegistro CampoNumSubmodulo{"NumSubmodulo", 4, TTipoCampo::Int32};

// A record of tamanho bytes: the two numbers, then the fields in offset
// order; every byte no field covers is a blank.
template <size_t N>
struct TTabelaRegistro {
   size_t tamanho;
   std::array<TCampoRegistro, N> campos;

   static constexpr size_t size() { return N; }
   constexpr auto begin() const { return campos.begin(); }
   constexpr auto end() const { return campos.end(); }
   constexpr const TCampoRegistro& operator[](size_t i) const { return campos[i]; }

   // The field of that name; a name the table lacks does not compile.
   consteval const TCampoRegistro& Campo(std::string_view nome) const {
      for (const TCampoRegistro& c : campos)
         if (c.nome == nome)
            return c;
      throw "no such field";
   }

   // The fields after the numbers, in offset order, none reaching into the
   // next, the last within the record.
   constexpr bool Valida() const {
      size_t fim = CampoNumSubmodulo.Fim();
      for (const TCampoRegistro& c : campos) {
         if (c.quantidade == 0 || c.offset < fim)
            return false;
         fim = c.Fim();
      }
      return fim <= tamanho;
   }
};

// The table of a record of tamanho bytes; a table whose fields are out of
// order, overlap or pass the record's end does not compile.
template <size_t N>
consteval TTabelaRegistro<N> TabelaRegistro(size_t tamanho, const TCampoRegistro (&campos)[N]) {
   TTabelaRegistro<N> tabela{tamanho, {}};
   for (size_t i = 0; i < N; ++i)
      tabela.campos[i] = campos[i];
   if (!tabela.Valida())
      throw "fields out of order, overlapping or past the record's end";
   return tabela;
}

namespace tabelaregistro {

// The kind and count of a value: uint8_t, int32_t, double,
// std::complex<double>, and arrays of them (std::array or built-in, a nested
// one counted whole).
template <class T>
struct TValor;
template <TTipoCampo T>
struct TEscalar {
   static constexpr TTipoCampo tipo = T;
   static constexpr size_t quantidade = 1;
};
template <>
struct TValor<uint8_t> : TEscalar<TTipoCampo::Byte> {};
template <>
struct TValor<int32_t> : TEscalar<TTipoCampo::Int32> {};
template <>
struct TValor<double> : TEscalar<TTipoCampo::Double> {};
template <>
struct TValor<std::complex<double>> : TEscalar<TTipoCampo::Complexo> {};
template <class T, size_t N>
struct TValor<T[N]> {
   static constexpr TTipoCampo tipo = TValor<T>::tipo;
   static constexpr size_t quantidade = N * TValor<T>::quantidade;
};
template <class T, size_t N>
struct TValor<std::array<T, N>> : TValor<T[N]> {};

// The arrays among the values, and the bytes from one element to the next.
template <class A>
concept TLista = std::is_array_v<A> || requires {
   std::tuple_size<A>::value;
};
template <class A>
constexpr size_t Passo() {
   using E = std::remove_cvref_t<decltype(std::declval<A&>()[0])>;
   return TValor<E>::quantidade * TCampoRegistro::TamanhoValor(TValor<E>::tipo);
}

template <class T>
constexpr bool Confere(const TCampoRegistro& campo) {
   using V = TValor<std::remove_cvref_t<T>>;
   return campo.tipo == V::tipo && campo.quantidade == V::quantidade;
}

// A byte is written into its 32-bit word, the word's other bytes kept.
inline void Grava(TRegistroCaso& r, size_t offset, uint8_t v) {
   const size_t palavra = offset / 4 * 4;
   const unsigned desvio = 8u * static_cast<unsigned>(offset - palavra);
   auto w = static_cast<uint32_t>(r.GetInt32(palavra));
   w = (w & ~(0xFFu << desvio)) | (static_cast<uint32_t>(v) << desvio);
   r.PutInt32(palavra, static_cast<int32_t>(w));
}
inline void Grava(TRegistroCaso& r, size_t offset, int32_t v) {
   r.PutInt32(offset, v);
}
inline void Grava(TRegistroCaso& r, size_t offset, double v) {
   r.PutDouble(offset, v);
}
inline void Grava(TRegistroCaso& r, size_t offset, const std::complex<double>& z) {
   r.PutDouble(offset, z.real());
   r.PutDouble(offset + 8, z.imag());
}
// An array, one value after another.
template <class A>
requires TLista<A>
void Grava(TRegistroCaso& r, size_t offset, const A& v) {
   for (size_t i = 0; i < std::size(v); ++i)
      Grava(r, offset + i * Passo<A>(), v[i]);
}

inline void Le(const TRegistroCaso& r, size_t offset, uint8_t& v) {
   const size_t palavra = offset / 4 * 4;
   const unsigned desvio = 8u * static_cast<unsigned>(offset - palavra);
   v = static_cast<uint8_t>((static_cast<uint32_t>(r.GetInt32(palavra)) >> desvio) & 0xFFu);
}
inline void Le(const TRegistroCaso& r, size_t offset, int32_t& v) {
   v = r.GetInt32(offset);
}
inline void Le(const TRegistroCaso& r, size_t offset, double& v) {
   v = r.GetDouble(offset);
}
inline void Le(const TRegistroCaso& r, size_t offset, std::complex<double>& z) {
   z = {r.GetDouble(offset), r.GetDouble(offset + 8)};
}
template <class A>
requires TLista<A>
void Le(const TRegistroCaso& r, size_t offset, A& v) {
   for (size_t i = 0; i < std::size(v); ++i)
      Le(r, offset + i * Passo<A>(), v[i]);
}

// Calls faz(offset, value) for each field of the table and its value, in
// the table's order; the number and kinds of the values are checked against
// the table when the call is compiled.
template <const auto& Tabela, class F, class... T>
void PorCampo(F faz, T&&... valores) {
   static_assert(sizeof...(T) == Tabela.size(), "one value a field of the table");
   [&]<size_t... I>(std::index_sequence<I...>) {
      static_assert((Confere<T>(Tabela[I]) && ...),
                    "a value of another kind or count than its field");
      (faz(Tabela[I].offset, valores), ...);
   }
   (std::index_sequence_for<T...>{});
}

}  // namespace tabelaregistro

// Writes one value a field, in the table's order, at the fields' offsets.
template <const auto& Tabela, class... T>
void GravaCampos(TRegistroCaso& registro, const T&... valores) {
   tabelaregistro::PorCampo<Tabela>(
       [&](size_t offset, const auto& v) { tabelaregistro::Grava(registro, offset, v); },
       valores...);
}

// Reads every field, in the table's order, into one value a field. The
// values are taken as they stand: the reader checks them.
template <const auto& Tabela, class... T>
void LeCampos(const TRegistroCaso& registro, T&... valores) {
   tabelaregistro::PorCampo<Tabela>(
       [&](size_t offset, auto& v) { tabelaregistro::Le(registro, offset, v); }, valores...);
}

// The two numbers every record begins with.
inline void GravaNumeros(TRegistroCaso& registro, int32_t numModulo, int32_t numSubmodulo) {
   registro.PutInt32(CampoNumModulo.offset, numModulo);
   registro.PutInt32(CampoNumSubmodulo.offset, numSubmodulo);
}

// Whether every double of the table's fields (both parts of a complex) is a
// finite number in the record: what a reader checks before it takes a case.
template <size_t N>
bool DoublesFinitos(const TRegistroCaso& registro, const TTabelaRegistro<N>& tabela) {
   for (const TCampoRegistro& c : tabela) {
      if (c.tipo != TTipoCampo::Double && c.tipo != TTipoCampo::Complexo)
         continue;
      for (size_t offset = c.offset; offset < c.Fim(); offset += 8)
         if (!std::isfinite(registro.GetDouble(offset)))
            return false;
   }
   return true;
}
