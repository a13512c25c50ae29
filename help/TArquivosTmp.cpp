// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TArquivosTmp.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <regex>
#include <vector>

#include "ArquivoSeguro.h"
#include "LeituraArquivo.h"
#include "Rtl.h"

namespace {

const char* const kTrava = ".trava";  // the lock of a running process's folder
const char* const kNova = ".nova";    // the same lock, before it is locked and named
constexpr int kTentativas = 4;

// Removes the regular files and links directly inside the folder, then the
// folder; nothing is followed through a link.
void RemovePasta(int pai, const std::string& nome) {
   const int fd = ::openat(pai, nome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
   if (fd < 0)
      return;
   std::vector<std::string> nomes;
   NomesNaPasta(fd, nomes);
   for (const std::string& n : nomes) {
      struct stat st {};
      if (::fstatat(fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
         ::unlinkat(fd, n.c_str(), 0);
   }
   ::close(fd);
   ::unlinkat(pai, nome.c_str(), AT_REMOVEDIR);
}

bool EhInstancia(const std::string& nome) {
   static const std::regex padrao("Quelvar-[0-9]+-[0-9a-f]{16}");
   return std::regex_match(nome, padrao);
}

bool Termina(const std::string& nome, const std::string& fim) {
   return nome.size() > fim.size() && nome.compare(nome.size() - fim.size(), fim.size(), fim) == 0;
}

bool MesmoArquivo(const struct stat& a, const struct stat& b) {
   return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the lock of the entry when no running process holds it; answers
// the descriptor that holds it, or -1. The entry must still be the file that
// was locked, so that a lock made again under that name is never taken. On a
// file system without flock, the owner goes on unlocked (semTrava) and a
// sweep takes nothing.
int TomaTrava(int pasta, const std::string& nome, bool semTrava = false) {
   const int fd =
       ::openat(pasta, nome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
   if (fd < 0)
      return -1;
   struct stat aberto {};
   struct stat entrada {};
   const bool travou = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
   const bool semSuporte = !travou && errno != EWOULDBLOCK && errno != EINTR;
   if (::fstat(fd, &aberto) != 0 || !S_ISREG(aberto.st_mode) ||
       !(travou || (semTrava && semSuporte)) ||
       ::fstatat(pasta, nome.c_str(), &entrada, AT_SYMLINK_NOFOLLOW) != 0 ||
       !MesmoArquivo(aberto, entrada)) {
      ::close(fd);
      return -1;
   }
   return fd;
}

std::string Aleatorio() {
   std::random_device rd;
   const unsigned long long v = (static_cast<unsigned long long>(rd()) << 32) ^ rd();
   char texto[24];
   std::snprintf(texto, sizeof texto, "%016llx", v);
   return texto;
}

}  // namespace

TArquivosTmp::TArquivosTmp() {
   DoProcesso();
}

TArquivosTmp::~TArquivosTmp() {
   // In a child made by fork, whatever it inherited stays the parent's.
   if (pid == ::getpid())
      EncerraInstancias();
}

std::map<std::string, TArquivosTmp::TInstancia>& TArquivosTmp::DoProcesso() {
   if (pid != ::getpid()) {
      // Inherited through fork: the parent's folders and locks stay its own.
      for (auto& [tmp, i] : porTmp)
         if (i.fd >= 0)
            ::close(i.fd);
      porTmp.clear();
      pid = ::getpid();
      nomeInstancia = "Quelvar-" + std::to_string(pid) + "-" + Aleatorio();
   }
   return porTmp;
}

void TArquivosTmp::Encerra(TInstancia& i) {
   const std::string tmp = ExtractFileDir(i.pasta);
   const int pai = ::open(tmp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
   if (pai >= 0) {
      // The folder goes before its lock: a folder without a lock is one that
      // nobody holds any more.
      RemovePasta(pai, ExtractFileName(i.pasta));
      ::unlinkat(pai, ExtractFileName(i.trava).c_str(), 0);
      ::close(pai);
   }
   if (i.fd >= 0)
      ::close(i.fd);
   i.fd = -1;
}

// Makes the lock and the folder of this object under tmp.
bool TArquivosTmp::CriaInstancia(const std::string& tmp, TInstancia& instancia) {
   const std::string nome = NomeInstancia();
   for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
      const std::string nova = tmp + "/" + nome + kNova;
      const std::string trava = tmp + "/" + nome + kTrava;
      if (!GravaArquivoSeguro(nova, "pid " + std::to_string(::getpid()) + "\n"))
         return false;
      const int pasta = ::open(tmp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (pasta < 0)
         return false;
      // A sweep may take and remove the lock before it is held: then anew.
      const int fd = TomaTrava(pasta, nome + kNova, true);
      if (fd < 0) {
         ::close(pasta);
         continue;
      }
      const bool nomeada =
          ::renameat(pasta, (nome + kNova).c_str(), pasta, (nome + kTrava).c_str()) == 0;
      const bool feita = nomeada &&
                         (::mkdirat(pasta, nome.c_str(), 0700) == 0 || errno == EEXIST) &&
                         DirectoryExists(tmp + "/" + nome);
      if (!feita) {
         ::unlinkat(pasta, (nome + (nomeada ? kTrava : kNova)).c_str(), 0);
         ::close(fd);
         ::close(pasta);
         if (nomeada)
            return false;
         continue;
      }
      ::close(pasta);
      instancia = {tmp + "/" + nome, trava, fd};
      return true;
   }
   return false;
}

void TArquivosTmp::Reserva(const std::string& path) {
   ++tabela[path];
}

bool TArquivosTmp::Libera(const std::string& path) {
   const auto it = tabela.find(path);
   if (it == tabela.end())
      return true;
   if (--it->second > 0)
      return false;
   tabela.erase(it);
   return true;
}

bool TArquivosTmp::Reservado(const std::string& path) const {
   return tabela.count(path) > 0;
}

std::string TArquivosTmp::NomeInstancia() {
   DoProcesso();
   return nomeInstancia;
}

std::string TArquivosTmp::PastaInstancia(const std::string& pastaTmp) {
   DoProcesso();
   const auto it = porTmp.find(pastaTmp);
   if (it != porTmp.end()) {
      if (DirectoryExists(it->second.pasta))
         return it->second.pasta;
      // Taken from under the running process (the base directory emptied
      // by hand): made again.
      Encerra(it->second);
      porTmp.erase(it);
   }
   if (!DirectoryExists(pastaTmp)) {
      ::mkdir(pastaTmp.c_str(), 0777);
      if (!DirectoryExists(pastaTmp))
         return {};
   }
   RemoveInstanciasEncerradas(pastaTmp);
   TInstancia instancia;
   if (!CriaInstancia(pastaTmp, instancia))
      return {};
   porTmp[pastaTmp] = instancia;
   return instancia.pasta;
}

// Works on the folder's descriptor, so that neither the folder nor an entry
// can be swapped for a link between the check and the removal.
void TArquivosTmp::RemoveInstanciasEncerradas(const std::string& pastaTmp) {
   const int fd = ::open(pastaTmp.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
   if (fd < 0)
      return;
   std::vector<std::string> nomes;
   if (!NomesNaPasta(fd, nomes)) {
      ::close(fd);
      return;
   }
   const std::string minha = NomeInstancia();
   for (const std::string& nome : nomes) {
      for (const char* fim : {kTrava, kNova}) {
         if (!Termina(nome, fim))
            continue;
         const std::string instancia = nome.substr(0, nome.size() - std::string(fim).size());
         if (!EhInstancia(instancia) || instancia == minha)
            continue;
         const int trava = TomaTrava(fd, nome);
         if (trava < 0)
            continue;  // its process runs
         RemovePasta(fd, instancia);
         ::unlinkat(fd, nome.c_str(), 0);
         ::close(trava);
      }
      // A folder without its lock: the lock goes last, so its process is gone.
      struct stat st {};
      if (EhInstancia(nome) && nome != minha &&
          ::fstatat(fd, (nome + kTrava).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 &&
          errno == ENOENT && ::fstatat(fd, (nome + kNova).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 &&
          errno == ENOENT)
         RemovePasta(fd, nome);
   }
   ::close(fd);
}

void TArquivosTmp::EncerraInstancias() {
   for (auto& [tmp, i] : DoProcesso())
      Encerra(i);
   porTmp.clear();
}

void TArquivosTmp::RemoveAntigos(const std::string& pasta,
                                 const std::function<bool(const std::string&)>& daAjuda) {
   if (!pastasLimpas.insert(pasta).second)
      return;
   const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
   if (fd < 0)
      return;
   std::vector<std::string> nomes;
   NomesNaPasta(fd, nomes);
   for (const std::string& nome : nomes) {
      struct stat st {};
      if (daAjuda(nome) && ::fstatat(fd, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(st.st_mode))
         ::unlinkat(fd, nome.c_str(), 0);
   }
   ::close(fd);
}
