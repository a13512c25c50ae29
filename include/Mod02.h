// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factory of module 2 (symmetrical components).

#include "Forms.h"
#include "VTApl.h"
#include "qv_mod02_export.h"

// The module's window, never shown: it moves its menu into menu (not null).
QV_MOD02_EXPORT TForm* DLL_NewFormMod02(TComponent* owner, VTApl* apl, TMainMenu* menu);
