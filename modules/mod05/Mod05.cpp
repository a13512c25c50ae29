// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mod05.h"

#include <exception>

#include "TFormMod05.h"

// Creates the module's form; a std::exception during construction yields nullptr instead of
// propagating.
TForm* DLL_NewFormMod05(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   try {
      return new TFormMod05(owner, apl, menu);
   } catch (const std::exception&) {
      return nullptr;
   }
}
