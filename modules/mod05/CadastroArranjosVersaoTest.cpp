// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two instances of the program on one database: the save of the one that
// read the file before the other saved asks what to do, and each answer does
// what its button says.

#include <gtest/gtest.h>

#include <filesystem>

#include "ArranjosDanificados.h"
#include "ArranjosTestApoio.h"
#include "BDado.h"
#include "TCadastroArranjos.h"

namespace mod05_teste {
namespace {

using arranjos_teste::NomesArranjos;

class CadastroArranjosVersion : public AmbienteArranjos {
protected:
   void SetUp() override {
      AmbienteArranjos::SetUp();
      pasta.Grava("Dat/Arranjo.csv", arranjos_teste::ArquivoArranjos());
      // Both instances read the database at start-up.
      ASSERT_TRUE(Le(apl.get()));
      ASSERT_TRUE(Le(outra.apl.get()));
   }
   static bool Le(VTApl* registro) {
      return std::unique_ptr<VTBDado>(DLL_NewObjBDado(registro))->LeArranjos();
   }
   // This instance deletes A5 and saves.
   void ExcluiESalva() {
      CadastroBase cadastro(apl.get());
      respostas = {IDYES};
      ASSERT_TRUE(Conduz(cadastro, cadastro.Exclui(Lista()[4])));
      ASSERT_TRUE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
      ASSERT_EQ(avisos, std::vector<std::string>{kGravados});
      avisos.clear();
   }
   bool Existe(const std::string& nome) const {
      return std::filesystem::exists(pasta.Arquivo("Dat/" + nome));
   }

