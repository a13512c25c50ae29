// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The database's work without a window and without a database file: every
// step answers its decision, the messages and the question in their order,
// and the answer handed back decides what follows.
#include "TCadastroArranjos.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arranjo.h"
#include "TApl.h"
#include "VTBDado.h"

namespace {

using TTipo = TDecisaoCadastro::TTipo;
using TResposta = TDecisaoCadastro::TResposta;

// The whole text every successful save ends with; the tests compare complete warning lists, so a
// changed word here changes every expectation that uses it.
const std::string kGravados = "Os arranjos foram gravados corretamente";
const std::string kRecarregados =
    "Os arranjos foram recarregados do arquivo; as alterações feitas nesta janela foram "
    "descartadas";
// The order is the index Escolhe takes: the cases below use 0 to reload, 1 to save over and 2 to
// cancel.
const std::vector<std::string> kBotoesMudanca{"Recarregar", "Gravar por cima", "Cancelar"};

// What the database answers, set by each test, and what was asked of it.
struct TBaseFalsa {
   // Grava consumes this from the front. For example, {false, true} makes the first save fail, the
   // second succeed, and every later one fail once the vector is empty.
   std::vector<bool> gravacoes;  // each save's answer, in turn; then false
   VTBDado::TMudancaExterna mudanca = VTBDado::TMudancaExterna::Nenhuma;
   std::string motivo;
   std::string copia;
   bool leituraFalha = false;  // the reading throws
   // Each database call appends its name here in order, so a test can check which of the save and
   // read methods ran and in what sequence.
   std::vector<std::string> chamadas;
};

// Fake database that answers from a TBaseFalsa owned by the fixture. Holding a reference means a
// test can change an answer between two calls on the same TCadastroArranjos.
class TBDadoFalso : public VTBDado {
   QV_CLASSE(TBDadoFalso, VTBDado)

public:
   explicit TBDadoFalso(TBaseFalsa& base) : base(base) {}
   bool GravaArranjos() override { return Grava("GravaArranjos"); }
   bool GravaArranjosPorCima() override { return Grava("GravaArranjosPorCima"); }
   // The call is recorded before the throw, so a failing read still shows up in chamadas.
   bool LeArranjos() override {
      base.chamadas.push_back("LeArranjos");
      if (base.leituraFalha)
         throw std::runtime_error("leitura");
      return true;
   }
   std::string MotivoFalhaGravacao() const override { return base.motivo; }
   TMudancaExterna MudancaExterna() const override { return base.mudanca; }
   std::string CopiaOutraVersao() const override { return base.copia; }

private:
   // Both save methods share this body, so the two kinds of save draw from a single queue of
   // answers. A save over the top after a failed save therefore takes the next value in the queue.
   bool Grava(const char* nome) {
      base.chamadas.push_back(nome);
      if (base.gravacoes.empty())
         return false;
      const bool ok = base.gravacoes.front();
      base.gravacoes.erase(base.gravacoes.begin());
      return ok;
   }
   // The fixture declares base before cadastro, so cadastro and any fake it created are destroyed
   // first and this reference never outlives base.
   TBaseFalsa& base;
};

class DecisaoCadastro : public ::testing::Test {
protected:
   // Every fixture test starts from three arrangements, A, AB'C and C. The quote in the middle
   // name exercises the quoting in the messages.
   DecisaoCadastro() : apl(NewObjApl(nullptr, nullptr)) {
      apl->Add(arranjos = DLL_NewObjArranjos());
      for (const char* nome : {"A", "AB'C", "C"})
         arranjos->InsereArranjo()->TipoRede = nome;
   }
   // The cadastro is built on first use, so a test can set base first or reset cadastro to start
   // with fresh counters. Each database the factory makes is a new fake that still shares the same
   // base.
   TCadastroArranjos& Cadastro() {
      if (!cadastro)
         cadastro = std::make_unique<TCadastroArranjos>(
             apl.get(), [this] { return std::make_unique<TBDadoFalso>(base); });
      return *cadastro;
   }
   std::vector<VTArranjo*>& Lista() { return *arranjos->PM_GetLista(); }
   // A finished decision must be of type Fim and carry exactly this result and these warnings, in
   // this order.
   static void EsperaFim(const TDecisaoCadastro& d, bool resultado,
                         const std::vector<std::string>& avisos) {
      EXPECT_EQ(d.tipo, TTipo::Fim);
      EXPECT_EQ(d.resultado, resultado);
      EXPECT_EQ(d.avisos, avisos);
   }

