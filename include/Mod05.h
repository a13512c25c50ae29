// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factory of module 5 (unbalanced three-phase networks).

#include "Forms.h"
#include "VTApl.h"
#include "qv_mod05_export.h"

// The network window, hidden; its item "Trifásicos Deseq.     " is appended
// to menu and shows it without blocking.
QV_MOD05_EXPORT TForm* DLL_NewFormMod05(TComponent* owner, VTApl* apl, TMainMenu* menu);
