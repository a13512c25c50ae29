// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factory of the info-set library.

#include "VTInfoset.h"
#include "qv_geral_export.h"

// A new info set; its base directory is fixed while it is constructed.
QV_GERAL_EXPORT VTInfoset* DLL_NewObjInfoset();
