// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCargaNavegador.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <utility>

namespace {

// The folder of the file that holds this code: the help library, or a test
// program built with it.
QString PastaDesteCodigo() {
   Dl_info info{};
   if (dladdr(reinterpret_cast<void*>(&PastaDesteCodigo), &info) == 0 || !info.dli_fname)
      return {};
   return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

}  // namespace

TCargaNavegador::TCargaNavegador(std::string pasta_) : pasta(std::move(pasta_)) {}

// A QLibrary that goes leaves its library loaded: browsers still made from it
// keep working.
TCargaNavegador::~TCargaNavegador() = default;

NovoNavegadorFn TCargaNavegador::Funcao() {
   // Looked for once: a library that is missing stays missing for this run.
   if (procurada)
      return funcao;
   procurada = true;
   QStringList pastas;
   if (!pasta.empty())
      pastas << QString::fromStdString(pasta);
   pastas << PastaDesteCodigo() << QCoreApplication::applicationDirPath();
   biblioteca = std::make_unique<QLibrary>();
   for (const QString& p : pastas) {
      if (p.isEmpty())
         continue;
      biblioteca->setFileName(p + "/libQV_HelpWeb.so");
      if (!biblioteca->load())
         continue;
      if ((funcao = reinterpret_cast<NovoNavegadorFn>(biblioteca->resolve(kFuncaoNovoNavegador))))
         return funcao;
      biblioteca->unload();
   }
   return nullptr;
}

std::unique_ptr<VTNavegador> TCargaNavegador::Novo(QWidget* pai) {
   NovoNavegadorFn f = Funcao();
   return std::unique_ptr<VTNavegador>(f ? f(pai) : nullptr);
}
