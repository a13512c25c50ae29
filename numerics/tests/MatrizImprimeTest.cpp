// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "Rtl.h"
#include "VTMatriz.h"

namespace {

using C = std::complex<double>;
using Matriz = std::unique_ptr<VTMatriz>;

// A failed read is recorded against the calling test but does not stop it, so the comparison that
// follows still runs with whatever was read.
std::string Le(const std::string& path) {
   std::string conteudo;
   EXPECT_TRUE(LeArquivoInteiro(path, conteudo)) << path;
   return conteudo;
}

// Reference outputs sit in the directory named by the QV_TEST_DATA macro, which the build
// supplies.
std::string Golden(const std::string& nome) {
   return Le(std::string(QV_TEST_DATA) + "/" + nome);
}

// Entry i below 11 is (1.25i - 3, -0.001 * (i mod 3)), so entry 4 is (2.0, -0.001); the last entry
// puts a tiny real part beside a huge imaginary part.
Matriz Vetor12() {
   Matriz m(NewObjMatrizC(12, 0, 0, nullptr, "Vetor"));
   for (int i = 0; i < 11; ++i)
      m->PM_SetC1(i, C(1.25 * i - 3.0, -1e-3 * (i % 3)));
   m->PM_SetC1(11, C(-1.5e-12, 6.02e23));
   return m;
}

// Element (i, j) is (i + j/8, -(12i + j)); for example (1, 3) is (1.375, -15).
Matriz Matriz2x12() {
   Matriz m(NewObjMatrizC(2, 12, 0, nullptr, "M"));
   for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 12; ++j)
         m->PM_SetC2(i, j, C(i + j / 8.0, -(i * 12.0 + j)));
   }
   return m;
}

// Element (h, i, j) has real part 100h + 10i + j, so (1, 1, 2) holds 112 + 0.5j and each plane,
// row and column can be told apart in the output.
Matriz Matriz3d() {
   Matriz m(NewObjMatrizC(2, 2, 3, nullptr, "P"));
   for (int h = 0; h < 2; ++h) {
      for (int i = 0; i < 2; ++i) {
         for (int j = 0; j < 3; ++j)
            m->PM_SetC3(h, i, j, C(h * 100.0 + i * 10.0 + j, 0.5));
      }
   }
   return m;
}

// Each test gets a fresh temporary directory, and QTemporaryDir deletes it when the fixture is
// destroyed.
class MatrizImprime : public testing::Test {
protected:
   std::string Arquivo(const std::string& nome) const {
      return pasta.path().toStdString() + "/" + nome;
   }
   QTemporaryDir pasta;
};

// The output file takes the same name as its reference file, so a failure message names both.
TEST_F(MatrizImprime, WritesTheLayoutOfEachDimensionCount) {
   ASSERT_TRUE(pasta.isValid());
   const struct {
      Matriz m;
      const char* golden;
   } casos[] = {
       {Vetor12(), "vetor12.txt"},
       {Matriz2x12(), "matriz2x12.txt"},
       {Matriz3d(), "matriz3d.txt"},
   };
   for (const auto& c : casos) {
      const std::string saida = Arquivo(c.golden);
      // An append flag of 0 replaces any existing file.
      ASSERT_TRUE(c.m->Imprime(saida, 0)) << c.golden;
      EXPECT_EQ(Le(saida), Golden(c.golden)) << c.golden;
   }
}

// Appending the vector after the 3D matrix must give the two reference texts one after the other;
// printing again with 0 must then leave only the vector.
TEST_F(MatrizImprime, AppendsOrReplaces) {
   ASSERT_TRUE(pasta.isValid());
   const std::string saida = Arquivo("saida.txt");
   ASSERT_TRUE(Matriz3d()->Imprime(saida, 0));
   ASSERT_TRUE(Vetor12()->Imprime(saida, 1));
   EXPECT_EQ(Le(saida), Golden("matriz3d.txt") + Golden("vetor12.txt"));
   ASSERT_TRUE(Vetor12()->Imprime(saida, 0));
   EXPECT_EQ(Le(saida), Golden("vetor12.txt"));
}

// The expected text shows the layout when the name is empty: a header holding only the sizes, then
// one line with the indices and both parts in exponent form.
TEST_F(MatrizImprime, EmptyNameAndUnopenablePath) {
   ASSERT_TRUE(pasta.isValid());
   // Sizes (1, 1, 0) give a 2D matrix of one element, not a vector.
   Matriz m(NewObjMatrizC(1, 1, 0, nullptr, ""));
   m->PM_SetC2(0, 0, C(-2.0, 0.0));
   const std::string saida = Arquivo("vazio.txt");
   ASSERT_TRUE(m->Imprime(saida, 0));
   EXPECT_EQ(Le(saida), "\n\n *** '[1][1]' ***\n\n    ( 0  0) (-2.000000e+00  0.000000e+00)");

   // Printing fails when the folder does not exist, when the path is a folder even in append mode,
   // and when the path is empty.
   EXPECT_FALSE(m->Imprime(Arquivo("nao/existe/saida.txt"), 0));
   EXPECT_FALSE(m->Imprime(pasta.path().toStdString(), 1));
   EXPECT_FALSE(m->Imprime("", 0));
}

}  // namespace
