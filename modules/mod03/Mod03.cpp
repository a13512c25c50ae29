// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mod03.h"

#include <exception>

#include "TFormMod03.h"

TForm* DLL_NewFormMod03(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   // The main window keeps whatever comes back, null included: a module that
   // cannot be built is left out of the menu instead of ending the program.
   try {
      return new TFormMod03(owner, apl, menu);
   } catch (const std::exception&) {
      return nullptr;
   }
}
