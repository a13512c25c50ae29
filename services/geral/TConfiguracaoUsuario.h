// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings: the file "Quelvar.conf" of the user's settings folder
// ($XDG_CONFIG_HOME/Quelvar), in the INI format of QSettings, grouped by
// subject ("[PastasRecentes]" for the folders the file dialogs reopen in).
// QSettings reads it. QSettings would write it too through a save of its
// own, not the program's one, and would write back every key as it read
// it (a byte that is no UTF-8 text as U+FFFD): the program writes the bytes
// itself, through the one safe save, so that a save that fails or a second
// instance that writes at the same moment never leaves half a file. A write
// reads the file again under the settings folder's lock and changes only
// the lines of its own key (or adds one), every other byte as it was, so
// two instances that each remember a folder keep both, and another
// program's settings, comments and line ends stay.

#include <string>

class TConfiguracaoUsuario {
public:
   static inline const std::string NomeArquivo = "Quelvar.conf";

   // pasta: the user's settings folder; "" keeps nothing and reads nothing.
   explicit TConfiguracaoUsuario(std::string pasta);

   // The text kept under grupo and chave; "" when there is none, or when
   // the file is none the program could read (not a regular file, larger
   // than any the program writes).
   std::string Le(const std::string& grupo, const std::string& chave) const;

   // Keeps valor under grupo and chave, every other byte of the file as it
   // was. The folder is made when missing (for this user only). False, with
   // the reason in motivo, when it could not be written, when the file is
   // none the program could read (it is then left as it is), or when the
   // names or the text hold what the file cannot keep (a line end, a name of
   // other characters than Chave gives).
   bool Grava(const std::string& grupo, const std::string& chave, const std::string& valor,
              std::string& motivo) const;

   // A name QSettings keeps as it is, made from any text: letters, digits,
   // "_", "-" and "." stay, "/" becomes ".", anything else "_"
   // ("/Estudos/TrifasicosEquil/YVV" gives "Estudos.TrifasicosEquil.YVV").
   static std::string Chave(const std::string& texto);

   std::string Arquivo() const { return pasta_ + "/" + NomeArquivo; }

private:
   bool Legivel() const;
   std::string pasta_;
};
