// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an exercise window of modules 1 to 3 fixes about itself. A module
// states its TConfigModulo once and every window of the module passes it in
// its TConfigExercicio; nothing here defaults to one module's settings, so a
// window that forgets a text shows none rather than another module's.

#include <cstddef>
#include <cstdint>
#include <string>

// An action of the tool bar: its object name and designed caption.
struct TAcaoExercicio {
   std::string nome;
   std::string texto;
};

// Settings shared by every exercise window of one module.
struct TConfigModulo {
   std::string textoStatus;    // the status bar's single text
   TAcaoExercicio acaoLer;     // "ActionLeCaso" / "Ler de Arquivo" in module 1
   TAcaoExercicio acaoSalvar;  // "ActionSalvaCaso" / "Salvar em Arquivo" in module 1
   bool tamanhoFixo = false;   // single, non-resizable border
   int larguraBotao = 0;       // tool-bar button width in pixels; 0: natural width
   // Every sized edit (AjustaEditValor / AjustaEditTexto) is kept close to
   // the width it was sized for instead of its natural width of some
   // seventeen characters, for windows with many columns of edits.
   bool editsJustos = false;
};

// Settings of one window class.
struct TConfigExercicio {
   TConfigModulo modulo;
   int32_t numModulo = 0;
   int32_t numSubmodulo = 0;
   std::string titulo;          // window caption
   std::string subPasta;        // case sub-folder, "/YVV"; "" for none
   size_t tamanhoRegistro = 8;  // study-case record size in bytes
   // Placement: centred on the screen plus these offsets; false leaves the
   // window centred without offsets (a form placed by the desktop).
   bool posiciona = true;
   int deslocTopo = 0;
   int deslocEsquerda = 0;
   // The save button's caption when it differs from "   Salvar em Arquivo".
   std::string textoBotaoSalvar;
};
