// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpcoesLinha.h"

namespace {

constexpr std::string_view kAjuda =
    "Uso: Quelvar [OPÇÃO]\n"
    "Exercícios de circuitos trifásicos, componentes simétricas e valores por unidade.\n"
    "Sem opções, abre a janela principal do programa.\n"
    "\n"
    "  -h, --help     mostra esta ajuda e sai\n"
    "      --version  mostra o nome e a versão do programa e sai\n"
    "\n"
    "O manual do usuário abre no menu Ajuda do programa.\n";

// The usual exit status of a command given a wrong option.
constexpr int kStatusUsoErrado = 2;

OpcoesLinha Encerra(int status, std::string saida, std::string erro) {
   return {false, status, std::move(saida), std::move(erro)};
}

}  // namespace

int EscreveOpcoes(const OpcoesLinha& opcoes, std::FILE* saida, std::FILE* erro) {
   // The stream keeps its error once set: a write that failed in the buffer
   // shows at the flush at the latest.
   const bool escrita = (opcoes.saida.empty() || std::fputs(opcoes.saida.c_str(), saida) >= 0) &&
                        std::fflush(saida) == 0 && !std::ferror(saida);
   if (!opcoes.erro.empty())
      std::fputs(opcoes.erro.c_str(), erro);
   if (!escrita) {
      std::fputs("Quelvar: não foi possível escrever na saída padrão.\n", erro);
      return opcoes.status != 0 ? opcoes.status : 1;
   }
   return opcoes.status;
}

const char* VersaoQuelvar() {
   return QV_VERSAO;
}

OpcoesLinha LeOpcoesLinha(const std::vector<std::string_view>& argumentos) {
   bool ajuda = false;
   bool versao = false;
   // Every argument is looked at first: a wrong one is refused even beside
   // a right one, so that a mistyped command never half works.
   for (const std::string_view arg : argumentos) {
      if (arg == "--help" || arg == "-h") {
         ajuda = true;
      } else if (arg == "--version") {
         versao = true;
      } else {
         const std::string tipo =
             arg.size() > 1 && arg.front() == '-' ? "opção desconhecida" : "argumento inesperado";
         return Encerra(kStatusUsoErrado, {},
                        "Quelvar: " + tipo + ": '" + std::string(arg) +
                            "'\nUse 'Quelvar --help' para ver as opções.\n");
      }
   }
   if (ajuda)
      return Encerra(0, std::string(kAjuda), {});
   if (versao) {
      return Encerra(0,
                     std::string("Quelvar ") + VersaoQuelvar() +
                         "\nLicença GPL-3.0-or-later: GNU GPL versão 3 ou posterior.\n"
                         "Este programa é software livre: você pode modificá-lo e "
                         "redistribuí-lo.\nNão há garantia alguma, até onde a lei permitir.\n",
                     {});
   }
   return {};
}
