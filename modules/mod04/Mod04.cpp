// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mod04.h"

#include "TFormMod04.h"

TForm* DLL_NewFormMod04(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   return new TFormMod04(owner, apl, menu);
}
