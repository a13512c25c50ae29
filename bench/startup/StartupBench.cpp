// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted window: Quelvar beside a bare Qt 6 main
// window, each started as a new process, in turns. A program counts as up
// when Qt reports the first flush of a top-level window to the screen (its
// widget-painting log, switched on alike for both); it is then stopped.
// Needs an X display (run under xvfb-run -s "-screen 0 1280x800x24").

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

struct TAmostra {
   double segundos = 0.0;
   long rssKiB = 0;
};

long RssKiB(pid_t pid) {
   std::ifstream status("/proc/" + std::to_string(pid) + "/status");
   std::string linha;
   while (std::getline(status, linha))
      if (linha.rfind("VmRSS:", 0) == 0)
         return std::strtol(linha.c_str() + 6, nullptr, 10);
   return 0;
}

// Starts the program and waits for its first painted window; false when it
// ended or stayed silent for 30 s.
bool Inicia(const char* programa, TAmostra& amostra) {
   int tubo[2];
   if (pipe(tubo) != 0)
      return false;
   const auto inicio = Relogio::now();
   const pid_t pid = fork();
   if (pid < 0)
      return false;
   if (pid == 0) {
      dup2(tubo[1], STDERR_FILENO);
      close(tubo[0]);
      close(tubo[1]);
      setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      if (getuid() == 0)
         setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
      execl(programa, programa, static_cast<char*>(nullptr));
      _exit(127);
   }
   close(tubo[1]);
   std::string lido;
   bool pronto = false;
   char buf[4096];
   pollfd p{tubo[0], POLLIN, 0};
   while (!pronto && poll(&p, 1, 30000) > 0) {
      const ssize_t n = read(tubo[0], buf, sizeof buf);
      if (n <= 0)
         break;
      lido.append(buf, static_cast<size_t>(n));
      pronto = lido.find("Flushing top level") != std::string::npos;
      if (lido.size() > (1u << 20))
         lido.erase(0, lido.size() - 64);
   }
   amostra.segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
   amostra.rssKiB = RssKiB(pid);
   kill(pid, SIGKILL);
   waitpid(pid, nullptr, 0);
   close(tubo[0]);
   return pronto;
}

std::vector<TAmostra>& Amostras(int programa) {
   static std::vector<TAmostra> amostras[2];
   return amostras[programa];
}

const char* const kProgramas[2] = {QV_PROGRAMA_QUELVAR, QV_PROGRAMA_VAZIO};

void BM_Inicio(benchmark::State& state) {
   const int programa = static_cast<int>(state.range(0));
   if (!std::getenv("DISPLAY")) {
      state.SkipWithError("no X display: run under xvfb-run");
      return;
   }
   for (auto _ : state) {
      TAmostra a;
      if (!Inicia(kProgramas[programa], a)) {
         state.SkipWithError("the program showed no window");
         return;
      }
      state.SetIterationTime(a.segundos);
      Amostras(programa).push_back(a);
   }
}

double Mediana(std::vector<double> v) {
   if (v.empty())
      return 0.0;
   std::sort(v.begin(), v.end());
   return v[v.size() / 2];
}

}  // namespace

// Alternating the two programs keeps a warm or busy machine from favouring one.
BENCHMARK(BM_Inicio)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(
    benchmark::kMillisecond);

int main(int argc, char** argv) {
   benchmark::Initialize(&argc, argv);
   benchmark::RunSpecifiedBenchmarks();
   benchmark::Shutdown();
   double tempo[2], rss[2];
   for (int i = 0; i < 2; ++i) {
      std::vector<double> t, r;
      for (const TAmostra& a : Amostras(i)) {
         t.push_back(a.segundos);
         r.push_back(static_cast<double>(a.rssKiB));
      }
      tempo[i] = Mediana(t);
      rss[i] = Mediana(r);
   }
   if (tempo[1] <= 0.0)
      return 1;
   std::printf(
       "Start-up to the first painted window: Quelvar %.0f ms, bare QMainWindow %.0f ms, "
       "ratio %.2f (memory %.0f MiB against %.0f MiB)\n",
       tempo[0] * 1e3, tempo[1] * 1e3, tempo[0] / tempo[1], rss[0] / 1024.0, rss[1] / 1024.0);
   return 0;
}
