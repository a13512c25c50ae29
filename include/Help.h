// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factories of the help library: the viewers of the book, its authors, the
// user manual and the program. Each call makes a new window, not yet shown,
// owned by the given window; it frees itself when it is closed. Null when
// building it failed. The main menu is not used.

#include "Forms.h"
#include "qv_help_export.h"

class VTApl;

QV_HELP_EXPORT TForm* DLL_NewFormAutores(TComponent* owner, VTApl* apl, TMainMenu* menu);
QV_HELP_EXPORT TForm* DLL_NewFormLivro(TComponent* owner, VTApl* apl, TMainMenu* menu);
QV_HELP_EXPORT TForm* DLL_NewFormManual(TComponent* owner, VTApl* apl, TMainMenu* menu);
QV_HELP_EXPORT TForm* DLL_NewFormPrograma(TComponent* owner, VTApl* apl, TMainMenu* menu);
