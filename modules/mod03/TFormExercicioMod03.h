// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows of module 3 with one value a row build and show the same
// way: answer rows whose edits are widened for the widest value their cases
// hold, the computed column filled from the case's table, and the case-data
// edits (values, phase sequence, applied VAB).

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "TFormExercicio.h"

class QLineEdit;

class TFormExercicioMod03 : public TFormExercicio {
   Q_OBJECT

public:
   using TFormExercicio::TFormExercicio;

protected:
   // A value as the case-data panel shows it ("---" when not finite).
   static void Mostra(QLineEdit* edit, const std::string& formato, double valor);

   // One answer row: its two edits, its format and the widest value its
   // cases hold. A row in degrees is judged as an angle.
   struct TLinhaLarga {
      QLineEdit* usuario;
      QLineEdit* calculo;
      const std::string& formato;
      double maisLargo;
   };
   // The rows in row order. Their cases hold values wider than the format's
   // own width: both edits of a row are widened for the widest of them (the
   // frame sized them for the format).
   void InsereLinhasLargas(std::initializer_list<TLinhaLarga> linhas);

   // The frame's ConcluiMontagem, after the edits of each column of every grid
   // are given one width (the widest they were sized for): the windows call it
   // by this name once their rows are declared.
   void ConcluiMontagem();

   // Every row's computed value, row by row from the case's table.
   template <std::size_t N>
   void DefineCalculados(const std::array<double, N>& valores) {
      for (std::size_t linha = 0; linha < N; ++linha)
         DefineCalculado(static_cast<int>(linha), valores[linha]);
   }

   // "direta" or "inversa"; the edit is sized for the wider of the two.
   static void AjustaEditSequencia(QLineEdit* edit);
   static void MostraSequencia(QLineEdit* edit, int seqFase);
   // The applied VAB: its magnitude and its angle, always 0.
   static void AjustaEditsVabAplicada(QLineEdit* modulo, QLineEdit* fase);
   static void MostraVabAplicada(QLineEdit* modulo, QLineEdit* fase, double vabAplic);
};
