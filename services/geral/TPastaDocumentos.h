// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's documents folder as the desktop names it: the line
// XDG_DOCUMENTS_DIR of the user-dirs file ("user-dirs.dirs" in the config
// folder), which the desktop writes in the user's language
// (XDG_DOCUMENTS_DIR="$HOME/Documentos"). Read here from the home and config
// folders the program was given, so that "$HOME" is the same home the data
// and the settings use, also when the process was started without HOME.

#include <string>

class TPastaDocumentos {
public:
   // The documents folder for this home ("" when it is no absolute path)
   // and config folder ($XDG_CONFIG_HOME; "" or a relative path gives
   // home + "/.config"). The file's last XDG_DOCUMENTS_DIR line that is
   // "$HOME/..." or an absolute path, quoted as the format has it, names it;
   // without one (no file, no such line, or a file that is none the desktop
   // wrote) it is the desktop's default, home + "/Documents". "" when there
   // is no absolute folder to answer.
   static std::string DoDesktop(const std::string& home, const std::string& xdgConfigHome);
};
