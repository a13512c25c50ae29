// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factory of the arrangement-database library.

#include "VTApl.h"
#include "VTBDado.h"
#include "qv_bdado_export.h"

// A database object over the registry's info set and arrangement list; the
// caller frees it after its one call (or after the save over another
// program's version that follows the save that found it).
QV_BDADO_EXPORT VTBDado* DLL_NewObjBDado(VTApl* apl);
