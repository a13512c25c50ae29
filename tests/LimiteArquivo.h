// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file-size limit for one test, as `ulimit -f` sets it for a process: the
// limit and SIGXFSZ ignored (as the program ignores it from start-up), so a
// write past the limit fails with EFBIG instead of ending the process. Both
// are restored when the object goes.

#include <sys/resource.h>

#include <csignal>

class LimiteArquivo {
public:
   explicit LimiteArquivo(rlim_t bytes) {
      sinalAnterior_ = std::signal(SIGXFSZ, SIG_IGN);
      ativo_ = ::getrlimit(RLIMIT_FSIZE, &anterior_) == 0;
      if (ativo_) {
         rlimit limite = anterior_;
         limite.rlim_cur = bytes;
         ativo_ = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
      }
   }
   ~LimiteArquivo() {
      if (ativo_)
         ::setrlimit(RLIMIT_FSIZE, &anterior_);
      std::signal(SIGXFSZ, sinalAnterior_);
   }
   LimiteArquivo(const LimiteArquivo&) = delete;
   LimiteArquivo& operator=(const LimiteArquivo&) = delete;

   // Whether the limit is in force (a test without it proves nothing).
   bool Ativo() const { return ativo_; }

private:
   rlimit anterior_{};
   void (*sinalAnterior_)(int) = SIG_DFL;
   bool ativo_ = false;
};
