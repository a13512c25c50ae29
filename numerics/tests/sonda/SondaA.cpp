// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SondaComum.h"

SondaNumerics SondaNumericsA() {
   return MontaSonda();
}
