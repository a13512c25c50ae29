// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the arrangement database's work decided at one step, for its window
// to carry out: the messages to show, in order, and then either a question
// whose answer the work goes on with (TCadastroArranjos::Responde) or the end
// of the step with its outcome. The work asks the student nothing itself, so
// that every turn of it is tested without a dialog.

#include <string>
#include <vector>

struct TDecisaoCadastro {
   enum class TTipo {
      Fim,       // nothing more to ask: resultado is the outcome
      Confirma,  // yes, no or cancel, on afirmacao and pergunta
      Escolha    // one of botoes on texto; the last one changes nothing
   };
   // The answers of a Confirma question.
   enum class TResposta { Sim, Nao, Cancelar };

   TTipo tipo = TTipo::Fim;
   // Shown before the question, or before the end.
   std::vector<std::string> avisos;
   std::string afirmacao;
   std::string pergunta;
   std::string texto;
   std::vector<std::string> botoes;
   bool resultado = false;
};
