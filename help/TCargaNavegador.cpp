// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCargaNavegador.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {

std::string& PastaDefinida() {
   static std::string pasta;
   return pasta;
}

// The folder of the file that holds this code: the help library, or a test
// program built with it.
QString PastaDesteCodigo() {
   Dl_info info{};
   if (dladdr(reinterpret_cast<void*>(&PastaDesteCodigo), &info) == 0 || !info.dli_fname)
      return {};
   return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

NovoNavegadorFn Funcao() {
   // Loaded once and kept for the rest of the run: browsers made from it may
   // live until the program ends.
   static NovoNavegadorFn funcao = []() -> NovoNavegadorFn {
      QStringList pastas;
      if (!PastaDefinida().empty())
         pastas << QString::fromStdString(PastaDefinida());
      pastas << PastaDesteCodigo() << QCoreApplication::applicationDirPath();
      static QLibrary biblioteca;
      for (const QString& pasta : pastas) {
         if (pasta.isEmpty())
            continue;
         biblioteca.setFileName(pasta + "/libQV_HelpWeb.so");
         if (!biblioteca.load())
            continue;
         if (auto f = reinterpret_cast<NovoNavegadorFn>(biblioteca.resolve(kFuncaoNovoNavegador)))
            return f;
         biblioteca.unload();
      }
      return nullptr;
   }();
   return funcao;
}

}  // namespace

namespace TCargaNavegador {

std::unique_ptr<VTNavegador> Novo(QWidget* pai) {
   NovoNavegadorFn f = Funcao();
   return std::unique_ptr<VTNavegador>(f ? f(pai) : nullptr);
}

void DefinePasta(const std::string& pasta) {
   PastaDefinida() = pasta;
}

}  // namespace TCargaNavegador
