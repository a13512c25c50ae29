// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line, read before the application object exists: "--version"
// and "--help" must answer on a terminal without a display, where Qt would
// abort, and must not open a window.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

struct OpcoesLinha {
   // True when the program starts as usual (no arguments).
   bool iniciar = true;
   // When it does not start: the exit status and the texts for the standard
   // output and the standard error.
   int status = 0;
   std::string saida;
   std::string erro;
};

// The arguments after the program's name.
OpcoesLinha LeOpcoesLinha(const std::vector<std::string_view>& argumentos);

// Writes the texts of options that do not start the program to saida and
// erro, and gives the exit status: opcoes.status, or 1 when saida could not
// take its text whole (a full disk, a closed file), which erro is told, so
// that "Quelvar --version >file" never passes for written when it was not.
int EscreveOpcoes(const OpcoesLinha& opcoes, std::FILE* saida, std::FILE* erro);

// The program's version, from the build's project version.
const char* VersaoQuelvar();
