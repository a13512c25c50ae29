// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every exercise window of module 3 shares: its status text, the
// designed names and captions of its file actions, fixed-size windows and
// the tool-bar button width, edits kept to what they show. Windows are centred; those that sit
// higher say so in their own settings.

#include <string>

#include "TConfigExercicio.h"

// The module's study folder below the base directory: the module window
// hands it to every exercise window, whose case folder is it followed by the
// window's sub-folder (TConfigExercicio::subPasta).
inline const std::string kPastaEstudosMod03 = "/Estudos/ValoresPU";

inline TConfigExercicio ConfigExercicioMod03() {
   TConfigExercicio c;
   c.modulo.textoStatus = "   Exercícios de Valores PU";
   c.modulo.acaoLer = {"ActionLerDeArquivo", "ActionLerDeArquivo"};
   c.modulo.acaoSalvar = {"ActionSalvarEmArquivo", "ActionSalvarEmArquivo"};
   c.modulo.tamanhoFixo = true;
   c.modulo.larguraBotao = 132;
   // Many columns of edits: each no wider than what it shows.
   c.modulo.editsJustos = true;
   return c;
}
