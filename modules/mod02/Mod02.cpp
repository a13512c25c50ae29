// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mod02.h"

#include "TFormMod02.h"

TForm* DLL_NewFormMod02(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   return new TFormMod02(owner, apl, menu);
}
