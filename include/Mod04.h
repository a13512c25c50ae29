// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factory of module 4, the converter between phase, symmetrical and Clarke
// components.

#include "Forms.h"
#include "VTApl.h"
#include "qv_mod04_export.h"

// The converter window, hidden; its item "Conversão     " is appended to
// menu and shows it without blocking.
QV_MOD04_EXPORT TForm* DLL_NewFormMod04(TComponent* owner, VTApl* apl, TMainMenu* menu);
