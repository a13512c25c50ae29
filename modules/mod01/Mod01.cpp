// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mod01.h"

#include "TFormMod01.h"

TForm* DLL_NewFormMod01(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   return new TFormMod01(owner, apl, menu);
}
