// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phasor-set object: the sets that the exercise windows hand over, kept
// in the order they came, for the diagram windows to draw.

#include <memory>
#include <vector>

#include "VTFasores.h"

class TFasores : public VTFasores {
   QV_CLASSE(TFasores, VTFasores)

public:
   TFasores() = default;
   ~TFasores() noexcept(false) override;

   void InsereFasores(int grupo, const std::string& titulo, const std::string& unidade,
                      const std::complex<double>* fasores, double escala) override;
   int PM_GetNumConjuntos() override;
   const ConjuntoFasores* PM_GetConjunto(int i) override;
   void LimpaFasores() override;

private:
   // Each set on its own, so a pointer handed out by PM_GetConjunto stays
   // valid while later sets are added.
   std::vector<std::unique_ptr<ConjuntoFasores>> conjuntos;
};
