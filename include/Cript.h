// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factory of the scrambler library.

#include "VTCript.h"
#include "qv_cript_export.h"

class VTApl;

// A new scrambler holding the built-in key, or null when it cannot be made.
// The registry is not used.
QV_CRIPT_EXPORT VTCript* DLL_NewObjCript(VTApl* apl);
