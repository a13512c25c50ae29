// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A network section as the network window's edits hold it: R and X of row
// i, column j at 2 * (3 * i + j) and the next index (ohm/km), and the length
// (km). The network (TRedeTrifasica) reads and writes them.

#include <array>
#include <string>

struct TTextosTrecho {
   static constexpr int NumTextos = 18;

   std::array<std::string, NumTextos> rx;
   std::string comprimento;
};
