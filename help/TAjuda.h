// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help's state for one run, kept in the program's registry: the
// temporary pages of this process (TArquivosTmp) and the loader of the
// browser library. The program adds one to its registry when it starts
// (DLL_NewObjAjuda); every viewer finds it there, through the registry it is
// given. The registry owns it: when the registry goes, this process's folder
// under "Tmp" and its lock go with it.
//
// The viewers hold the pages only weakly: a viewer that outlives the
// registry (the main window frees its registry before its child windows)
// finds them gone, with the folder they were in, and has nothing left to
// remove.

#include <memory>
#include <string>

#include "Classes.h"
#include "TArquivosTmp.h"
#include "TCargaNavegador.h"

class TAjuda : public TObject {
   QV_CLASSE(TAjuda, TObject)

public:
   // pastaNavegador: where to look first for the browser library.
   explicit TAjuda(std::string pastaNavegador = {});
   ~TAjuda() noexcept(false) override;

   const std::shared_ptr<TArquivosTmp>& Paginas() const { return paginas; }
   TCargaNavegador& Navegador() { return carga; }

private:
   // The one owner of the pages; viewers keep weak references.
   std::shared_ptr<TArquivosTmp> paginas;
   TCargaNavegador carga;
};
