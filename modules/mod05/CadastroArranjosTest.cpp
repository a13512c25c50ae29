// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCadastroArranjos.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ArranjosDanificados.h"
#include "ArranjosTestApoio.h"
#include "BDado.h"
#include "LimiteArquivo.h"

namespace mod05_teste {
namespace {

using CadastroArranjos = AmbienteArranjos;

// A list just read counts as unchanged, so closing needs no question.
TEST_F(CadastroArranjos, StartsWithoutChangesAndClosesWithoutAsking) {
   Novo("A");
   CadastroBase cadastro(apl.get());
   EXPECT_EQ(cadastro.Lista().size(), 1u);
   EXPECT_FALSE(cadastro.HaAlteracoes());
   EXPECT_TRUE(Conduz(cadastro, cadastro.PodeFechar()));
   EXPECT_TRUE(perguntas.empty());
}

TEST_F(CadastroArranjos, ConfirmedInsertionCountsCancelledOneLeavesTheList) {
   Novo("A");
   Novo("B");
   CadastroBase cadastro(apl.get());

   // The new arrangement enters the list at once, which then holds 3. Concluding with false takes
   // it out again and counts nothing.
   VTArranjo* cancelado = Insere(cadastro);
   ASSERT_NE(cancelado, nullptr);
   EXPECT_EQ(Lista().size(), 3u);
   cadastro.ConcluiInsercao(cancelado, false);
   EXPECT_EQ(Nomes(), (std::vector<std::string>{"A", "B"}));
   EXPECT_EQ(cadastro.PM_GetNumInsercoes(), 0);
   EXPECT_FALSE(cadastro.HaAlteracoes());

   VTArranjo* confirmado = Insere(cadastro);
   confirmado->TipoRede = "C";
   cadastro.ConcluiInsercao(confirmado, true);
   EXPECT_EQ(Nomes(), (std::vector<std::string>{"A", "B", "C"}));
   EXPECT_EQ(cadastro.PM_GetNumInsercoes(), 1);
   EXPECT_TRUE(avisos.empty());
}

// A list that can create no arrangement, and a registry without any list.
class TArranjosCheios : public VTArranjos {
   QV_CLASSE(TArranjosCheios, VTArranjos)

public:
   VTArranjo* InsereArranjo() override { return nullptr; }
   std::vector<VTArranjo*>* PM_GetLista() override { return &lista; }
   bool ExcluiArranjo(VTArranjo*) override { return false; }

private:
   std::vector<VTArranjo*> lista;
};

TEST_F(CadastroArranjos, NoNewArrangementIsReportedAndNotCounted) {
   const std::unique_ptr<VTApl> outro(NewObjApl(nullptr, nullptr));
   outro->Add(new TArranjosCheios());
   const std::unique_ptr<VTApl> vazio(NewObjApl(nullptr, nullptr));
   // A list that cannot create an arrangement and a registry with no list at all both give the
   // same single warning and leave nothing pending.
   for (VTApl* registro : {outro.get(), vazio.get()}) {
      avisos.clear();
      CadastroBase cadastro(registro);
      EXPECT_TRUE(cadastro.Lista().empty());
      EXPECT_EQ(Insere(cadastro), nullptr);
      EXPECT_EQ(avisos, std::vector<std::string>{"Erro na criação de um novo Arranjo"});
      EXPECT_FALSE(cadastro.HaAlteracoes());
   }
}

TEST_F(CadastroArranjos, DeletionAsksWithTheQuotedNetworkType) {
   const struct {
      int resposta;
      std::vector<std::string> restantes;
      int exclusoes;
      bool confirmou;
   } casos[] = {
       {IDYES, {"A", "C"}, 1, true},
       {IDNO, {"A", "AB'C", "C"}, 0, false},
       {IDCANCEL, {"A", "AB'C", "C"}, 0, false},
   };
   for (const auto& caso : casos) {
      SCOPED_TRACE(caso.resposta);
      // The list is rebuilt each case because the IDYES case deletes AB'C.
      LimpaTList(arranjos->PM_GetLista());
      Novo("A");
      VTArranjo* alvo = Novo("AB'C");
      Novo("C");
      perguntas.clear();
      CadastroBase cadastro(apl.get());
      respostas = {caso.resposta};
      EXPECT_EQ(Conduz(cadastro, cadastro.Exclui(alvo)), caso.confirmou);
      ASSERT_EQ(perguntas.size(), 1u);
      EXPECT_EQ(perguntas[0].afirmacao, "O arranjo 'AB''C' será excluído.");
      EXPECT_EQ(perguntas[0].pergunta, "Confirma exclusão ?");
      EXPECT_EQ(perguntas[0].tipo, -1);
      EXPECT_EQ(Nomes(), caso.restantes);
      EXPECT_EQ(cadastro.PM_GetNumExclusoes(), caso.exclusoes);
   }
}

// The close question with its three answers; "yes" saves, and a save that
// fails keeps the window open and the counters as they were.
TEST_F(CadastroArranjos, CloseQuestionAnswersWithChanges) {
   const struct {
      const char* nome;
      int resposta;
      bool pastaDat;
      bool fecha;
      std::vector<std::string> avisos;
      bool gravou;
   } casos[] = {
       {"cancelar", IDCANCEL, true, false, {}, false},
       {"não", IDNO, true, true, {}, false},
       {"sim", IDYES, true, true, {kGravados}, true},
       {"sim sem poder gravar", IDYES, false, false, {kSemPasta, kErroGravacao}, false},
   };
   for (const auto& caso : casos) {
      SCOPED_TRACE(caso.nome);
      // Each case starts with the folder present and no saved file, so FileExists reflects only
      // this case's save.
      ForceDirectories(pasta.Arquivo("Dat"));
      std::filesystem::remove(pasta.Arquivo("Dat/Arranjo.csv"));
      if (!caso.pastaDat)
         TiraPastaDat();
      LimpaTList(arranjos->PM_GetLista());
      Novo("A");
      CadastroBase cadastro(apl.get());
      cadastro.ConcluiEdicao();
      avisos.clear();
      perguntas.clear();
      respostas = {caso.resposta};

      EXPECT_EQ(Conduz(cadastro, cadastro.PodeFechar()), caso.fecha);
      ASSERT_EQ(perguntas.size(), 1u);
      EXPECT_EQ(perguntas[0].afirmacao, kAlteracoes);
      EXPECT_EQ(perguntas[0].pergunta, kAtualizar);
      EXPECT_EQ(perguntas[0].tipo, -1);
      EXPECT_EQ(avisos, caso.avisos);
      EXPECT_EQ(FileExists(pasta.Arquivo("Dat/Arranjo.csv")), caso.gravou);
      // A successful save clears pending changes and zeroes the edit counter; every other answer
      // leaves both as they were.
      EXPECT_EQ(cadastro.HaAlteracoes(), !caso.gravou);
      EXPECT_EQ(cadastro.PM_GetNumEdicoes(), caso.gravou ? 0 : 1);
   }
}

TEST_F(CadastroArranjos, SaveWritesTheListAndClearsTheCounters) {
   Novo("A");
   Novo("B", true);
   CadastroBase cadastro(apl.get());
   cadastro.ConcluiEdicao();
   // One edit, one confirmed insertion and the deletion below, which is why the three counters sum
   // to 3.
   cadastro.ConcluiInsercao(Insere(cadastro), true);
   Lista().back()->TipoRede = "C";
   respostas = {IDYES};
   ASSERT_TRUE(Conduz(cadastro, cadastro.Exclui(Lista()[0])));
   EXPECT_EQ(
       cadastro.PM_GetNumEdicoes() + cadastro.PM_GetNumInsercoes() + cadastro.PM_GetNumExclusoes(),
       3);

   ASSERT_TRUE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
   EXPECT_EQ(avisos, std::vector<std::string>{kGravados});
   EXPECT_FALSE(cadastro.HaAlteracoes());
   EXPECT_TRUE(Conduz(cadastro, cadastro.PodeFechar()));

   // What the database reads back is the list as it was saved.
   LimpaTList(arranjos->PM_GetLista());
   // A separate database object reads the file back. A was deleted, so B and C remain, in that
   // order.
   const std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl.get()));
   ASSERT_TRUE(bdado->LeArranjos());
   EXPECT_EQ(Nomes(), (std::vector<std::string>{"B", "C"}));
   EXPECT_TRUE(Lista()[0]->Transposicao);
   EXPECT_DOUBLE_EQ(Lista()[0]->R[2][2], 0.18);
}

