// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factory of module 3 (per-unit values and transformers).

#include "Forms.h"
#include "VTApl.h"
#include "qv_mod03_export.h"

// The module's window, never shown: it moves its menu into menu (not null).
// Answers null when building the window fails.
QV_MOD03_EXPORT TForm* DLL_NewFormMod03(TComponent* owner, VTApl* apl, TMainMenu* menu);
