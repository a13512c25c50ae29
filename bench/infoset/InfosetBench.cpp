// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one info-set line of n name=value pairs, every name distinct (the
// worst case of a lookup by name): from a string and from a file of the
// base-directory kind. Reported per pair, so a linear reading shows a flat
// time per pair from 10k to 100k pairs.
//
//    build/bench/QV_Infoset_bench
//
// On the development machine (RelWithDebInfo, GCC 12, shared with other
// builds), LoadFromString of 10k / 30k / 100k pairs: 243 ms / 1.88 s / 28 s
// while each name was looked for along the whole record, 2.0 / 7.4 / 41 ms
// with the record's index by name; LoadFromFile of the same line as a
// "__Quelvar.dat": 2.4 / 8.2 / 44 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "PastaTeste.h"
#include "TInfoset.h"

namespace {

std::string Linha(int pares) {
   std::string linha;
   for (int i = 0; i < pares; ++i)
      linha += "Nome" + std::to_string(i) + "=" + std::to_string(i * 7) + ";";
   return linha;
}

void LeLinha(benchmark::State& state) {
   const std::string linha = Linha(static_cast<int>(state.range(0)));
   TInfoset info("/nada/bin/q");
   for (auto _ : state) {
      benchmark::DoNotOptimize(info.LoadFromString(linha));
      std::string v;
      benchmark::DoNotOptimize(info.GetInfo("nome0", v));
   }
   state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LeArquivo(benchmark::State& state) {
   PastaTeste pasta;
   const std::string arq = pasta.Grava(
       "__Quelvar.dat", "dir_base=/dados;" + Linha(static_cast<int>(state.range(0))) + "\r\n");
   TInfoset info("/nada/bin/q");
   for (auto _ : state) {
      info.Clear();
      benchmark::DoNotOptimize(info.LoadFromFile(arq));
   }
   state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(LeLinha)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeArquivo)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