   OutraInstancia outra{pasta.Caminho()};
};

// The other instance, holding what it read at start-up, adds an arrangement
// and saves after this one saved a deletion.
TEST_F(CadastroArranjosVersion, EachChoiceDoesWhatItsButtonSays) {
   const std::vector<std::string> semA5 = NomesArranjos({1, 2, 3, 4, 6, 7, 8, 9});
   std::vector<std::string> comNova = NomesArranjos({1, 2, 3, 4, 5, 6, 7, 8, 9});
   comNova.push_back("Nova");
   const struct {
      const char* nome;
      int escolha;
      bool concorda;                    // AtualizaBaseDados's answer
      std::vector<std::string> lista;   // the other instance's list afterwards
      bool arquivoDaOutra;              // the file holds the other instance's list
      std::vector<std::string> avisos;  // what the other instance shows
   } casos[] = {
       {"Recarregar", 0, true, semA5, false, {kRecarregados}},
       {"Gravar por cima",
        1,
        true,
        comNova,
        true,
        {kGravados + "\n\nA outra versão do arquivo foi guardada na mesma pasta, em "
                     "Arranjo-outra-versao.csv."}},
       {"Cancelar", 2, false, comNova, false, {}},
   };
   for (const auto& caso : casos) {
      SCOPED_TRACE(caso.nome);
      avisos.clear();
      std::filesystem::remove(pasta.Arquivo("Dat/Arranjo-outra-versao.csv"));
      pasta.Grava("Dat/Arranjo.csv", arranjos_teste::ArquivoArranjos());
      for (VTApl* registro : {apl.get(), outra.apl.get()}) {
         LimpaTList(BuscaObjeto<VTArranjos>(registro)->PM_GetLista());
         ASSERT_TRUE(Le(registro));
      }
      ExcluiESalva();
      const std::string daPrimeira = Arquivo();

      CadastroBase cadastro(outra.apl.get());
      VTArranjo* nova = Insere(cadastro);
      nova->TipoRede = "Nova";
      cadastro.ConcluiInsercao(nova, true);
      questoes.clear();
      escolhas = {caso.escolha};
      EXPECT_EQ(Conduz(cadastro, cadastro.AtualizaBaseDados()), caso.concorda);

      ASSERT_EQ(questoes.size(), 1u);
      EXPECT_EQ(questoes[0].botoes, kBotoesMudanca);
      EXPECT_EQ(questoes[0].texto.rfind(
                    "O arquivo de configuração de arranjos foi gravado por outro programa", 0),
                0u)
          << questoes[0].texto;
      EXPECT_NE(questoes[0].texto.find("Arranjo-outra-versao"), std::string::npos);
      EXPECT_EQ(avisos, caso.avisos);
      EXPECT_EQ(outra.Nomes(), caso.lista);
      EXPECT_EQ(cadastro.HaAlteracoes(), !caso.concorda);
      EXPECT_EQ(cadastro.ListaRecarregada(), caso.escolha == 0);
      if (caso.arquivoDaOutra) {
         EXPECT_EQ(pasta.Le("Dat/Arranjo-outra-versao.csv"), daPrimeira);
         EXPECT_NE(Arquivo(), daPrimeira);
         LimpaTList(&Lista());
         ASSERT_TRUE(Le(apl.get()));
         EXPECT_EQ(Nomes(), comNova);
      } else {
         EXPECT_EQ(Arquivo(), daPrimeira);
         EXPECT_FALSE(Existe("Arranjo-outra-versao.csv"));
      }

      // What the other instance now has is what the file holds, except after
      // "Cancelar": only then does its next save ask again.
      cadastro.ConcluiEdicao();
      questoes.clear();
      avisos.clear();
      escolhas = {2};
      if (caso.concorda)
         escolhas.clear();
      EXPECT_EQ(Conduz(cadastro, cadastro.AtualizaBaseDados()), caso.concorda);
      EXPECT_EQ(questoes.size(), caso.concorda ? 0u : 1u);
   }
}

// A file that another program removed: nothing to keep, the list is saved
// into a new file.
TEST_F(CadastroArranjosVersion, RemovedFileIsNamedAndSavingOverNeedsNoCopy) {
   std::filesystem::remove(pasta.Arquivo("Dat/Arranjo.csv"));
   CadastroBase cadastro(apl.get());
   cadastro.ConcluiEdicao();
   escolhas = {1};
   EXPECT_TRUE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
   ASSERT_EQ(questoes.size(), 1u);
   EXPECT_EQ(questoes[0].texto.rfind(
                 "O arquivo de configuração de arranjos foi removido por outro programa", 0),
             0u)
       << questoes[0].texto;
   EXPECT_EQ(questoes[0].texto.find("Arranjo-outra-versao"), std::string::npos);
   EXPECT_EQ(avisos, std::vector<std::string>{kGravados});
   EXPECT_EQ(Arquivo(), arranjos_teste::ArquivoArranjos());
   EXPECT_FALSE(Existe("Arranjo-outra-versao.csv"));
}

// The close question's yes meets the other instance's save: reloading lets
// the window close, as nothing is left to save; cancelling keeps it open.
TEST_F(CadastroArranjosVersion, ClosingAfterTheOtherSavedChooses) {
   for (const int escolha : {2, 0}) {
      SCOPED_TRACE(escolha);
      pasta.Grava("Dat/Arranjo.csv", arranjos_teste::ArquivoArranjos());
      for (VTApl* registro : {apl.get(), outra.apl.get()}) {
         LimpaTList(BuscaObjeto<VTArranjos>(registro)->PM_GetLista());
         ASSERT_TRUE(Le(registro));
      }
      ExcluiESalva();
      CadastroBase cadastro(outra.apl.get());
      cadastro.ConcluiEdicao();
      respostas = {IDYES};
      escolhas = {escolha};
      questoes.clear();
      EXPECT_EQ(Conduz(cadastro, cadastro.PodeFechar()), escolha == 0);
      EXPECT_EQ(questoes.size(), 1u);
      EXPECT_EQ(cadastro.ListaRecarregada(), escolha == 0);
      avisos.clear();
   }
}

// A list that was not read whole and a file another program saved since:
// the consent first, then the question; saving over keeps the file on disk
// once, in the damaged file's copy.
TEST_F(CadastroArranjosVersion, DamagedListAndAnotherVersionKeepOneCopy) {
   const std::string danificado =
       arranjos_teste::ArquivoArranjos(arranjos_teste::QuintaCom(6, "abc"));
   pasta.Grava("Dat/Arranjo.csv", danificado);
   LimpaTList(outra.arranjos->PM_GetLista());
   {
      TTroca calado(DefineAviso, [](const std::string&) {});
      ASSERT_FALSE(Le(outra.apl.get()));
   }
   // This instance saves a list of its own, as one that never read the file.
   LimpaTList(&Lista());
   arranjos->DanoLeitura.clear();
   arranjos->VersaoArquivo = {};
   Novo("Só desta");
   const std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl.get()));
   ASSERT_TRUE(bdado->GravaArranjos());
   const std::string daPrimeira = Arquivo();

