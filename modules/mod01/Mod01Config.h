#pragma once
// What every exercise window of module 1 shares: its status text and file
// actions, and the frame's upward offset of its windows.

#include "TConfigExercicio.h"

inline TConfigExercicio ConfigExercicioMod01() {
   TConfigExercicio c;
   c.modulo.textoStatus = "   Exercícios de Circuitos Trifásicos Simétricos e Equilibrados";
   c.modulo.acaoLer = {"ActionLeCaso", "Ler de Arquivo"};
   c.modulo.acaoSalvar = {"ActionSalvaCaso", "Salvar em Arquivo"};
   c.numModulo = 1;
   c.deslocTopo = -120;
   return c;
}
