// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the browser library on first use and makes browsers from it.

#include <memory>
#include <string>

#include "VTNavegador.h"

class QWidget;

namespace TCargaNavegador {
// A new browser inside pai, or null when the browser library cannot be loaded
// (the viewer then lists its documents and shows none).
std::unique_ptr<VTNavegador> Novo(QWidget* pai);
// Where to look first for the library (tests, whose program sits elsewhere);
// by default beside the help library, then beside the program.
void DefinePasta(const std::string& pasta);
}  // namespace TCargaNavegador
