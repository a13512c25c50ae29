// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help's temporary pages of one process: the folder they are restored
// into under "Tmp", and the web archives that open viewers still wait to see
// loaded. The program keeps one, in the help's entry in its registry
// (TAjuda); a test keeps its own.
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
//
// GUI thread only, like the viewers that use it. A child made by fork starts
// with none of the parent's folders, and a name of its own.

#include <sys/types.h>

#include <functional>
#include <map>
#include <set>
#include <string>

class TArquivosTmp {
public:
   TArquivosTmp();
   // Removes this object's folders and their locks (EncerraInstancias).
   ~TArquivosTmp();
   TArquivosTmp(const TArquivosTmp&) = delete;
   TArquivosTmp& operator=(const TArquivosTmp&) = delete;

   // A viewer sent its browser to the file.
   void Reserva(const std::string& path);
   // The viewer no longer waits for the file; true when no viewer does, so
   // that the file may go.
   bool Libera(const std::string& path);
   // Some open viewer waits for the file.
   bool Reservado(const std::string& path) const;

   // The name of this object's folder under any "Tmp" ("Quelvar-<pid>-<16
   // hexadecimal digits>"), the same all through its life.
   std::string NomeInstancia();
   // This object's folder of pages under pastaTmp, made (pastaTmp one level
   // too) and locked on the first call for that folder, which first sweeps
   // the folders of processes no longer running. "" when it cannot be made.
   std::string PastaInstancia(const std::string& pastaTmp);
   // Removes the folders (and locks) of the processes that no longer run;
   // a running process's folder, this one's included, is never touched. A
   // "Tmp" that is itself a link is left alone, and nothing is followed
   // through a link.
   void RemoveInstanciasEncerradas(const std::string& pastaTmp);
   // Removes this object's folders and their locks (the viewers' pages have
   // gone with the viewers).
   void EncerraInstancias();

   // Removes from the folder the restored pages an earlier version left
   // directly in it: the regular files whose names daAjuda recognises. Only
   // the first call for a folder removes anything. A link is neither
   // followed nor removed, and a folder that is itself a link is left alone.
   void RemoveAntigos(const std::string& pasta,
                      const std::function<bool(const std::string& nome)>& daAjuda);

private:
   // A folder of this process under one "Tmp", and the lock that holds it.
   struct TInstancia {
      std::string pasta;
      std::string trava;
      int fd = -1;
   };
   static void Encerra(TInstancia& instancia);
   // The folders by their "Tmp", once those a fork inherited are let go.
   std::map<std::string, TInstancia>& DoProcesso();
   bool CriaInstancia(const std::string& tmp, TInstancia& instancia);

   pid_t pid = 0;
   std::string nomeInstancia;
   std::map<std::string, TInstancia> porTmp;
   // How many open viewers wait for each page.
   std::map<std::string, int> tabela;
   std::set<std::string> pastasLimpas;
};
