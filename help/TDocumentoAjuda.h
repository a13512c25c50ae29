// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the viewers check of a help document, before it is restored and after:
// the scrambled file must be one the scrambler could have written, and the
// page it restores to must be text. Documents come from a folder the student
// can write, so each check reads a block at a time and stops at the first
// fault: no length of file, nor of line, is ever held in memory.

#include <cstdint>
#include <string>

class TDocumentoAjuda {
public:
   // The largest document a viewer restores. The largest one shipped, the
   // manual's presentation with its picture of the window, is about 1.1 MB;
   // eight MiB leaves room for a manual with several more pictures, while the
   // page it restores to (half as many bytes) stays small in memory. A larger
   // file is refused before a byte of it is read.
   static constexpr std::uintmax_t kTamanhoMaximo = 8u << 20;

   enum class Estado {
      Bom,
      NaoExiste,   // no regular file by that name (gone, a folder, a FIFO...)
      Vazio,       // no bytes
      Grande,      // larger than kTamanhoMaximo (or grown past it while read)
      Danificado,  // unreadable, or not lines of pairs of hexadecimal digits
   };

   // The scrambled document at path, as its lines hold it: pairs of
   // hexadecimal digits, each line ending in a line feed (CR LF read as one)
   // or at the end of the file.
   static Estado Verifica(const std::string& path);

   // Whether a restored page is text: no control character but tab, line
   // feed, form feed and carriage return. A document scrambled with another
   // key, or whose digits were changed, restores to bytes of every value,
   // which the browser would show as a blank page.
   static bool EhTexto(const std::string& path);

private:
   static Estado VerificaAberto(int fd);
};
