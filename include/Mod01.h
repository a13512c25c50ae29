// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factory of module 1 (balanced three-phase circuits).

#include "Forms.h"
#include "VTApl.h"
#include "qv_mod01_export.h"

// The module's window, never shown: it moves its menu into menu (not null).
QV_MOD01_EXPORT TForm* DLL_NewFormMod01(TComponent* owner, VTApl* apl, TMainMenu* menu);
