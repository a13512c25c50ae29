// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPastaDocumentos.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "LeituraArquivo.h"
#include "Rtl.h"

namespace {

// The desktop writes a line for each of its eight folders; a larger file is
// none it wrote.
constexpr size_t kMaxArquivo = 64 * 1024;

constexpr std::string_view kChave = "XDG_DOCUMENTS_DIR";
constexpr std::string_view kHome = "$HOME";

bool Absoluto(const std::string& path) {
   return !path.empty() && path[0] == '/';
}

bool Branco(char c) {
   return c == ' ' || c == '\t';
}

// The text of a value, quoted ("...", a backslash taking the next character
// as it is) or not (up to a blank or a comment); none when the quotes are
// not closed or the text holds a control character.
std::optional<std::string> Valor(std::string_view resto) {
   std::string valor;
   if (!resto.empty() && resto.front() == '"') {
      size_t i = 1;
      for (; i < resto.size() && resto[i] != '"'; ++i) {
         if (resto[i] == '\\' && i + 1 < resto.size())
            ++i;
         valor += resto[i];
      }
      if (i >= resto.size())
         return std::nullopt;
   } else {
      for (const char c : resto) {
         if (Branco(c) || c == '#')
            break;
         valor += c;
      }
   }
   for (const char c : valor)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
         return std::nullopt;
   return valor;
}

// The folder a line names, or none: "$HOME" followed by nothing or by "/",
// or an absolute path.
std::optional<std::string> PastaDaLinha(std::string_view linha, const std::string& home) {
   while (!linha.empty() && Branco(linha.front()))
      linha.remove_prefix(1);
   if (!linha.starts_with(kChave))
      return std::nullopt;
   linha.remove_prefix(kChave.size());
   while (!linha.empty() && Branco(linha.front()))
      linha.remove_prefix(1);
   if (linha.empty() || linha.front() != '=')
      return std::nullopt;
   linha.remove_prefix(1);
   while (!linha.empty() && Branco(linha.front()))
      linha.remove_prefix(1);
   const std::optional<std::string> valor = Valor(linha);
   if (!valor)
      return std::nullopt;
   const std::string_view v = *valor;
   if (v.starts_with(kHome) && (v.size() == kHome.size() || v[kHome.size()] == '/')) {
      if (!Absoluto(home))
         return std::nullopt;
      return home + std::string(v.substr(kHome.size()));
   }
   if (Absoluto(*valor))
      return *valor;
   return std::nullopt;
}

// Without the slashes at the end, "." and ".." worked out: the form every
// folder of the program's rule has.
std::string Normal(const std::string& pasta) {
   std::string texto = std::filesystem::path(pasta).lexically_normal().string();
   while (texto.size() > 1 && texto.back() == '/')
      texto.pop_back();
   return texto;
}

}  // namespace

std::string TPastaDocumentos::DoDesktop(const std::string& home, const std::string& xdgConfigHome) {
   std::string config;
   if (Absoluto(xdgConfigHome))
      config = xdgConfigHome;
   else if (Absoluto(home))
      config = home + "/.config";

   std::optional<std::string> pasta;
   std::string bytes;
   TFalhaLeitura falha;
   if (!config.empty() &&
       LeInicioArquivoRegular(config + "/user-dirs.dirs", kMaxArquivo + 1, bytes, falha) &&
       bytes.size() <= kMaxArquivo) {
      // As the shell reads it: the last line for the folder holds.
      for (const std::string& linha : SeparaLinhas(bytes))
         if (std::optional<std::string> p = PastaDaLinha(linha, home))
            pasta = std::move(p);
   }
   if (!pasta) {
      if (!Absoluto(home))
         return {};
      pasta = home + "/Documents";
   }
   return Normal(*pasta);
}