TEST_F(CadastroArranjos, FailedSaveIsReportedAndKeepsTheCounters) {
   Novo("A");
   CadastroBase cadastro(apl.get());
   cadastro.ConcluiEdicao();
   TiraPastaDat();
   EXPECT_FALSE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
   EXPECT_EQ(avisos, (std::vector<std::string>{kSemPasta, kErroGravacao}));
   EXPECT_EQ(cadastro.PM_GetNumEdicoes(), 1);
   // A registry whose database cannot find its info set fails the same way.
   const std::unique_ptr<VTApl> semInfoset(NewObjApl(nullptr, nullptr));
   semInfoset->Add(DLL_NewObjArranjos());
   CadastroBase outro(semInfoset.get());
   avisos.clear();
   EXPECT_FALSE(Conduz(outro, outro.AtualizaBaseDados()));
   EXPECT_EQ(avisos, std::vector<std::string>{kErroGravacao});
}

// Each damaged file: "Salvar" asks first, naming the damage; "no" leaves the
// file and the pending changes as they were, "yes" keeps the old bytes in
// the copy and saves, and after that nothing is asked again.
TEST_F(CadastroArranjos, SaveOverADamagedFileAsksFirstAndKeepsACopy) {
   // Each damaged file is written, then read and expected to fail, so DanoLeitura describes the
   // damage before the cadastro starts.
   for (const arranjos_teste::ArquivoDanificado& caso : arranjos_teste::ArquivosDanificados()) {
      SCOPED_TRACE(caso.nome);
      std::filesystem::remove(pasta.Arquivo("Dat/Arranjo-danificado.csv"));
      LimpaTList(arranjos->PM_GetLista());
      arranjos->DanoLeitura.clear();
      pasta.Grava("Dat/Arranjo.csv", caso.bytes);
      {
         // The warning hook is swapped for a no-op only within this block, so the read's own
         // warning is neither shown nor recorded.
         TTroca calado(DefineAviso, [](const std::string&) {});
         ASSERT_FALSE(std::unique_ptr<VTBDado>(DLL_NewObjBDado(apl.get()))->LeArranjos());
      }
      avisos.clear();
      perguntas.clear();
      CadastroBase cadastro(apl.get());
      // Either a deletion or an insertion, so a change is pending however much of the file was
      // read.
      if (!Lista().empty()) {
         respostas = {IDYES};
         ASSERT_TRUE(Conduz(cadastro, cadastro.Exclui(Lista().front())));
      } else {
         cadastro.ConcluiInsercao(Novo("Nova"), true);
      }
      perguntas.clear();

      // Both refusals leave the file's bytes untouched, make no damaged copy and keep the change
      // pending.
      for (const int resposta : {IDNO, IDCANCEL}) {
         respostas = {resposta};
         EXPECT_FALSE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
         ASSERT_EQ(perguntas.size(), 1u);
         EXPECT_NE(perguntas[0].afirmacao.find("não foi lido por inteiro (linha " +
                                               std::to_string(caso.linha) + ": " + caso.dano),
                   std::string::npos)
             << perguntas[0].afirmacao;
         EXPECT_EQ(perguntas[0].pergunta, "Deseja gravar mesmo assim ?");
         EXPECT_EQ(Arquivo(), caso.bytes);
         EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("Dat/Arranjo-danificado.csv")));
         EXPECT_TRUE(cadastro.HaAlteracoes());
         EXPECT_TRUE(avisos.empty());
         perguntas.clear();
      }

      // After yes, the old bytes are kept in the -danificado copy and the file is rewritten. The
      // next save asks nothing because the damage no longer applies.
      respostas = {IDYES};
      EXPECT_TRUE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
      EXPECT_EQ(perguntas.size(), 1u);
      EXPECT_EQ(pasta.Le("Dat/Arranjo-danificado.csv"), caso.bytes);
      EXPECT_NE(Arquivo(), caso.bytes);
      EXPECT_EQ(avisos, std::vector<std::string>{kGravados});
      EXPECT_FALSE(cadastro.HaAlteracoes());
      perguntas.clear();
      EXPECT_TRUE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
      EXPECT_TRUE(perguntas.empty());
   }
}

