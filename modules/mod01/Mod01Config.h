// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every exercise window of module 1 shares: its status text and file
// actions, its fixed size (a window manager draws a resizable window's
// handle under the status bar, where it reads as a cut panel) and the
// frame's upward offset of its windows.

#include <string>

#include "TConfigExercicio.h"

// The module's study folder below the base directory: the module window
// hands it to every exercise window, whose case folder is it followed by the
// window's sub-folder (TConfigExercicio::subPasta).
inline const std::string kPastaEstudosMod01 = "/Estudos/TrifasicosEquil";

inline TConfigExercicio ConfigExercicioMod01() {
   TConfigExercicio c;
   c.modulo.textoStatus = "   Exercícios de Circuitos Trifásicos Simétricos e Equilibrados";
   c.modulo.acaoLer = {"ActionLeCaso", "Ler de Arquivo"};
   c.modulo.acaoSalvar = {"ActionSalvaCaso", "Salvar em Arquivo"};
   c.modulo.tamanhoFixo = true;
   c.deslocTopo = -120;
   return c;
}
