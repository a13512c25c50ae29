// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small part of the runtime library that the system uses: text
// comparison, decimal rounding, file and folder names, text lines read from
// regular files only (LeituraArquivo.h). Free of Qt, so every library (the
// scrambler included) can use it. The one safe save of a whole file is in
// ArquivoSeguro.h, which the files that save include themselves.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "LeituraArquivo.h"

namespace rtl_detalhe {
inline char Minuscula(unsigned char c) {
   // ASCII only: the texts are UTF-8, whose multi-byte sequences stay as they are.
   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
}
}  // namespace rtl_detalhe

// Case-insensitive comparison: <0, 0 or >0 like strcmp.
inline int AnsiCompareIC(std::string_view a, std::string_view b) {
   const size_t n = a.size() < b.size() ? a.size() : b.size();
   for (size_t i = 0; i < n; ++i) {
      const unsigned char ca = static_cast<unsigned char>(rtl_detalhe::Minuscula(a[i]));
      const unsigned char cb = static_cast<unsigned char>(rtl_detalhe::Minuscula(b[i]));
      if (ca != cb)
         return ca < cb ? -1 : 1;
   }
   if (a.size() == b.size())
      return 0;
   return a.size() < b.size() ? -1 : 1;
}

inline bool SameTextIC(std::string_view a, std::string_view b) {
   return AnsiCompareIC(a, b) == 0;
}

// Decimal rounding as RoundTo(x, digit) does it: for digit -2 the value is
// rounded to hundredths, halves to the even neighbour. A result of zero is
// always +0, never -0 (which printf would show as "-0.000"), so a small
// negative value gives 0.
inline double RoundTo(double valor, int digito) {
   const double fator = std::pow(10.0, digito);
   const double r = std::nearbyint(valor / fator) * fator;
   return r == 0.0 ? 0.0 : r;
}

inline std::string Trim(std::string_view s) {
   size_t i = 0, j = s.size();
   while (i < j && static_cast<unsigned char>(s[i]) <= ' ')
      ++i;
   while (j > i && static_cast<unsigned char>(s[j - 1]) <= ' ')
      --j;
   return std::string(s.substr(i, j - i));
}

inline bool FileExists(const std::string& path) {
   std::error_code ec;
   return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

inline bool DirectoryExists(const std::string& path) {
   std::error_code ec;
   return !path.empty() && std::filesystem::is_directory(path, ec);
}

inline bool ForceDirectories(const std::string& path) {
   std::error_code ec;
   std::filesystem::create_directories(path, ec);
   return DirectoryExists(path);
}

// Folder part of a path, without the trailing separator ("/a/b/c" -> "/a/b").
inline std::string ExtractFileDir(const std::string& path) {
   const size_t p = path.find_last_of('/');
   if (p == std::string::npos)
      return "";
   if (p == 0)
      return "/";
   return path.substr(0, p);
}

// Folder part of a path with its trailing separator ("/a/b/c" -> "/a/b/").
inline std::string ExtractFilePath(const std::string& path) {
   const size_t p = path.find_last_of('/');
   return p == std::string::npos ? "" : path.substr(0, p + 1);
}

inline std::string ExtractFileName(const std::string& path) {
   const size_t p = path.find_last_of('/');
   return p == std::string::npos ? path : path.substr(p + 1);
}

inline std::string GetCurrentDir() {
   std::error_code ec;
   return std::filesystem::current_path(ec).string();
}

// Splits a text into lines; CR LF, LF and CR all end a line, so files
// written on Windows read like those written here. A last line without an
// end is kept; an empty text gives no line.
inline std::vector<std::string> SeparaLinhas(std::string_view texto) {
   std::vector<std::string> linhas;
   size_t inicio = 0;
   for (size_t i = 0; i < texto.size(); ++i) {
      if (texto[i] == '\n' || texto[i] == '\r') {
         linhas.emplace_back(texto.substr(inicio, i - inicio));
         if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')
            ++i;
         inicio = i + 1;
      }
   }
   if (inicio < texto.size())
      linhas.emplace_back(texto.substr(inicio));
   return linhas;
}

// Reads a whole file; only a regular file is read, and never with a wait (a
// FIFO, a device or a folder answers false at once; LeArquivoRegular says why).
inline bool LeArquivoInteiro(const std::string& path, std::string& conteudo) {
   TFalhaLeitura falha;
   return LeArquivoRegular(path, conteudo, falha);
}

inline bool LeLinhasTexto(const std::string& path, std::vector<std::string>& linhas) {
   std::string conteudo;
   if (!LeArquivoInteiro(path, conteudo))
      return false;
   linhas = SeparaLinhas(conteudo);
   return true;
}