   std::unique_ptr<VTApl> apl;
   VTArranjos* arranjos = nullptr;
   TBaseFalsa base;
   // Declared last so it is destroyed first, while base and the registry it points into still
   // exist.
   std::unique_ptr<TCadastroArranjos> cadastro;
};

// The text is wrapped in single quotes and each inner quote is doubled. So "a''b" gives 'a''''b',
// and an empty text gives just the two outer quotes.
TEST(CadastroArranjosTexts, SingleQuotesDoubled) {
   const struct {
      std::string texto, esperado;
   } casos[] = {
       {"AB'C", "'AB''C'"},          {"", "''"},           {"'", "''''"},
       {"LT 138 kV", "'LT 138 kV'"}, {"a''b", "'a''''b'"},
   };
   for (const auto& c : casos)
      EXPECT_EQ(TCadastroArranjos::EntreAspas(c.texto), c.esperado) << c.texto;
}

TEST(CadastroArranjosTexts, CaptionsAndImpedanceCells) {
   const std::unique_ptr<VTArranjos> lista(DLL_NewObjArranjos());
   VTArranjo* a = lista->InsereArranjo();
   a->TipoRede = "AB'C";
   a->R[1][2] = 0.123456789;
   a->X[1][2] = -12.5;
   // With no arrangement the caption falls back to a placeholder name instead of the network type.
   EXPECT_EQ(TCadastroArranjos::TituloImpedancia(nullptr), "<ARRANJO>: Matriz de Impedâncias");
   EXPECT_EQ(TCadastroArranjos::TituloImpedancia(a),
             "Arranjo 'AB''C' : Matriz de Impedâncias(r + jx) [ohm/km]");
   // Each cell is written as r and x with eight decimals, rounded, so 0.123456789 becomes
   // 0.12345679.
   EXPECT_EQ(TCadastroArranjos::TextoImpedancia(*a, 1, 2), "0.12345679, -12.50000000");
   EXPECT_EQ(TCadastroArranjos::TextoImpedancia(*a, 0, 0), "0.00000000, 0.00000000");
   // Row 3 yields an empty text, unlike row 0 or 1, which always give two numbers.
   EXPECT_EQ(TCadastroArranjos::TextoImpedancia(*a, 3, 0), "");
   EXPECT_EQ(TCadastroArranjos::TextoTransposicao(true), "Sim");
   EXPECT_EQ(TCadastroArranjos::TextoTransposicao(false), "Não");
}

TEST_F(DecisaoCadastro, DeletionAsksAndTheAnswerDecides) {
   const struct {
      TResposta resposta;
      bool excluido;
   } casos[] = {{TResposta::Sim, true}, {TResposta::Nao, false}, {TResposta::Cancelar, false}};
   for (const auto& c : casos) {
      SCOPED_TRACE(static_cast<int>(c.resposta));
      // A new cadastro for each case, so PM_GetNumExclusoes counts only this case's deletion.
      cadastro.reset();
      VTArranjo* alvo = Lista()[1];
      const TDecisaoCadastro pergunta = Cadastro().Exclui(alvo);
      EXPECT_EQ(pergunta.tipo, TTipo::Confirma);
      EXPECT_EQ(pergunta.afirmacao, "O arranjo 'AB''C' será excluído.");
      EXPECT_EQ(pergunta.pergunta, "Confirma exclusão ?");
      EXPECT_TRUE(pergunta.avisos.empty());
      EXPECT_EQ(Lista().size(), 3u) << "nothing goes before the answer";
      // Exclui only asks; the arrangement is removed, and counted, only when Responde receives
      // Sim.
      EsperaFim(Cadastro().Responde(c.resposta), c.excluido, {});
      EXPECT_EQ(Lista().size(), c.excluido ? 2u : 3u);
      EXPECT_EQ(Cadastro().PM_GetNumExclusoes(), c.excluido ? 1 : 0);
      // The question was answered once: a second answer finds none.
      EsperaFim(Cadastro().Responde(TResposta::Sim), false, {});
      EXPECT_EQ(Lista().size(), c.excluido ? 2u : 3u);
      if (!c.excluido)
         continue;
      // Put back for the next case.
      arranjos->InsereArranjo()->TipoRede = "AB'C";
      // The re-inserted AB'C lands at the end (A, C, AB'C); the swap puts it back at index 1 for
      // the next case.
      std::swap(Lista()[1], Lista()[2]);
   }
   // A null target ends at once, with false and no question.
   EsperaFim(Cadastro().Exclui(nullptr), false, {});
}

TEST_F(DecisaoCadastro, AnInsertionTheListCannotMakeEndsWithItsMessage) {
   const std::unique_ptr<VTApl> vazio(NewObjApl(nullptr, nullptr));
   // A registry without an arrangement list and an empty factory, so no arrangement can be
   // created.
   TCadastroArranjos semLista(vazio.get(), {});
   VTArranjo* arranjo = Lista()[0];
   // On failure IniciaInsercao also writes nullptr into its out parameter, as the next check
   // shows.
   EsperaFim(semLista.IniciaInsercao(arranjo), false, {"Erro na criação de um novo Arranjo"});
   EXPECT_EQ(arranjo, nullptr);
   // With a list, the out parameter receives the arrangement just appended at the end.
   EsperaFim(Cadastro().IniciaInsercao(arranjo), true, {});
   EXPECT_EQ(arranjo, Lista().back());
}

// A save that another program got in before: the three buttons, and each
// way on.
TEST_F(DecisaoCadastro, AFileChangedElsewhereOffersItsThreeWays) {
   const struct {
      const char* nome;
      VTBDado::TMudancaExterna mudanca;
      int botao;
      bool resultado;
      std::vector<std::string> avisos;
      std::vector<std::string> chamadas;
      size_t restantes;
   } casos[] = {
       {"recarregar",
        VTBDado::TMudancaExterna::Gravado,
        0,
        true,
        {kRecarregados},
        {"GravaArranjos", "LeArranjos"},
        0},
       {"gravar por cima",
        VTBDado::TMudancaExterna::Gravado,
        1,
        true,
        {kGravados + "\n\nA outra versão do arquivo foi guardada na mesma pasta, em "
                     "Arranjo-outra-versao.csv."},
        {"GravaArranjos", "GravaArranjosPorCima"},
        3},
       {"cancelar", VTBDado::TMudancaExterna::Removido, 2, false, {}, {"GravaArranjos"}, 3},
   };
   for (const auto& c : casos) {
      SCOPED_TRACE(c.nome);
      // The fake is reset each case. The first GravaArranjos fails, which raises the choice; the
      // true is left for the save that button 1 makes over the top.
      base = {};
      base.gravacoes = {false, true};
      base.mudanca = c.mudanca;
      cadastro.reset();
      Cadastro().ConcluiEdicao();
      const TDecisaoCadastro escolha = Cadastro().AtualizaBaseDados();
      ASSERT_EQ(escolha.tipo, TTipo::Escolha);
      EXPECT_EQ(escolha.botoes, kBotoesMudanca);
      // Only a removed file gets the note that the list would be empty without it; a file saved
      // elsewhere gets no such note.
      const bool removido = c.mudanca == VTBDado::TMudancaExterna::Removido;
      EXPECT_NE(escolha.texto.find(removido ? "foi removido por outro programa"
                                            : "foi gravado por outro programa"),
                std::string::npos);
      EXPECT_EQ(escolha.texto.find(" (sem ele, a lista fica vazia)") != std::string::npos,
                removido);
      // The copy's name is set only for saving over, so only that case's message names it.
      if (c.botao == 1)
         base.copia = "Arranjo-outra-versao.csv";
      EsperaFim(Cadastro().Escolhe(c.botao), c.resultado, c.avisos);
      EXPECT_EQ(base.chamadas, c.chamadas);
      EXPECT_EQ(Cadastro().ListaRecarregada(), c.botao == 0);
      // Reloading and saving over both leave nothing pending; cancelling keeps the edit.
      EXPECT_EQ(Cadastro().HaAlteracoes(), !c.resultado);
      EXPECT_EQ(Lista().size(), c.restantes);
      // Reloading through the fake read adds nothing and empties the list, so the three names are
      // put back for the next case.
      if (c.restantes == 0)
         for (const char* nome : {"A", "AB'C", "C"})
            arranjos->InsereArranjo()->TipoRede = nome;
   }
}

TEST_F(DecisaoCadastro, ASaveEndsWithItsMessage) {
   // One failing save: the message carries the reason from MotivoFalhaGravacao, and the edit
   // counter survives for a retry.
   base.gravacoes = {false};
   base.motivo = "o arquivo é somente leitura.";
   Cadastro().ConcluiEdicao();
   EsperaFim(Cadastro().AtualizaBaseDados(), false,
             {"Erro na gravação dos arranjos\n\nMotivo: o arquivo é somente leitura."});
   EXPECT_EQ(Cadastro().PM_GetNumEdicoes(), 1);
   base.gravacoes = {true};
   EsperaFim(Cadastro().AtualizaBaseDados(), true, {kGravados});
   EXPECT_FALSE(Cadastro().HaAlteracoes());
   // Without a database object the save fails with no reason to give.
   TCadastroArranjos semBase(apl.get(), [] { return std::unique_ptr<VTBDado>(); });
   EsperaFim(semBase.AtualizaBaseDados(), false, {"Erro na gravação dos arranjos"});
}

// A list not read whole asks before anything is written; a reading that
// fails after a reload says so before the reload's own message.
TEST_F(DecisaoCadastro, ADamagedListAsksFirstAndAFailedReloadSaysSo) {
   // A non-empty DanoLeitura makes every save ask for consent first. Nao and Cancelar end with
   // false before any database call.
   arranjos->DanoLeitura = "linha 6: está em branco";
   Cadastro().ConcluiEdicao();
   for (const TResposta resposta : {TResposta::Nao, TResposta::Cancelar}) {
      const TDecisaoCadastro pergunta = Cadastro().AtualizaBaseDados();
      ASSERT_EQ(pergunta.tipo, TTipo::Confirma);
      EXPECT_NE(pergunta.afirmacao.find("não foi lido por inteiro (linha 6: está em branco)"),
                std::string::npos);
      EXPECT_EQ(pergunta.pergunta, "Deseja gravar mesmo assim ?");
      EsperaFim(Cadastro().Responde(resposta), false, {});
      EXPECT_TRUE(base.chamadas.empty());
   }
   base.gravacoes = {false};
   base.mudanca = VTBDado::TMudancaExterna::Gravado;
   // With Sim the save fails against a file saved elsewhere, and reloading throws. The read error
   // comes before the reload message, and the damage note is cleared.
   base.leituraFalha = true;
   ASSERT_EQ(Cadastro().AtualizaBaseDados().tipo, TTipo::Confirma);
   ASSERT_EQ(Cadastro().Responde(TResposta::Sim).tipo, TTipo::Escolha);
   EsperaFim(Cadastro().Escolhe(0), true,
             {"Erro na leitura dos arranjos cadastrados", kRecarregados});
   EXPECT_TRUE(arranjos->DanoLeitura.empty());
}

TEST_F(DecisaoCadastro, ClosingAsksOnlyWithChanges) {
   // With no pending changes, closing ends at once with true and asks nothing.
   EsperaFim(Cadastro().PodeFechar(), true, {});
   Cadastro().ConcluiEdicao();
   const struct {
      TResposta resposta;
      bool fecha;
      std::vector<std::string> avisos;
   } casos[] = {{TResposta::Cancelar, false, {}},
                {TResposta::Nao, true, {}},
                {TResposta::Sim, true, {kGravados}}};
   base.gravacoes = {true};
   for (const auto& c : casos) {
      SCOPED_TRACE(static_cast<int>(c.resposta));
      const TDecisaoCadastro pergunta = Cadastro().PodeFechar();
      ASSERT_EQ(pergunta.tipo, TTipo::Confirma);
      EXPECT_EQ(pergunta.afirmacao, "Foram feitas alterações nos arranjos");
      EXPECT_EQ(pergunta.pergunta, "Deseja atualizar a base de dados ?");
      EsperaFim(Cadastro().Responde(c.resposta), c.fecha, c.avisos);
   }
   EXPECT_FALSE(Cadastro().HaAlteracoes());
}

}  // namespace
