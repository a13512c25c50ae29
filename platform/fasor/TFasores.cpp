// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFasores.h"

TFasores::~TFasores() noexcept(false) = default;

void TFasores::InsereFasores(int grupo, const std::string& titulo, const std::string& unidade,
                             const std::complex<double>* fasores, double escala) {
   // A set without phasors has nothing to draw; reading through a null
   // pointer would bring the whole program down.
   if (fasores == nullptr)
      return;
   auto conjunto = std::make_unique<ConjuntoFasores>();
   conjunto->grupo = grupo;
   conjunto->titulo = titulo;
   conjunto->unidade = unidade;
   // Callers pass scratch arrays of four; only the first three are phasors.
   for (int i = 0; i < 3; ++i)
      conjunto->fasor[i] = fasores[i];
   conjunto->escala = escala;
   conjuntos.push_back(std::move(conjunto));
}

int TFasores::PM_GetNumConjuntos() {
   return static_cast<int>(conjuntos.size());
}

const ConjuntoFasores* TFasores::PM_GetConjunto(int i) {
   if (i < 0 || i >= PM_GetNumConjuntos())
      return nullptr;
   return conjuntos[static_cast<size_t>(i)].get();
}

void TFasores::LimpaFasores() {
   conjuntos.clear();
}
