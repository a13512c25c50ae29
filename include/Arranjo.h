// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factory of the arrangement-list library.

#include "VTArranjos.h"
#include "qv_arranjo_export.h"

// A new, empty arrangement list; the caller owns it.
QV_ARRANJO_EXPORT VTArranjos* DLL_NewObjArranjos();
