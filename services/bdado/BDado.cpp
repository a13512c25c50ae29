// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The database library's factory, for the windows: the database's messages
// reach the student as they arise, in the program's message box.

#include "BDado.h"

#include "Funcao.h"
#include "TBDado.h"

VTBDado* DLL_NewObjBDado(VTApl* apl) {
   return NewObjBDado(apl, [](const std::string& texto) { Aviso(texto); });
}
