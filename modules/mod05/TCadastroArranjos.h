// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrangement database window's work, free of widgets: the shared
// arrangement list, its insertions, edits and deletions with their counters,
// the save through a database object of its own, the question on closing, and
// the texts the window shows of an arrangement. It asks the student nothing
// itself: each step answers what it decided (TDecisaoCadastro), the messages
// to show and the question to ask, and the window hands the answer back
// (Responde, Escolhe) for the step to go on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TDecisaoCadastro.h"

class VTApl;
class VTArranjo;
class VTArranjos;
class VTBDado;

class TCadastroArranjos {
public:
   // A new database object over the registry for one save or one reading;
   // null, or an exception, when there is none.
   using TFabricaBDado = std::function<std::unique_ptr<VTBDado>()>;

   static inline const std::string MsgErroInsercao = "Erro na criação de um novo Arranjo";

   // The list is taken from the registry; without one the list reads empty.
   TCadastroArranjos(VTApl* apl, TFabricaBDado fabrica);
   ~TCadastroArranjos();
   TCadastroArranjos(const TCadastroArranjos&) = delete;
   TCadastroArranjos& operator=(const TCadastroArranjos&) = delete;

   // The list's arrangements in order; empty without a list.
   const std::vector<VTArranjo*>& Lista() const;
   VTArranjos* PM_GetArranjos() const { return arranjos; }

   int32_t PM_GetNumEdicoes() const { return numEdicoes; }
   int32_t PM_GetNumInsercoes() const { return numInsercoes; }
   int32_t PM_GetNumExclusoes() const { return numExclusoes; }
   // The list may differ from the file.
   bool HaAlteracoes() const;

   // A new arrangement appended to the list in arranjo; null, and the end
   // with MsgErroInsercao to show, when the list could make none.
   TDecisaoCadastro IniciaInsercao(VTArranjo*& arranjo);
   // A confirmed insertion counts; one left with "Cancelar" or the close box
   // is taken out of the list again and does not count.
   void ConcluiInsercao(VTArranjo* arranjo, bool confirmada);
   // An edit counts however the editor was left.
   void ConcluiEdicao();
   // Asks first; ends true when the user said yes, whether or not the list
   // could delete it (a deletion counts only when it did; the pointer is
   // then gone).
   TDecisaoCadastro Exclui(VTArranjo* arranjo);

   // Writes the list to the database; the counters go back to 0 only on
   // success. A list not read whole from the file is written only when the
   // student agrees to it; on no, nothing is written and nothing shown. When
   // another program changed the file since the list was read or saved, the
   // student chooses: reload the file (the window's changes are given up),
   // save over it (its version kept in a copy first) or cancel. Ends true
   // when the list and the file agree afterwards: saved, or reloaded.
   TDecisaoCadastro AtualizaBaseDados();
   // Whether the window may close: asks when there are changes, saving on yes.
   TDecisaoCadastro PodeFechar();
   // Whether the last AtualizaBaseDados or PodeFechar reloaded the list from
   // the file: the arrangements shown before are gone.
   bool ListaRecarregada() const { return recarregada; }

   // The answer to the question of the last decision, and what follows it;
   // without a question pending, the end, false.
   TDecisaoCadastro Responde(TDecisaoCadastro::TResposta resposta);
   TDecisaoCadastro Escolhe(int botao);

   // ---- texts ------------------------------------------------------------------------
   // The text between single quotes, each single quote inside doubled.
   static std::string EntreAspas(const std::string& texto);
   static std::string TextoTransposicao(bool transposicao);  // "Sim" / "Não"
   // The caption over the impedance grid; null gives the caption before any selection.
   static std::string TituloImpedancia(const VTArranjo* arranjo);
   // The grid cell of row i, column j: "%9.8f, %9.8f" with R[i][j], X[i][j].
   static std::string TextoImpedancia(const VTArranjo& arranjo, int i, int j);

private:
   // What follows a question, given its answer: a TResposta's value for a
   // Confirma, the button's index for an Escolha.
   using TContinuacao = std::function<TDecisaoCadastro(int resposta)>;

   TDecisaoCadastro Pergunta(TDecisaoCadastro decisao, TContinuacao continuacao);
   TDecisaoCadastro Grava();
   TDecisaoCadastro GravaPorCima();
   TDecisaoCadastro ConcluiGravacao();
   TDecisaoCadastro Recarrega();

   VTArranjos* arranjos;
   TFabricaBDado fabrica;
   int32_t numEdicoes = 0;
   int32_t numInsercoes = 0;
   int32_t numExclusoes = 0;
   bool recarregada = false;
   // The step a question waits on.
   TContinuacao pendente;
   // The save under way: its database object, kept between the save that
   // found another program's version and the save over it, and what it found.
   std::unique_ptr<VTBDado> bdado;
   bool gravou = false;
   std::string motivo;
   std::string copia;
};
