// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VTBcd.h"

class TBcd : public VTBcd {
   QV_CLASSE(TBcd, VTBcd)

public:
   TBcd() = default;
   ~TBcd() noexcept(false) override {}

   // Needs size above 2n: 2047 bytes give 4094 digits plus the zero byte, which fit in 4096.
   bool BinToHexa(const char* bytes, int n, char* texto, int size) override;
   // Never refuses a character: any byte maps to some nibble value.
   bool HexaToBin(const char* texto, int n, char* bytes, int size) override;
};
