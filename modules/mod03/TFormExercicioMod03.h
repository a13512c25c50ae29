// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows of module 3 with one value a row build and show the same
// way: answer rows whose edits are widened for the widest value their cases
// hold, the computed column filled from the case's table, and the case-data
// edits (values, phase sequence, applied VAB).

#include <array>
#include <cstddef>
#include <string>

#include "CasoMod03.h"
#include "TFormExercicio.h"

class QLineEdit;

class TFormExercicioMod03 : public TFormExercicio {
   Q_OBJECT

public:
   using TFormExercicio::TFormExercicio;

protected:
   // A value as the case-data panel shows it ("---" when not finite).
   static void Mostra(QLineEdit* edit, const std::string& formato, double valor);

   // One answer row's edits: the student's and the computed one.
   struct TEditsLinha {
      QLineEdit* usuario;
      QLineEdit* calculo;
   };
   // The rows in row order, each sized as the case's table of rows says
   // (its LinhasExibidas): for its format and, where its cases hold values
   // wider than the format's own width, for the widest of them. A row in
   // degrees is judged as an angle.
   template <std::size_t N>
   void InsereLinhasLargas(const std::array<TEditsLinha, N>& edits,
                           const std::array<CasoMod03::TLinhaExibida, N>& linhas) {
      for (std::size_t i = 0; i < N; ++i)
         InsereLinhaLarga(edits[i], linhas[i]);
   }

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
   // An edit of the case's data sized for its format and for the widest value
   // (maisLargo) it shows.
   static void AjustaEditLargo(QLineEdit* edit, const std::string& formato, double maisLargo);

private:
   void InsereLinhaLarga(const TEditsLinha& edits, const CasoMod03::TLinhaExibida& linha);
};
