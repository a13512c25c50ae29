// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// UndoFile of a 50 MB scrambled document, and xxd -r -p turning the same
// hexadecimal text into bytes, each writing its result to a file.
//
// Two documents: one from text lines of 80 bytes, as a web archive has them
// (one piece, so one line and one flush of the target, per 80 bytes), and
// one from text without line feeds, cut into full pieces of 2047 bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Cript.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr size_t kTamDocumento = 50u * 1024u * 1024u;  // hexadecimal text, line ends included

struct Pasta {
   Pasta() {
      std::string modelo = (fs::temp_directory_path() / "qv_cript_bench_XXXXXX").string();
      if (mkdtemp(modelo.data()))
         caminho = modelo;
   }
   ~Pasta() {
      std::error_code ec;
      if (!caminho.empty())
         fs::remove_all(caminho, ec);
   }
   fs::path caminho;
};

// The scrambled document of kTamDocumento bytes made from text lines of the
// given length (0: no line feeds), made once.
const fs::path& Documento(int linha) {
   static Pasta pasta;
   static fs::path docs[2];
   fs::path& doc = docs[linha == 0 ? 1 : 0];
   if (doc.empty() && !pasta.caminho.empty()) {
      const std::string nome = "doc" + std::to_string(linha);
      const fs::path texto = pasta.caminho / (nome + ".txt");
      {
         std::string bloco;
         for (int i = 0; i < 2047 * 4; ++i)
            bloco += static_cast<char>('A' + i % 50);
         if (linha > 0) {
            for (size_t i = static_cast<size_t>(linha) - 1; i < bloco.size();
                 i += static_cast<size_t>(linha)) {
               bloco[i] = '\n';
            }
         }
         std::ofstream out(texto, std::ios::binary);
         for (size_t n = 0; n < kTamDocumento / 2 - kTamDocumento / 2048; n += bloco.size())
            out << bloco;
      }
      std::unique_ptr<VTCript> cript(DLL_NewObjCript(nullptr));
      const fs::path alvo = pasta.caminho / (nome + ".qvd");
      if (cript && cript->DoFile(texto.string(), alvo.string()))
         doc = alvo;
   }
   return doc;
}

void BM_UndoFile(benchmark::State& state) {
   const fs::path& caminho = Documento(static_cast<int>(state.range(0)));
   if (caminho.empty()) {
      state.SkipWithError("documento não gerado");
      return;
   }
   const std::string doc = caminho.string();
   const std::string alvo = doc + ".volta";
   std::unique_ptr<VTCript> cript(DLL_NewObjCript(nullptr));
   for (auto _ : state) {
      if (!cript->UndoFile(doc, alvo))
         state.SkipWithError("UndoFile falhou");
   }
   state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(doc)));
}
BENCHMARK(BM_UndoFile)->Arg(80)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_XxdRevert(benchmark::State& state) {
   const std::string xxd = QV_CRIPT_XXD;
   if (xxd.empty()) {
      state.SkipWithError("xxd não encontrado");
      return;
   }
   const fs::path& caminho = Documento(static_cast<int>(state.range(0)));
   if (caminho.empty()) {
      state.SkipWithError("documento não gerado");
      return;
   }
   const std::string doc = caminho.string();
   const std::string alvo = doc + ".xxd";
   for (auto _ : state) {
      posix_spawn_file_actions_t acoes;
      posix_spawn_file_actions_init(&acoes);
      posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, alvo.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
      char* const args[] = {const_cast<char*>(xxd.c_str()), const_cast<char*>("-r"),
                            const_cast<char*>("-p"), const_cast<char*>(doc.c_str()), nullptr};
      pid_t pid = 0;
      int estado = 0;
      const bool ok = posix_spawn(&pid, xxd.c_str(), &acoes, nullptr, args, environ) == 0 &&
                      waitpid(pid, &estado, 0) == pid && WIFEXITED(estado) &&
                      WEXITSTATUS(estado) == 0;
      posix_spawn_file_actions_destroy(&acoes);
      if (!ok)
         state.SkipWithError("xxd falhou");
   }
   state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(doc)));
}
BENCHMARK(BM_XxdRevert)->Arg(80)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
