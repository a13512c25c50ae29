// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The info-set library's factory, the one name it exports.

#include "Geral.h"

#include "TInfoset.h"

VTInfoset* DLL_NewObjInfoset() {
   return NewObjInfoset();
}
