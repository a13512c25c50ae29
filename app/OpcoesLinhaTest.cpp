// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpcoesLinha.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string kVersao = std::string("Quelvar ") + QV_VERSAO_ESPERADA + "\n";

TEST(OpcoesLinha, NoArgumentsStartTheProgram) {
   const OpcoesLinha o = LeOpcoesLinha({});
   EXPECT_TRUE(o.iniciar);
   EXPECT_TRUE(o.saida.empty());
   EXPECT_TRUE(o.erro.empty());
}

TEST(OpcoesLinha, VersionNamesTheProgramAndTheProjectVersion) {
   const OpcoesLinha o = LeOpcoesLinha({"--version"});
   EXPECT_FALSE(o.iniciar);
   EXPECT_EQ(o.status, 0);
   EXPECT_EQ(o.saida.substr(0, kVersao.size()), kVersao);
   EXPECT_NE(o.saida.find("GPL-3.0-or-later"), std::string::npos);
   EXPECT_TRUE(o.erro.empty());
   EXPECT_STREQ(VersaoQuelvar(), QV_VERSAO_ESPERADA);
}

// Help wins over the version, as in the usual commands.
TEST(OpcoesLinha, HelpShowsTheUsageInPortuguese) {
   for (const std::vector<std::string_view>& args : std::vector<std::vector<std::string_view>>{
            {"--help"}, {"-h"}, {"--version", "--help"}, {"-h", "-h"}}) {
      const OpcoesLinha o = LeOpcoesLinha(args);
      EXPECT_FALSE(o.iniciar) << args.front();
      EXPECT_EQ(o.status, 0) << args.front();
      EXPECT_EQ(o.saida.rfind("Uso: Quelvar [OPÇÃO]\n", 0), 0u) << o.saida;
      for (const char* opcao : {"-h, --help", "--version"})
         EXPECT_NE(o.saida.find(opcao), std::string::npos) << opcao;
      EXPECT_TRUE(o.erro.empty());
   }
}

// Anything else, alone or beside a right option, is refused with status 2
// and a message on the standard error that names it; nothing goes to the
// standard output.
TEST(OpcoesLinha, AnythingElseIsRefusedWithStatusTwo) {
   const struct {
      std::vector<std::string_view> args;
      const char* mensagem;
   } casos[] = {
       {{"--versao"}, "Quelvar: opção desconhecida: '--versao'\n"},
       {{"--HELP"}, "Quelvar: opção desconhecida: '--HELP'\n"},
       {{"--version="}, "Quelvar: opção desconhecida: '--version='\n"},
       {{"-v"}, "Quelvar: opção desconhecida: '-v'\n"},
       {{"-platform", "offscreen"}, "Quelvar: opção desconhecida: '-platform'\n"},
       {{"--version", "-x"}, "Quelvar: opção desconhecida: '-x'\n"},
       {{"--help", "caso.qvd"}, "Quelvar: argumento inesperado: 'caso.qvd'\n"},
       {{"-"}, "Quelvar: argumento inesperado: '-'\n"},
       {{""}, "Quelvar: argumento inesperado: ''\n"},
   };
   for (const auto& c : casos) {
      const OpcoesLinha o = LeOpcoesLinha(c.args);
      EXPECT_FALSE(o.iniciar) << c.mensagem;
      EXPECT_EQ(o.status, 2) << c.mensagem;
      EXPECT_TRUE(o.saida.empty()) << c.mensagem;
      EXPECT_EQ(o.erro, std::string(c.mensagem) + "Use 'Quelvar --help' para ver as opções.\n");
   }
}

// What is written where, and the status: the texts whole on a file that
// takes them; on a full disk ("/dev/full") the status 1 and a message on the
// standard error, for the help and the version alike.
TEST(OpcoesLinha, AnOutputThatCannotBeWrittenEndsWithStatusOne) {
   using Arquivo = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
   const auto Le = [](std::FILE* f) {
      std::rewind(f);
      std::string texto;
      for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f))
         texto += static_cast<char>(c);
      return texto;
   };
   for (const char* opcao : {"--version", "--help"}) {
      const OpcoesLinha o = LeOpcoesLinha({opcao});
      Arquivo saida(std::tmpfile(), &std::fclose);
      Arquivo erro(std::tmpfile(), &std::fclose);
      ASSERT_TRUE(saida && erro);
      EXPECT_EQ(EscreveOpcoes(o, saida.get(), erro.get()), 0) << opcao;
      EXPECT_EQ(Le(saida.get()), o.saida) << opcao;
      EXPECT_EQ(Le(erro.get()), "") << opcao;

      Arquivo cheio(std::fopen("/dev/full", "w"), &std::fclose);
      Arquivo erro2(std::tmpfile(), &std::fclose);
      ASSERT_TRUE(cheio && erro2);
      EXPECT_EQ(EscreveOpcoes(o, cheio.get(), erro2.get()), 1) << opcao;
      EXPECT_EQ(Le(erro2.get()), "Quelvar: não foi possível escrever na saída padrão.\n") << opcao;
   }
   // A refused option keeps its own status; its message goes to the
   // standard error, and a full standard output, which takes nothing, does
   // not change it.
   const OpcoesLinha errada = LeOpcoesLinha({"--versao"});
   Arquivo cheio(std::fopen("/dev/full", "w"), &std::fclose);
   Arquivo erro(std::tmpfile(), &std::fclose);
   ASSERT_TRUE(cheio && erro);
   EXPECT_EQ(EscreveOpcoes(errada, cheio.get(), erro.get()), 2);
   EXPECT_EQ(Le(erro.get()), errada.erro);
}

}  // namespace
