// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network's typed values as the network window's edits hold them: the
// generator's voltage and the load's impedances. The window only moves these texts to and from its
// edits; the network (TRedeTrifasica) reads and writes them.

#include <array>
#include <string>

struct TTextosRede {
   std::string vanMod, vanFas;
   // R and X of zA, zB, zC (the delta's zAB, zBC, zCA) and zN.
   std::array<std::array<std::string, 2>, 4> carga;
};