   CadastroBase cadastro(outra.apl.get());
   cadastro.ConcluiEdicao();
   respostas = {IDYES};
   escolhas = {1};
   EXPECT_TRUE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
   EXPECT_EQ(perguntas.size(), 1u);
   EXPECT_EQ(questoes.size(), 1u);
   EXPECT_EQ(pasta.Le("Dat/Arranjo-danificado.csv"), daPrimeira);
   EXPECT_FALSE(Existe("Arranjo-outra-versao.csv"));
   EXPECT_EQ(avisos,
             std::vector<std::string>{kGravados + "\n\nA outra versão do arquivo foi guardada na "
                                                  "mesma pasta, em Arranjo-danificado.csv."});
   EXPECT_EQ(outra.arranjos->DanoLeitura, "");
}

// A save that cannot keep the other version writes nothing and says why.
TEST_F(CadastroArranjosVersion, NoRoomForTheCopyWritesNothing) {
   ExcluiESalva();
   const std::string daPrimeira = Arquivo();
   for (int n = 1; n <= 99; ++n)
      pasta.Grava(
          "Dat/" + std::string(n == 1 ? "Arranjo-outra-versao.csv"
                                      : "Arranjo-outra-versao-" + std::to_string(n) + ".csv"),
          "ocupado");
   CadastroBase cadastro(outra.apl.get());
   cadastro.ConcluiEdicao();
   escolhas = {1};
   EXPECT_FALSE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
   EXPECT_EQ(avisos, std::vector<std::string>{
                         kErroGravacao +
                         "\n\nMotivo: a outra versão do arquivo não pôde ser guardada numa cópia, "
                         "e nada foi gravado: já há 99 cópias, de Arranjo-outra-versao.csv a "
                         "Arranjo-outra-versao-99.csv; apague as que não forem mais necessárias."});
   EXPECT_EQ(Arquivo(), daPrimeira);
   EXPECT_TRUE(cadastro.HaAlteracoes());
}

// An arrangement the file cannot hold: the save names it and why.
TEST_F(CadastroArranjosVersion, FailedSaveNamesTheArrangement) {
   Lista()[2]->Configuracao = std::string(2100, 'c');
   CadastroBase cadastro(apl.get());
   cadastro.ConcluiEdicao();
   const std::string antes = Arquivo();
   EXPECT_FALSE(Conduz(cadastro, cadastro.AtualizaBaseDados()));
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_EQ(avisos[0].rfind(kErroGravacao + "\n\nMotivo: o arranjo nº 3 da lista (Tipo de Rede "
                                             "\"A3\", Classe de Tensão \"13,8 kV\", Tipo de "
                                             "Condutor \"CAA Linnet\", Bitola \"336,4 MCM\", "
                                             "Configuração \"cccccccccccccccccccccccccccccc...\")"
                                             " não cabe numa linha do arquivo: a linha teria ",
                             0),
             0u)
       << avisos[0];
   EXPECT_NE(avisos[0].find("o arquivo de arranjos aceita no máximo 2046."), std::string::npos);
   EXPECT_EQ(Arquivo(), antes);
}

}  // namespace
}  // namespace mod05_teste
