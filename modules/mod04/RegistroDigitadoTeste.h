// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one typed case, byte for byte, which the case's tests and
// the window's save test both expect: the origin sequence rectangular,
// Clarke to phase, the texts "1.5" and "-2" in the first pair, "0.25" as the
// second pair's imaginary part, "abc" (no number, so 0) as the third's real
// part, and in the matrix, switched off, "1" and "2" in row A column A,
// "-3.5" as the real part of row B column C and "10" as the imaginary part
// of row C column C.

#include <string>

namespace mod04_teste {
inline const std::string kRegistroDigitadoHex =
    "0400000001000000010020200100000000000000010000000100000002000000"
    "0000000020202020000000000000f83f00000000000000c00000000000000000"
    "000000000000d03f00000000000000000000000000000000000000000000f03f"
    "0000000000000040000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000cc000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "0000000000002440";
}  // namespace mod04_teste
