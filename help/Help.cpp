// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exported factories of the help library.

#include "Help.h"

#include <exception>

#include "TAjuda.h"
#include "TFormAutores.h"
#include "TFormLivro.h"
#include "TFormManual.h"
#include "TFormPrograma.h"

namespace {

// A window that fails while it is built has been destroyed by the time the
// error arrives here; the help command then does nothing.
template <class TJanela>
TForm* NovaJanela(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   try {
      return new TJanela(owner, apl, menu);
   } catch (const std::exception&) {
      return nullptr;
   }
}

}  // namespace

TObject* DLL_NewObjAjuda() {
   return new TAjuda();
}

TForm* DLL_NewFormAutores(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   return NovaJanela<TFormAutores>(owner, apl, menu);
}

TForm* DLL_NewFormLivro(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   return NovaJanela<TFormLivro>(owner, apl, menu);
}

TForm* DLL_NewFormManual(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   return NovaJanela<TFormManual>(owner, apl, menu);
}

TForm* DLL_NewFormPrograma(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   return NovaJanela<TFormPrograma>(owner, apl, menu);
}
