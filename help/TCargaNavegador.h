// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the browser library on first use and makes browsers from it. The
// library stays loaded for the rest of the run, also after this object has
// gone: browsers made from it may live until the program ends.

#include <memory>
#include <string>

#include "VTNavegador.h"

class QLibrary;
class QWidget;

class TCargaNavegador {
public:
   // pasta: where to look first for the library (tests, whose program sits
   // elsewhere); then beside the help library, then beside the program.
   explicit TCargaNavegador(std::string pasta = {});
   ~TCargaNavegador();
   TCargaNavegador(const TCargaNavegador&) = delete;
   TCargaNavegador& operator=(const TCargaNavegador&) = delete;

   // A new browser inside pai, or null when the browser library cannot be
   // loaded (the viewer then lists its documents and shows none).
   std::unique_ptr<VTNavegador> Novo(QWidget* pai);

private:
   NovoNavegadorFn Funcao();

   const std::string pasta;
   bool procurada = false;
   NovoNavegadorFn funcao = nullptr;
   std::unique_ptr<QLibrary> biblioteca;
};
