// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabelaRegistro.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <string>

namespace {

// One field of every kind, with a gap at bytes 10 to 11 and 36 to 39.
constexpr auto kTabela = TabelaRegistro(56, {{"secao", 8, TTipoCampo::Byte},
                                             {"outraSecao", 9, TTipoCampo::Byte},
                                             {"inteiros", 12, TTipoCampo::Int32, 2},
                                             {"real", 20, TTipoCampo::Double},
                                             {"pares", 28, TTipoCampo::Int32, 2},
                                             {"complexo", 40, TTipoCampo::Complexo}});

// Each byte becomes two lowercase hex digits, high half first, so 0xAB gives "ab" and the result
// is twice as long as the input; reading each char as unsigned char keeps bytes above 0x7F from
// turning negative before the shift.
std::string Hex(const std::string& bytes) {
   static const char* digitos = "0123456789abcdef";
   std::string h;
   for (unsigned char c : bytes) {
      h += digitos[c >> 4];
      h += digitos[c & 0xF];
   }
   return h;
}

// The record is made at the table's full size (56 bytes); the expected string shows GravaNumeros
// putting 3 and 7 as int32 in bytes 0 to 7, and every byte no field writes staying a blank (0x20).
TEST(TabelaRegistro, WritesEachKindAtItsOffsetLittleEndianWithBlanksInTheGaps) {
   TRegistroCaso r(kTabela.tamanho);
   GravaNumeros(r, 3, 7);
   const std::array<int32_t, 2> inteiros{-2, 0x01020304};
   const int32_t pares[2] = {5, 6};
   // GravaCampos takes one value per field in the table's order; the two int32 arrays are passed
   // once as std::array and once as a plain C array, and both are written the same way.
   GravaCampos<kTabela>(r, uint8_t{1}, uint8_t{0xAB}, inteiros, 1.5, pares,
                        std::complex<double>(-2.0, 0.25));
   EXPECT_EQ(Hex(r.Bytes()),
             "03000000"            // module
             "07000000"            // exercise
             "01ab2020"            // two bytes, two blanks
             "feffffff04030201"    // two int32
             "000000000000f83f"    // 1.5
             "0500000006000000"    // two int32
             "20202020"            // gap
             "00000000000000c0"    // -2.0
             "000000000000d03f");  // 0.25
}

TEST(TabelaRegistro, ReadsBackWhatItWroteAndAByteLeavesItsNeighbours) {
   TRegistroCaso r(kTabela.tamanho);
   const std::array<int32_t, 2> inteiros{7, -9};
   const int32_t pares[2] = {-1, 2};
   GravaCampos<kTabela>(r, uint8_t{0}, uint8_t{0xFF}, inteiros, -0.0, pares,
                        std::complex<double>(3.0, -4.0));
   // The targets start at values other than what was written, so a field that LeCampos failed to
   // fill would fail its check.
   uint8_t secao = 9, outra = 9;
   std::array<int32_t, 2> i2{};
   double real = 1.0;
   int32_t p2[2] = {};
   std::complex<double> z;
   LeCampos<kTabela>(r, secao, outra, i2, real, p2, z);
   EXPECT_EQ(secao, 0);
   EXPECT_EQ(outra, 0xFF);
   EXPECT_EQ(i2, inteiros);
   // -0.0 compares equal to 0.0, so only the sign bit can show that the double came back
   // unchanged.
   EXPECT_TRUE(std::signbit(real));
   EXPECT_EQ(p2[0], -1);
   EXPECT_EQ(p2[1], 2);
   EXPECT_EQ(z, std::complex<double>(3.0, -4.0));
   // Writing the byte fields at 8 and 9 must leave bytes 10 and 11 as blanks.
   EXPECT_EQ(r.Bytes().substr(10, 2), "  ");
}

TEST(TabelaRegistro, FieldByNameAndSizes) {
   // These checks compile only if Campo, Tamanho and Fim can run at compile time; "pares" is two
   // int32, so 8 bytes, and "complexo" takes 16 bytes from 40, ending exactly at the record's 56.
   static_assert(kTabela.Campo("complexo").offset == 40);
   static_assert(kTabela.Campo("pares").Tamanho() == 8);
   static_assert(kTabela.Campo("complexo").Fim() == 56);
   EXPECT_EQ(kTabela.size(), 6u);
}

TEST(TabelaRegistro, RefusesFieldsOutOfOrderOverlappingOrPastTheEnd) {
   using T = TTabelaRegistro<2>;
   // The valid baseline: an int32 in bytes 8 to 11 and a double in 16 to 23, in order and inside
   // 24 bytes; each case below breaks one of these rules.
   EXPECT_TRUE((T{24, {{{"a", 8, TTipoCampo::Int32}, {"b", 16, TTipoCampo::Double}}}}.Valida()));
   // Over the exercise number.
   EXPECT_FALSE((T{24, {{{"a", 4, TTipoCampo::Int32}, {"b", 16, TTipoCampo::Double}}}}.Valida()));
   // The double reaches into the next field.
   EXPECT_FALSE((T{32, {{{"a", 8, TTipoCampo::Double}, {"b", 12, TTipoCampo::Int32}}}}.Valida()));
   // Out of order.
   EXPECT_FALSE((T{32, {{{"a", 16, TTipoCampo::Double}, {"b", 8, TTipoCampo::Int32}}}}.Valida()));
   // Past the record's end.
   EXPECT_FALSE((T{16, {{{"a", 8, TTipoCampo::Int32}, {"b", 12, TTipoCampo::Double}}}}.Valida()));
   // An array of no values.
   EXPECT_FALSE(
       (T{24, {{{"a", 8, TTipoCampo::Int32, 0}, {"b", 16, TTipoCampo::Double}}}}.Valida()));
}

TEST(TabelaRegistro, DoublesFinitosLooksAtEveryDoubleAndBothPartsOfEveryComplex) {
   TRegistroCaso r(kTabela.tamanho);
   const std::array<int32_t, 2> inteiros{0, 0};
   const int32_t pares[2] = {0, 0};
   // Blanks read as a finite double; the int32 fields are never looked at.
   EXPECT_TRUE(DoublesFinitos(r, kTabela));
   GravaCampos<kTabela>(r, uint8_t{0}, uint8_t{0}, inteiros, 1.0, pares,
                        std::complex<double>(0.0, 1.0));
   EXPECT_TRUE(DoublesFinitos(r, kTabela));
   // Together these fill bytes 12 to 19 with 0xFF.
   r.PutInt32(12, -1);
   r.PutInt32(16, -1);  // a NaN's bytes, but in an int32 field
   EXPECT_TRUE(DoublesFinitos(r, kTabela));
   // The three offsets are the plain double and the real and imaginary parts of the complex; 48
   // gets an infinity rather than a NaN, so both kinds of non-finite value are shown to fail.
   for (size_t offset : {20u, 40u, 48u}) {
      // A fresh copy for each offset, so each case has exactly one bad double and an earlier one
      // cannot decide a later case.
      TRegistroCaso ruim = r;
      ruim.PutDouble(offset, offset == 48 ? -HUGE_VAL : std::nan(""));
      EXPECT_FALSE(DoublesFinitos(ruim, kTabela)) << offset;
   }
}

}  // namespace
