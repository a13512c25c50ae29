// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DadosArquivoMod04.h"

namespace {

// The matrix is on and the sequence off, and seq[2] and mat[2][1] hold distinct nonzero values, so
// a field read from the wrong offset shows up.
DadosArquivoMod04 Exemplo() {
   DadosArquivoMod04 d;
   d.sequencia = 0;
   d.matriz = 1;
   d.formaSeqD = 1;
   d.formaSeqR = 0;
   d.formaMatD = 0;
   d.formaMatR = 1;
   d.compD = 1;
   d.compR = 2;
   d.seq[2] = {-1.25, 3.0};
   d.mat[2][1] = {4.0, -0.5};
   return d;
}

TEST(Mod04DadosArquivo, RecordReadsBackFieldByField) {
   const TRegistroCaso r = Exemplo().MontaRegistro();
   ASSERT_EQ(r.Tamanho(), 232u);
   // The section bytes are stored raw, 0 and 1, not as characters; bytes 10 and 11 and the gap at
   // 36 to 39 stay blank.
   EXPECT_EQ(r.Bytes()[8], '\x00');
   EXPECT_EQ(r.Bytes()[9], '\x01');
   EXPECT_EQ(r.Bytes().substr(10, 2), "  ");
   EXPECT_EQ(r.Bytes().substr(36, 4), "    ");

   DadosArquivoMod04 lido;
   ASSERT_TRUE(lido.LeRegistro(r));
   EXPECT_EQ(lido.NumModulo, 4);
   EXPECT_EQ(lido.NumSubmodulo, 1);
   EXPECT_EQ(lido.sequencia, 0);
   EXPECT_EQ(lido.matriz, 1);
   EXPECT_EQ(lido.formaSeqD, 1);
   EXPECT_EQ(lido.formaMatR, 1);
   EXPECT_EQ(lido.compD, 1);
   EXPECT_EQ(lido.compR, 2);
   EXPECT_EQ(lido.seq[2], std::complex<double>(-1.25, 3.0));
   EXPECT_EQ(lido.mat[2][1], std::complex<double>(4.0, -0.5));
   // This catches a transposed matrix: row by row, mat[2][1] lies at 88+16*(2*3+1)=200, while
   // mat[1][2] lies at 88+16*5=168 and must stay zero.
   EXPECT_EQ(lido.mat[1][2], std::complex<double>(0.0, 0.0));
}

TEST(Mod04DadosArquivo, SectionByteCountsAsOnWhenNotZero) {
   TRegistroCaso r = Exemplo().MontaRegistro();
   // Byte 8 = 0x20 (a blank), byte 9 = 0, bytes 10 and 11 blanks.
   r.PutInt32(DadosArquivoMod04::OfsSecoes, 0x20200020);
   DadosArquivoMod04 lido;
   ASSERT_TRUE(lido.LeRegistro(r));
   // The value is checked as not zero rather than as 1, since the byte comes back as read, 0x20.
   EXPECT_NE(lido.sequencia, 0);
   EXPECT_EQ(lido.matriz, 0);
}

TEST(Mod04DadosArquivo, RefusesShortRecordsAndValuesThatAreNoNumbers) {
   DadosArquivoMod04 lido = Exemplo();
   // 231 is one byte short of Tamanho.
   EXPECT_FALSE(lido.LeRegistro(TRegistroCaso(231)));

   for (const double ruim :
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
      // 40+8 is the imaginary part of seq[0]; 88+16*8 is the real part of mat[2][2].
      for (const size_t ofs : {size_t{40 + 8}, size_t{88 + 16 * 8}}) {
         // Each case starts from a default record, so the value written here is the only bad one.
         TRegistroCaso r = DadosArquivoMod04().MontaRegistro();
         r.PutDouble(ofs, ruim);
         EXPECT_FALSE(lido.LeRegistro(r)) << ofs;
      }
   }
   // Nothing of a refused record was taken.
   EXPECT_EQ(lido.compR, 2);
   EXPECT_EQ(lido.seq[2], std::complex<double>(-1.25, 3.0));
}

}  // namespace
