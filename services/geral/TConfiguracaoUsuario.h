// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings: the file "Quelvar.conf" of the user's settings folder
// ($XDG_CONFIG_HOME/Quelvar), in the INI format of QSettings, grouped by
// subject ("[PastasRecentes]" for the folders the file dialogs reopen in).
// QSettings reads it; the program writes the bytes itself, through the one
// safe save, so that a save that fails or a second instance that writes at
// the same moment never leaves half a file: the last writer wins. A write
// reads the file again under the settings folder's lock and changes only its
// own key, so two instances that each remember a folder keep both.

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

   // Keeps valor under grupo and chave, with every other setting of the
   // file that QSettings read as a text. The folder is made when missing
   // (for this user only). False, with the reason in motivo, when it could
   // not be written, or when the names or the text hold what the file cannot
   // keep (a line end, a name of other characters than Chave gives).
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
