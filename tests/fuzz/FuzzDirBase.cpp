// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The base-directory file "__Quelvar.dat": any bytes as the file beside a
// program whose parent folder holds no "Dat". What the info set promises:
// the base directory is the trimmed "dir_base" of the file's first record
// when it has one, else the parent of the program's folder; never a text
// with a line end or a field separator in it. (A named tree with data that
// this user may not change gives the user's own folder instead.)

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Funcao.h"
#include "FuzzApoio.h"
#include "TInfoset.h"

namespace {

// The first record of the file as the Parts define it, read without the info
// set: the first line with at least one name and value pair.
bool DirBaseDoModelo(const std::string& bytes, std::string& dir) {
   for (const std::string& linha : SeparaLinhas(bytes)) {
      std::vector<std::string> campos;
      ExtraiCampos(linha, "=;", &campos);
      if (campos.size() < 2)
         continue;
      bool achou = false;
      for (size_t i = 0; i + 1 < campos.size(); i += 2) {
         if (SameTextIC(campos[i], "dir_base")) {
            dir = Trim(campos[i + 1]);
            achou = true;
         }
      }
      return achou;
   }
   return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   static const std::string programa = [] {
      ForceDirectories(fuzz::PastaFuzz::Arquivo("Prog/Bin"));
      // The current folder has no "__Quelvar.dat" of its own.
      ForceDirectories(fuzz::PastaFuzz::Arquivo("cwd"));
      if (::chdir(fuzz::PastaFuzz::Arquivo("cwd").c_str()) != 0)
         __builtin_trap();
      return fuzz::PastaFuzz::Arquivo("Prog/Bin/Quelvar");
   }();
   const std::string bytes = fuzz::Texto(dados, n);
   fuzz::PastaFuzz::Grava("Prog/Bin/__Quelvar.dat", bytes);
   // A user folder of the run's own: a named tree that this user may not
   // write moves the base there, never into the real home.
   TAmbienteBase ambiente;
   ambiente.programa = programa;
   ambiente.xdgDataHome = fuzz::PastaFuzz::Arquivo("dados");
   TInfoset info(ambiente);
   const std::string base = info.GetDirBase();
   std::string esperado;
   if (!DirBaseDoModelo(bytes, esperado))
      esperado = fuzz::PastaFuzz::Arquivo("Prog");
   const bool doUsuario = DirectoryExists(esperado + "/Dat") && !TBaseUsuario::Gravavel(esperado);
   QV_PROMESSA(base == esperado || (doUsuario && base == TBaseUsuario::PastaDoUsuario(ambiente)));
   QV_PROMESSA(base.find_first_of("\r\n;=") == std::string::npos);
   return 0;
}
