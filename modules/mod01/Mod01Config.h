// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every exercise window of module 1 shares: its status text and file
// actions, its fixed size (a window manager draws a resizable window's
// handle under the status bar, where it reads as a cut panel) and the
// frame's upward offset of its windows.

#include "TConfigExercicio.h"

inline TConfigExercicio ConfigExercicioMod01() {
   TConfigExercicio c;
   c.modulo.textoStatus = "   Exercícios de Circuitos Trifásicos Simétricos e Equilibrados";
   c.modulo.acaoLer = {"ActionLeCaso", "Ler de Arquivo"};
   c.modulo.acaoSalvar = {"ActionSalvaCaso", "Salvar em Arquivo"};
   c.modulo.tamanhoFixo = true;
   c.deslocTopo = -120;
   return c;
}
