// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpcoesLinha.h"

#include <gtest/gtest.h>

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

}  // namespace
