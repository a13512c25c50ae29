// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary folder for one test, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Rtl.h"

class PastaTeste {
public:
   PastaTeste() {
      std::string modelo = (std::filesystem::temp_directory_path() / "qv_teste_XXXXXX").string();
      if (::mkdtemp(modelo.data()))
         caminho_ = modelo;
   }
   ~PastaTeste() {
      std::error_code ec;
      if (!caminho_.empty())
         std::filesystem::remove_all(caminho_, ec);
   }
   PastaTeste(const PastaTeste&) = delete;
   PastaTeste& operator=(const PastaTeste&) = delete;

   const std::string& Caminho() const { return caminho_; }
   std::string Arquivo(const std::string& nome) const { return caminho_ + "/" + nome; }

   // Writes the bytes as they stand (line ends included), creating the folders.
   std::string Grava(const std::string& nome, std::string_view bytes) const {
      const std::string path = Arquivo(nome);
      ForceDirectories(ExtractFileDir(path));
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      return path;
   }

   std::string Le(const std::string& nome) const {
      std::string conteudo;
      LeArquivoInteiro(Arquivo(nome), conteudo);
      return conteudo;
   }

private:
   std::string caminho_;
};
