// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every exercise window of module 2 shares: its status text, its file
// actions (named and captioned alike), its fixed size and edits kept to what
// they show (its windows have up to eight columns of them). A window's
// numbers are its case's.

#include <string>

#include "TConfigExercicio.h"

// The module's study folder below the base directory: the module window
// hands it to every exercise window, whose case folder is it followed by the
// window's sub-folder (TConfigExercicio::subPasta).
inline const std::string kPastaEstudosMod02 = "/Estudos/Lumbrevas";

inline TConfigExercicio ConfigExercicioMod02() {
   TConfigExercicio c;
   c.modulo.textoStatus = "   Exercícios de Componentes Simétricas";
   c.modulo.acaoLer = {"ActionLerDeArquivo", "ActionLerDeArquivo"};
   c.modulo.acaoSalvar = {"ActionSalvarEmArquivo", "ActionSalvarEmArquivo"};
   c.modulo.tamanhoFixo = true;
   c.modulo.editsJustos = true;
   return c;
}