// The close question's yes goes through the same consent: a no keeps the
// window open, and the student can still leave without saving.
TEST_F(CadastroArranjos, ClosingOverADamagedFileCanStillLeave) {
   const std::string bytes = arranjos_teste::ArquivoArranjos("\n");
   pasta.Grava("Dat/Arranjo.csv", bytes);
   {
      TTroca calado(DefineAviso, [](const std::string&) {});
      ASSERT_FALSE(std::unique_ptr<VTBDado>(DLL_NewObjBDado(apl.get()))->LeArranjos());
   }
   CadastroBase cadastro(apl.get());
   cadastro.ConcluiEdicao();
   // First PodeFechar: IDYES to the close question, then IDNO to the consent, so the window stays
   // open. Second PodeFechar: IDNO closes without saving, which makes three questions in all.
   respostas = {IDYES, IDNO};
   EXPECT_FALSE(Conduz(cadastro, cadastro.PodeFechar()));
   respostas = {IDNO};
   EXPECT_TRUE(Conduz(cadastro, cadastro.PodeFechar()));
   EXPECT_EQ(Arquivo(), bytes);
   EXPECT_EQ(perguntas.size(), 3u);
   EXPECT_TRUE(avisos.empty());
}

// A database file that cannot be replaced: the message, then why, and the
// file as it was.
TEST_F(CadastroArranjos, FailedSaveSaysWhyAndKeepsTheOldFile) {
   const std::string antigo = "conteudo antigo\r\n";
   const struct {
      const char* nome;
      std::string antigo;   // the file holding the old bytes
      bool somenteLeitura;  // that file loses its write bits
      rlim_t limite;        // a file-size limit; 0 for none
      std::string motivo;
   } casos[] = {
       {"read-only", "Dat/Arranjo.csv", true, 0, "o arquivo é somente leitura."},
       {"a folder", "Dat/Arranjo.csv/dentro.txt", false, 0,
        "o destino não é um arquivo comum (é uma pasta ou um arquivo especial)."},
       {"past the file-size limit", "Dat/Arranjo.csv", false, 100,
        "o arquivo excede o tamanho máximo permitido."},
   };
   for (const auto& c : casos) {
      SCOPED_TRACE(c.nome);
      // remove_all, because the folder case leaves a directory where Arranjo.csv should be.
      std::filesystem::remove_all(pasta.Arquivo("Dat/Arranjo.csv"));
      pasta.Grava(c.antigo, antigo);
      if (c.somenteLeitura)
         std::filesystem::permissions(pasta.Arquivo(c.antigo), std::filesystem::perms(0444));
      LimpaTList(arranjos->PM_GetLista());
      Novo("A");
      CadastroBase cadastro(apl.get());
      cadastro.ConcluiEdicao();
      avisos.clear();
      bool ok = true;
      // The file-size limit is active only inside this block, so only the save runs under it.
      if (c.limite > 0) {
         LimiteArquivo limite(c.limite);
         ASSERT_TRUE(limite.Ativo());
         ok = Conduz(cadastro, cadastro.AtualizaBaseDados());
      } else {
         ok = Conduz(cadastro, cadastro.AtualizaBaseDados());
      }
      EXPECT_FALSE(ok);
      EXPECT_EQ(avisos, std::vector<std::string>{kErroGravacao + "\n\nMotivo: " + c.motivo});
      // Whatever the reason, the file holding the old bytes keeps them and the edit stays counted.
      EXPECT_EQ(pasta.Le(c.antigo), antigo);
      EXPECT_EQ(cadastro.PM_GetNumEdicoes(), 1);
   }
}

}  // namespace
}  // namespace mod05_teste
