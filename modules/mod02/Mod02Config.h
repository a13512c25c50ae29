#pragma once
// What every exercise window of module 2 shares: its status text, its file
// actions (named and captioned alike), its fixed size and its module number.

#include "TConfigExercicio.h"

inline TConfigExercicio ConfigExercicioMod02() {
   TConfigExercicio c;
   c.modulo.textoStatus = "   Exercícios de Componentes Simétricas";
   c.modulo.acaoLer = {"ActionLerDeArquivo", "ActionLerDeArquivo"};
   c.modulo.acaoSalvar = {"ActionSalvarEmArquivo", "ActionSalvarEmArquivo"};
   c.modulo.tamanhoFixo = true;
   c.numModulo = 2;
   return c;
}
