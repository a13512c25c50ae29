// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inversion, product and factorisation with substitution on 3x3 complex
// matrices, each beside the same work done by Eigen on the same values.

#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <memory>

#include "VTMatriz.h"

namespace {

using C = std::complex<double>;

// A network-like matrix: dominant diagonal, coupling off it.
C Valor(int i, int j, int variante) {
   // Diagonal entries are 4.0 plus 1.5i and off-diagonal ones shrink as 1/(1+i+j). For example,
   // Valor(1,2,1) is 0.25+0.1 real and 0.3-0.05*5 = 0.05 imaginary. The variante only shifts the
   // real part, so operands built with 0, 1 and 2 differ.
   const double base = i == j ? 4.0 : 1.0 / (1.0 + i + j);
   return C(base + 0.1 * variante, (i == j ? 1.5 : 0.3) - 0.05 * (i * 3 + j));
}

// The returned matrix is owned by the caller through unique_ptr and filled entry by entry with
// PM_SetC2, from the same Valor as the Eigen copies.
std::unique_ptr<VTMatriz> Quelvar(int variante) {
   std::unique_ptr<VTMatriz> m(NewObjMatrizC(3, 3, 0, nullptr, "MatrizC"));
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         m->PM_SetC2(i, j, Valor(i, j, variante));
   }
   return m;
}

// The same builder serves both fixed Matrix3cd and dynamic MatrixXcd. The (3,3) constructor sizes
// the dynamic one and matches the fixed one.
template <class M>
M EmEigen(int variante) {
   M m(3, 3);
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         m(i, j) = Valor(i, j, variante);
   }
   return m;
}

// This is the one right-hand side shared by the three factor-and-solve benchmarks, so their
// results are comparable.
const C kB[3] = {C(1.0, 0.0), C(-0.5, 0.8660254037844386), C(-0.5, -0.8660254037844386)};

void BM_Inverte_Quelvar(benchmark::State& state) {
   auto a = Quelvar(0);
   for (auto _ : state) {
      // Inverte answers a new matrix, freed at the end of each round, so allocation is part of the
      // measured time.
      std::unique_ptr<VTMatriz> r(a->Inverte("Matriz_Inversa", nullptr));
      benchmark::DoNotOptimize(r.get());
   }
}
BENCHMARK(BM_Inverte_Quelvar);

void BM_Inverte_EigenFixa(benchmark::State& state) {
   const auto a = EmEigen<Eigen::Matrix3cd>(0);
   for (auto _ : state) {
      Eigen::Matrix3cd r = a.inverse();
      benchmark::DoNotOptimize(r.data());
   }
}
BENCHMARK(BM_Inverte_EigenFixa);

void BM_Inverte_EigenDinamica(benchmark::State& state) {
   const auto a = EmEigen<Eigen::MatrixXcd>(0);
   for (auto _ : state) {
      // The dynamic result lives on the heap, so each round allocates, as the Quelvar inversion
      // does.
      Eigen::MatrixXcd r = a.inverse();
      benchmark::DoNotOptimize(r.data());
   }
}
BENCHMARK(BM_Inverte_EigenDinamica);

void BM_ProdutoMM_Quelvar(benchmark::State& state) {
   auto a = Quelvar(0);
   auto b = Quelvar(1);
   for (auto _ : state) {
      // With no result matrix given, the product is a new matrix owned by r.
      std::unique_ptr<VTMatriz> r(a->ProdutoMM(b.get(), nullptr, "Matriz_Produto", nullptr));
      benchmark::DoNotOptimize(r.get());
   }
}
BENCHMARK(BM_ProdutoMM_Quelvar);

// As module 4 calls it: into a result matrix of its own, nothing allocated.
void BM_ProdutoMM_QuelvarComResultado(benchmark::State& state) {
   auto a = Quelvar(0);
   auto b = Quelvar(1);
   // r only serves as the destination; any 3x3 complex matrix would do.
   auto r = Quelvar(2);
   for (auto _ : state) {
      benchmark::DoNotOptimize(a->ProdutoMM(b.get(), r.get(), "Matriz_Produto", nullptr));
   }
}
BENCHMARK(BM_ProdutoMM_QuelvarComResultado);

void BM_ProdutoMM_EigenFixa(benchmark::State& state) {
   const auto a = EmEigen<Eigen::Matrix3cd>(0);
   const auto b = EmEigen<Eigen::Matrix3cd>(1);
   Eigen::Matrix3cd r;
   for (auto _ : state) {
      // noalias lets Eigen write the product straight into r without a temporary.
      r.noalias() = a * b;
      benchmark::DoNotOptimize(r.data());
   }
}
BENCHMARK(BM_ProdutoMM_EigenFixa);

void BM_ProdutoMM_EigenDinamica(benchmark::State& state) {
   const auto a = EmEigen<Eigen::MatrixXcd>(0);
   const auto b = EmEigen<Eigen::MatrixXcd>(1);
   for (auto _ : state) {
      Eigen::MatrixXcd r = a * b;
      benchmark::DoNotOptimize(r.data());
   }
}
BENCHMARK(BM_ProdutoMM_EigenDinamica);

// The factorisation works in place, so each round factors a fresh copy.
void BM_TriangBack_Quelvar(benchmark::State& state) {
   auto a = Quelvar(0);
   for (auto _ : state) {
      std::unique_ptr<VTMatriz> w(a->Copia(nullptr, 0, "", nullptr));
      // v is rebuilt each round because Back works on it in place.
      C v[3] = {kB[0], kB[1], kB[2]};
      w->Triang();
      w->Back(v);
      benchmark::DoNotOptimize(v);
   }
}
BENCHMARK(BM_TriangBack_Quelvar);

void BM_TriangBack_EigenFixa(benchmark::State& state) {
   const auto a = EmEigen<Eigen::Matrix3cd>(0);
   const Eigen::Vector3cd b(kB[0], kB[1], kB[2]);
   for (auto _ : state) {
      // The factorisation is redone inside the loop, matching the Quelvar version, which factors a
      // fresh copy every round.
      Eigen::PartialPivLU<Eigen::Matrix3cd> lu(a);
      Eigen::Vector3cd x = lu.solve(b);
      benchmark::DoNotOptimize(x.data());
   }
}
BENCHMARK(BM_TriangBack_EigenFixa);

void BM_TriangBack_EigenDinamica(benchmark::State& state) {
   const auto a = EmEigen<Eigen::MatrixXcd>(0);
   const Eigen::VectorXcd b = Eigen::Vector3cd(kB[0], kB[1], kB[2]);
   for (auto _ : state) {
      Eigen::PartialPivLU<Eigen::MatrixXcd> lu(a);
      Eigen::VectorXcd x = lu.solve(b);
      benchmark::DoNotOptimize(x.data());
   }
}
BENCHMARK(BM_TriangBack_EigenDinamica);

}  // namespace

BENCHMARK_MAIN();
