// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The temporary web archives that open viewers still wait to see loaded,
// and the folder of this process's pages under "Tmp".
//
// Two viewers of one process showing the same document unscramble it into
// the same file, so the first one to see it loaded must not delete it under
// the other. Two processes on one base directory must never touch each
// other's pages: each restores into a folder of its own, "Tmp/<instância>",
// that it holds with a lock ("Tmp/<instância>.trava", locked with flock while
// the process runs). A folder whose lock can be taken belongs to a process
// that is gone (a crash, a kill): its pages are swept. The lock file is made
// under a private name, locked, and only then given its own, so no sweep can
// ever find it unlocked while its process lives.

#include <functional>
#include <string>

class TArquivosTmp {
public:
   // A viewer sent its browser to the file.
   static void Reserva(const std::string& path);
   // The viewer no longer waits for the file; true when no viewer does, so
   // that the file may go.
   static bool Libera(const std::string& path);
   // Some open viewer waits for the file.
   static bool Reservado(const std::string& path);

   // The name of this process's folder under any "Tmp" ("Quelvar-<pid>-<16
   // hexadecimal digits>"), the same all through the run.
   static std::string NomeInstancia();
   // This process's folder of pages under pastaTmp, made (pastaTmp one level
   // too) and locked on the first call for that folder, which first sweeps
   // the folders of processes no longer running. "" when it cannot be made.
   static std::string PastaInstancia(const std::string& pastaTmp);
   // Removes the folders (and locks) of the processes that no longer run;
   // a running process's folder, this one's included, is never touched. A
   // "Tmp" that is itself a link is left alone, and nothing is followed
   // through a link.
   static void RemoveInstanciasEncerradas(const std::string& pastaTmp);
   // Removes this process's folders and their locks (the viewers' pages have
   // gone with the viewers). Also run when the program ends.
   static void EncerraInstancias();

   // Removes from the folder the restored pages an earlier version left
   // directly in it: the regular files whose names daAjuda recognises. Only
   // the first call for a folder in a run removes anything. A link is
   // neither followed nor removed, and a folder that is itself a link is
   // left alone.
   static void RemoveAntigos(const std::string& pasta,
                             const std::function<bool(const std::string& nome)>& daAjuda);
};
