// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrangement editor's data, free of widgets: the texts of its five edits,
// its check box and its 3 x 6 grid, what they show of an arrangement, and the
// reading back that refuses the first invalid field or cell before anything of
// the arrangement is changed.

#include <string>

class VTArranjo;

// What the editor's controls hold. Grid cell (row i, column 2j) is R[i][j],
// (row i, column 2j + 1) is X[i][j].
struct TCamposArranjo {
   static constexpr int NumLinhas = 3;
   static constexpr int NumColunas = 6;

   std::string tipoRede;
   std::string classeTensao;
   std::string tipoCondutor;
   std::string bitola;
   std::string configuracao;
   bool transposicao = false;
   std::string celula[NumLinhas][NumColunas];
};

class TEdicaoArranjo {
public:
   // The texts the editor shows for the arrangement; values with "%9.8f".
   static TCamposArranjo ExibeDados(const VTArranjo& arranjo);

   // Checks every field and cell in the editor's order: the five texts empty
   // (blanks around a text do not count: the file keeps none), then a text
   // holding the file's field separator, a control character (a line end),
   // or more characters than the file holds (VTBDado::maxCaracteresTexto),
   // then empty cells, cells that hold no number and values with more digits
   // before the point than the file holds (VTBDado::maxAlgarismosInteiros).
   // Answers the first message, naming the field and the limit, or "" when
   // all are valid; only then do R and X hold every parsed value.
   static std::string Valida(const TCamposArranjo& campos, double (&R)[3][3], double (&X)[3][3]);

   // Valida, then writes the arrangement (the texts without blanks around
   // them) only when every field is valid, and answers "". Otherwise answers
   // the message for the window to show and leaves the arrangement exactly
   // as it was.
   static std::string LeDados(const TCamposArranjo& campos, VTArranjo& arranjo);

   // Row and column names of the matrices: "Fase A", "Fase B", "Fase C".
   static std::string NomeFase(int k);
};
