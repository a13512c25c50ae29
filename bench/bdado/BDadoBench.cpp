// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an "Arranjo.csv" of 100,000 arrangements into the arrangement list,
// and, for comparison, Python's csv.DictReader reading the same file into
// dictionaries (bench/bdado/dictreader.py). The file is written by the
// database itself into a temporary base directory and removed at the end.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Arranjo.h"
#include "BDado.h"
#include "Funcao.h"
#include "PastaTeste.h"
#include "TApl.h"
#include "TInfosetTeste.h"

// Writes 100,000 arrangements through the database into a temporary base directory, then times
// reading that file back into an arrangement list. main must write the file before the benchmarks
// run. Each iteration of BM_LeArranjos builds a fresh registry outside the timed region. Relator
// stores the measured read time in g_segundosLeitura. main then divides the time reported by the
// Python run from TempoPython by that value.
extern char** environ;

namespace {

constexpr int kNumArranjos = 100000;

std::string g_dirBase;
double g_segundosLeitura = 0.0;

// The arranjos reference is set to the new list, so the caller can fill it or check its size. The
// registry owns both objects.
VTApl* NovoRegistro(VTArranjos*& arranjos) {
   VTApl* apl = NewObjApl(nullptr, nullptr);
   apl->Add(new TInfosetTeste(g_dirBase));
   apl->Add(arranjos = DLL_NewObjArranjos());
   return apl;
}

bool GeraArquivo() {
   VTArranjos* arranjos = nullptr;
   std::unique_ptr<VTApl> apl(NovoRegistro(arranjos));
   // A fixed seed makes every run write the same resistances and reactances.
   RandSeed(6);
   for (int k = 0; k < kNumArranjos; ++k) {
      VTArranjo* a = arranjos->InsereArranjo();
      a->TipoRede = "Rede primária " + std::to_string(k);
      a->ClasseTensao = "13,8 kV";
      a->TipoCondutor = "CAA Linnet";
      a->Bitola = "336,4 MCM";
      a->Configuracao = "Cruzeta 2 m, neutro 4/0 CAA";
      a->Transposicao = (k % 2) == 1;
      for (int i = 0; i < 3; ++i) {
         for (int j = 0; j < 3; ++j) {
            a->R[i][j] = RandomDouble(1.0);
            a->X[i][j] = RandomDouble(1.0);
         }
      }
   }
   std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl.get()));
   // The reading and the Python run both open Dat/Arranjo.csv, so main creates the Dat folder
   // before calling this.
   return bdado->GravaArranjos();
}

void BM_LeArranjos(benchmark::State& state) {
   for (auto _ : state) {
      // Only the creation of the database object, the reading and its deletion are timed. Building
      // the registry, the size check and freeing it are left out.
      state.PauseTiming();
      VTArranjos* arranjos = nullptr;
      VTApl* apl = NovoRegistro(arranjos);
      state.ResumeTiming();

      VTBDado* bdado = DLL_NewObjBDado(apl);
      const bool ok = bdado->LeArranjos();
      delete bdado;

      state.PauseTiming();
      if (!ok || arranjos->PM_GetLista()->size() != static_cast<size_t>(kNumArranjos))
         state.SkipWithError("the list does not hold every arrangement");
      delete apl;
      state.ResumeTiming();
   }
   // For example, 3 iterations count as 3 × 100,000 = 300,000 items.
   state.SetItemsProcessed(state.iterations() * kNumArranjos);
}
BENCHMARK(BM_LeArranjos)->Unit(benchmark::kMillisecond);

// Keeps the real time of the reading for the comparison printed at the end:
// the median when repetitions are asked for, else the single run.
class Relator : public benchmark::ConsoleReporter {
public:
   void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& r : runs) {
         if (r.error_occurred)
            continue;
         const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
         // A median aggregate always takes over. A plain iteration run only counts while no median
         // has been seen, so a later single run cannot replace it.
         if (mediana || (r.run_type == Run::RT_Iteration && !temMediana)) {
            // The adjusted real time is per iteration, in the run's unit. Dividing by the unit's
            // multiplier gives seconds, so 120 ms becomes 0.12.
            g_segundosLeitura =
                r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            temMediana = temMediana || mediana;
         }
      }
      ConsoleReporter::ReportRuns(runs);
   }

private:
   bool temMediana = false;
};

// Runs the Python reading on the same file; its first output word is the time in seconds.
double TempoPython(const std::string& arquivo) {
   const std::string python = QV_BDADO_PYTHON3;
   // A return of 0.0 tells main that there is no comparison to print.
   if (python.empty())
      return 0.0;
   int canal[2];
   if (::pipe(canal) != 0)
      return 0.0;
   posix_spawn_file_actions_t acoes;
   posix_spawn_file_actions_init(&acoes);
   posix_spawn_file_actions_adddup2(&acoes, canal[1], STDOUT_FILENO);
   posix_spawn_file_actions_addclose(&acoes, canal[0]);
   // The child keeps only the write end, as its stdout. Closing both originals there lets the
   // parent's read see end of file once the child exits.
   posix_spawn_file_actions_addclose(&acoes, canal[1]);
   std::string script = QV_BDADO_DICTREADER, caminho = arquivo, programa = python;
   char* argv[] = {programa.data(), script.data(), caminho.data(), nullptr};
   pid_t pid = 0;
   const int erro = posix_spawn(&pid, programa.c_str(), &acoes, nullptr, argv, environ);
   posix_spawn_file_actions_destroy(&acoes);
   ::close(canal[1]);
   std::string saida;
   char buf[256];
   // The pipe is drained before waitpid, so a child that writes a lot cannot block on a full pipe.
   for (ssize_t n; (n = ::read(canal[0], buf, sizeof buf)) > 0;)
      saida.append(buf, static_cast<size_t>(n));
   ::close(canal[0]);
   if (erro != 0)
      return 0.0;
   int estado = 0;
   ::waitpid(pid, &estado, 0);
   if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
      return 0.0;
   // strtod stops at the first character that is not part of a number, so only the leading word
   // counts; text with no number gives 0.0.
   return std::strtod(saida.c_str(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
   PastaTeste pasta;
   g_dirBase = pasta.Caminho();
   if (g_dirBase.empty() || !ForceDirectories(pasta.Arquivo("Dat")) || !GeraArquivo()) {
      std::fprintf(stderr, "could not write the arrangement file\n");
      return 1;
   }
   benchmark::Initialize(&argc, argv);
   Relator relator;
   benchmark::RunSpecifiedBenchmarks(&relator);
   benchmark::Shutdown();

   const double python = TempoPython(pasta.Arquivo("Dat/Arranjo.csv"));
   if (python > 0.0 && g_segundosLeitura > 0.0) {
      std::printf("\ncsv.DictReader on the same file (best of 5): %.1f ms\n", python * 1e3);
      // For example, 600 ms in Python against a 0.12 s read prints 5.0x.
      std::printf("LeArranjos is %.1fx faster\n", python / g_segundosLeitura);
   } else {
      std::printf("\nno Python comparison (python3 missing or it failed)\n");
   }
   return 0;
}
