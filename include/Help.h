// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factories of the help library: the viewers of the book, its authors, the
// user manual and the program. Each call makes a new window, not yet shown,
// owned by the given window; it frees itself when it is closed. Null when
// building it failed. The main menu is not used.

#include "Forms.h"
#include "qv_help_export.h"

class TObject;
class VTApl;

// The help's state for the run (this process's folder of restored pages under
// "Tmp", the browser library once loaded), for the program's registry: the
// program adds one when it starts, the registry owns it, and every viewer
// finds it there. A registry without it gets no viewer (the factories below
// answer null).
QV_HELP_EXPORT TObject* DLL_NewObjAjuda();

QV_HELP_EXPORT TForm* DLL_NewFormAutores(TComponent* owner, VTApl* apl, TMainMenu* menu);
QV_HELP_EXPORT TForm* DLL_NewFormLivro(TComponent* owner, VTApl* apl, TMainMenu* menu);
QV_HELP_EXPORT TForm* DLL_NewFormManual(TComponent* owner, VTApl* apl, TMainMenu* menu);
QV_HELP_EXPORT TForm* DLL_NewFormPrograma(TComponent* owner, VTApl* apl, TMainMenu* menu);
