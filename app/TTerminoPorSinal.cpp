// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTerminoPorSinal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

int tubo[2] = {-1, -1};

extern "C" void AoSinal(int) {
   // Only what is safe inside a signal handler; a full pipe already holds a request.
   const int erro = errno;
   const char byte = 1;
   [[maybe_unused]] const ssize_t n = write(tubo[1], &byte, 1);
   errno = erro;
}

}  // namespace

TTerminoPorSinal::TTerminoPorSinal(QObject* pai) : QObject(pai) {
   if (pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0)
      return;
   notificador = std::make_unique<QSocketNotifier>(tubo[0], QSocketNotifier::Read);
   connect(notificador.get(), &QSocketNotifier::activated, this, &TTerminoPorSinal::SinalRecebido);
   struct sigaction acao {};
   acao.sa_handler = AoSinal;
   sigemptyset(&acao.sa_mask);
   acao.sa_flags = SA_RESTART;
   sigaction(SIGTERM, &acao, nullptr);
   sigaction(SIGINT, &acao, nullptr);
}

TTerminoPorSinal::~TTerminoPorSinal() {
   if (tubo[0] < 0)
      return;
   std::signal(SIGTERM, SIG_DFL);
   std::signal(SIGINT, SIG_DFL);
   notificador.reset();
   close(tubo[0]);
   close(tubo[1]);
   tubo[0] = tubo[1] = -1;
}

void TTerminoPorSinal::SinalRecebido() {
   char bytes[64];
   while (read(tubo[0], bytes, sizeof bytes) > 0) {
   }
   pedido = true;
   // exit, not quit: quit does nothing before the main loop runs (a start-up message).
   QCoreApplication::exit(0);
}
