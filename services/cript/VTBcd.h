// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hexadecimal codec of the scrambler: bytes to capital hexadecimal digits
// and back.

#include "Classes.h"
#include "qv_cript_export.h"

class VTBcd : public TObject {
   QV_CLASSE(VTBcd, TObject)

public:
   ~VTBcd() noexcept(false) override {}

   // Two digits per byte, high nibble first, then a zero byte; false, writing
   // nothing, when the text and its zero byte do not fit in size bytes.
   virtual bool BinToHexa(const char* bytes, int n, char* texto, int size) = 0;
   // One byte per pair of digits, then a zero byte; false, writing nothing,
   // when they do not fit in size bytes. For an odd n the last pair takes the
   // character that follows the n digits, which must therefore be readable.
   virtual bool HexaToBin(const char* texto, int n, char* bytes, int size) = 0;
};

QV_CRIPT_EXPORT VTBcd* NewObjBcd();
