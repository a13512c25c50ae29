// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file that came from outside: only a regular file is read, and the
// reading never blocks. A FIFO opened for reading would wait for a writer, a
// device may never end and a folder has no bytes, so each of them is refused
// at once with its reason, in Portuguese, before a byte is read.

#include <string>
#include <vector>

#include "qv_rtl_export.h"

// Why a file could not be read.
enum class TCausaFalhaLeitura {
   Nenhuma,            // the file was read
   Inexistente,        // no file (or folder above it) by that name
   Pasta,              // the name is a folder
   NaoEhArquivoComum,  // a FIFO, a socket, a device...
   SemPermissao,       // the user may not read it
   Outra               // anything else: the errno says what
};

struct TFalhaLeitura {
   TCausaFalhaLeitura causa = TCausaFalhaLeitura::Nenhuma;
   int erro = 0;  // errno of the call that failed, where one did
};

// Opens path for reading when it is a regular file (a symbolic link to one
// counts). Never blocks: the open itself is non-blocking, so a FIFO with no
// writer answers at once. Answers the descriptor (close-on-exec), or -1 with
// falha saying why.
QV_RTL_EXPORT int AbreLeituraRegular(const std::string& path, TFalhaLeitura& falha);

// The reason, for the student, to follow a message that a file could not be read.
QV_RTL_EXPORT std::string MotivoFalhaLeitura(const TFalhaLeitura& falha);

// Reads a whole regular file into conteudo; false (conteudo untouched) when
// the file is no regular file or cannot be read to its end.
QV_RTL_EXPORT bool LeArquivoRegular(const std::string& path, std::string& conteudo,
                                    TFalhaLeitura& falha);

// Reads at most tamanho bytes from the start of a regular file into conteudo
// (fewer when the file is shorter); false (conteudo untouched) when the file
// is no regular file or cannot be read. A record of fixed size is read this
// way: a longer file is read only that far.
QV_RTL_EXPORT bool LeInicioArquivoRegular(const std::string& path, size_t tamanho,
                                          std::string& conteudo, TFalhaLeitura& falha);

// The names in the folder open as the descriptor pasta ("." and ".." left
// out), for a caller that then works through the same descriptor (openat,
// unlinkat), so that no name is followed through a link on the way. Removing
// entries while reading a folder may skip some: the names come first. False
// when the folder cannot be read.
QV_RTL_EXPORT bool NomesNaPasta(int pasta, std::vector<std::string>& nomes);
