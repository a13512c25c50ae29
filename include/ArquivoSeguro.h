#pragma once
// The one safe save: every file the program writes (study cases, info-set
// files, the arrangement database) goes through GravaArquivoSeguro, reached
// through Rtl.h. Header-only and free of Qt like the rest of the runtime, so
// the build tools use it too; each library holds its own hidden copy.
//
// What a save promises:
// - the bytes go to a temporary file ".<name>.<random>.qvtmp" in the target's
//   folder, created exclusively, never through a link and never under a name
//   that is already there; the save holds a lock on it while it owns it;
// - every byte is written and flushed to the disk before the temporary file
//   is renamed over the target; the folder is flushed after the rename;
// - the target keeps its permission bits; a new file gets 0666 less the
//   umask, read without changing it (the process's threads share it);
// - a symbolic link is written through: the link stays, the file it names
//   changes;
// - a target that is no regular file, or that the user may not write, is
//   refused, as opening it for writing would be;
// - on any failure the temporary file goes and the old target is as it was;
// - stale temporary files of the same target that no save owns (left by a
//   save that was killed) are removed by the next save of that target.
// A failed write (a full disk, EFBIG past a file-size limit) is a false
// answer; the program ignores SIGXFSZ so that the limit reaches it as EFBIG.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace gravacao_detalhe {

inline constexpr std::string_view kSufixo = ".qvtmp";
inline constexpr size_t kDigitos = 16;   // hexadecimal digits of the random part
inline constexpr size_t kMaxNome = 255;  // a folder entry's longest name
inline constexpr int kMaxLinks = 40;     // the kernel's own limit on a chain of links
inline constexpr int kTentativas = 8;    // fresh names tried when one is taken

// A descriptor closed on every way out of the save.
class TDescritor {
public:
   explicit TDescritor(int fd = -1) : fd_(fd) {}
   ~TDescritor() { Fecha(); }
   TDescritor(const TDescritor&) = delete;
   TDescritor& operator=(const TDescritor&) = delete;

   int Get() const { return fd_; }
   // Hands the descriptor over to the caller, who closes it.
   int Solta() {
      const int fd = fd_;
      fd_ = -1;
      return fd;
   }
   // Linux frees the descriptor even when close reports an error, so it is
   // never closed twice; the error still fails the save.
   bool Fecha() {
      if (fd_ < 0)
         return true;
      const int r = ::close(fd_);
      fd_ = -1;
      return r == 0;
   }

private:
   int fd_;
};

// The umask as the kernel shows it; calling umask() to read it would change
// it for a moment under the feet of every other thread.
inline mode_t MascaraAtual() {
   constexpr mode_t padrao = 022;
   std::ifstream in("/proc/self/status");
   std::string linha;
   while (std::getline(in, linha)) {
      if (linha.rfind("Umask:", 0) != 0)
         continue;
      mode_t mascara = 0;
      size_t digitos = 0;
      for (size_t i = 6; i < linha.size(); ++i) {
         const char c = linha[i];
         if (c == ' ' || c == '\t') {
            if (digitos > 0)
               break;
            continue;
         }
         if (c < '0' || c > '7' || ++digitos > 4)
            return padrao;
         mascara = static_cast<mode_t>(mascara * 8 + static_cast<mode_t>(c - '0'));
      }
      return digitos > 0 ? (mascara & 0777) : padrao;
   }
   return padrao;
}

// The file a save replaces: the target itself or, when it is a symbolic
// link, the file at the end of the chain of links (which may not exist yet).
inline bool ResolveAlvo(const std::filesystem::path& alvo, std::filesystem::path& destino) {
   namespace fs = std::filesystem;
   fs::path p = alvo;
   for (int saltos = 0; saltos <= kMaxLinks; ++saltos) {
      struct stat st {};
      if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
         if (saltos > 0) {
            std::error_code ec;
            p = fs::weakly_canonical(p, ec);
            if (ec)
               return false;
         }
         destino = p;
         return true;
      }
      std::error_code ec;
      const fs::path nomeado = fs::read_symlink(p, ec);
      if (ec || nomeado.empty())
         return false;
      p = nomeado.is_absolute() ? nomeado : p.parent_path() / nomeado;
   }
   return false;  // a loop of links
}

// ".<name>.": how every temporary file of one target begins. A long name is
// cut so that the temporary name still fits in a folder entry.
inline std::string PrefixoTemporario(const std::string& nome) {
   const size_t cabe = kMaxNome - 2 - kDigitos - kSufixo.size();
   return "." + nome.substr(0, nome.size() < cabe ? nome.size() : cabe) + ".";
}

inline bool EhTemporarioDe(std::string_view entrada, const std::string& prefixo) {
   if (entrada.size() != prefixo.size() + kDigitos + kSufixo.size() ||
       !entrada.starts_with(prefixo) || !entrada.ends_with(kSufixo))
      return false;
   for (char c : entrada.substr(prefixo.size(), kDigitos)) {
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
         return false;
   }
   return true;
}

inline std::string ParteAleatoria() {
   uint64_t v = 0;
   if (::getrandom(&v, sizeof v, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof v)) {
      // No entropy yet: clock, process and a counter still give names that
      // differ, and the exclusive creation catches any that does not.
      static std::atomic<uint64_t> contador{0};
      timespec ts{};
      ::clock_gettime(CLOCK_REALTIME, &ts);
      v = (static_cast<uint64_t>(ts.tv_sec) << 30) ^ static_cast<uint64_t>(ts.tv_nsec) ^
          (static_cast<uint64_t>(::getpid()) << 40) ^ (++contador * 0x9E3779B97F4A7C15ull);
      v ^= v >> 31;
      v *= 0xBF58476D1CE4E5B9ull;
      v ^= v >> 29;
   }
   char texto[kDigitos + 1];
   std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(v));
   return texto;
}

// Whether the entry may be replaced: it does not exist, or it is a regular
// file that the user may write. A file without any write bit is read-only
// for the administrator too, who access() would let through.
inline bool PodeSubstituir(int pasta, const std::string& nome, bool& existe, mode_t& modo) {
   struct stat st {};
   if (::fstatat(pasta, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      existe = false;
      return errno == ENOENT;
   }
   existe = true;
   modo = st.st_mode & 0777;
   if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0)
      return false;
   return ::faccessat(pasta, nome.c_str(), W_OK, AT_EACCESS) == 0;
}

// Removes the temporary files of the target that no running save owns: a
// save holds a lock on its own from creation to rename, so one whose lock
// can be taken was left by a save that died. Links and folders that merely
// carry such a name are not ours and stay.
inline void LimpaSobras(int pasta, const std::string& prefixo) {
   const int fdLista = ::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
   if (fdLista < 0)
      return;
   DIR* dir = ::fdopendir(fdLista);
   if (!dir) {
      ::close(fdLista);
      return;
   }
   std::vector<std::string> sobras;
   while (const dirent* e = ::readdir(dir)) {
      if (EhTemporarioDe(e->d_name, prefixo))
         sobras.emplace_back(e->d_name);
   }
   ::closedir(dir);
   for (const std::string& nome : sobras) {
      TDescritor fd(
          ::openat(pasta, nome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
      struct stat st {};
      if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
         continue;
      if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
         continue;
      // Only the very file that was checked goes, not one put in its place.
      struct stat agora {};
      if (::fstatat(pasta, nome.c_str(), &agora, AT_SYMLINK_NOFOLLOW) == 0 &&
          agora.st_dev == st.st_dev && agora.st_ino == st.st_ino)
         ::unlinkat(pasta, nome.c_str(), 0);
   }
}

// Creates and locks a temporary file of the target; -1 when none could be.
inline int CriaTemporario(int pasta, const std::string& prefixo, std::string& nomeTmp) {
   for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
      nomeTmp = prefixo + ParteAleatoria() + std::string(kSufixo);
      TDescritor fd(::openat(pasta, nomeTmp.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (fd.Get() < 0) {
         if (errno == EEXIST)
            continue;
         nomeTmp.clear();
         return -1;
      }
      int r;
      while ((r = ::flock(fd.Get(), LOCK_EX)) != 0 && errno == EINTR) {
      }
      if (r != 0) {
         ::unlinkat(pasta, nomeTmp.c_str(), 0);
         nomeTmp.clear();
         return -1;
      }
      // Another save's cleaning may have taken the file between its creation
      // and the lock: then it is no longer under its name, and a fresh one
      // is tried.
      struct stat meu {};
      struct stat nomeado {};
      if (::fstat(fd.Get(), &meu) == 0 && meu.st_nlink > 0 &&
          ::fstatat(pasta, nomeTmp.c_str(), &nomeado, AT_SYMLINK_NOFOLLOW) == 0 &&
          nomeado.st_dev == meu.st_dev && nomeado.st_ino == meu.st_ino)
         return fd.Solta();
   }
   nomeTmp.clear();
   return -1;
}

inline bool EscreveTudo(int fd, std::string_view bytes) {
   const char* p = bytes.data();
   size_t resta = bytes.size();
   while (resta > 0) {
      const size_t bloco = resta < (size_t{1} << 30) ? resta : (size_t{1} << 30);
      const ssize_t n = ::write(fd, p, bloco);
      if (n < 0) {
         if (errno == EINTR)
            continue;
         return false;  // ENOSPC, EFBIG, EIO...
      }
      if (n == 0)
         return false;
      p += n;
      resta -= static_cast<size_t>(n);
   }
   return true;
}

inline bool Sincroniza(int fd) {
   while (::fsync(fd) != 0) {
      if (errno != EINTR)
         return false;
   }
   return true;
}

}  // namespace gravacao_detalhe

inline bool GravaArquivoSeguro(const std::string& path, std::string_view bytes) {
   namespace fs = std::filesystem;
   namespace d = gravacao_detalhe;
   try {
      fs::path destino;
      if (path.empty() || !d::ResolveAlvo(fs::path(path), destino))
         return false;
      const std::string nome = destino.filename().string();
      if (nome.empty() || nome == "." || nome == "..")
         return false;
      const fs::path pastaAlvo = destino.has_parent_path() ? destino.parent_path() : fs::path(".");

      d::TDescritor pasta(::open(pastaAlvo.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (pasta.Get() < 0)
         return false;
      bool existe = false;
      mode_t modo = 0;
      if (!d::PodeSubstituir(pasta.Get(), nome, existe, modo))
         return false;
      if (!existe)
         modo = 0666 & ~d::MascaraAtual();

      const std::string prefixo = d::PrefixoTemporario(nome);
      d::LimpaSobras(pasta.Get(), prefixo);

      std::string nomeTmp;
      d::TDescritor arquivo(d::CriaTemporario(pasta.Get(), prefixo, nomeTmp));
      if (arquivo.Get() < 0)
         return false;
      // A second descriptor on the same open file keeps the lock from the
      // close that reports the write's last errors until the rename is done.
      d::TDescritor trava(::fcntl(arquivo.Get(), F_DUPFD_CLOEXEC, 0));
      bool ok = trava.Get() >= 0;
      // Some file systems (a FAT memory stick) have no permission bits to set;
      // the save goes on there, as writing the file in place would.
      if (ok)
         (void)::fchmod(arquivo.Get(), modo);
      ok = ok && d::EscreveTudo(arquivo.Get(), bytes) && d::Sincroniza(arquivo.Get());
      ok = arquivo.Fecha() && ok;
      // Checked again just before the rename: the target may have become
      // read-only, a folder or a link while the bytes were written.
      bool existeAgora = false;
      mode_t modoAgora = 0;
      ok = ok && d::PodeSubstituir(pasta.Get(), nome, existeAgora, modoAgora) &&
           ::renameat(pasta.Get(), nomeTmp.c_str(), pasta.Get(), nome.c_str()) == 0;
      if (!ok) {
         ::unlinkat(pasta.Get(), nomeTmp.c_str(), 0);
         return false;
      }
      // The new file is in place and visible; a folder that cannot be flushed
      // (some file systems refuse fsync on a folder) does not undo that.
      (void)d::Sincroniza(pasta.Get());
      return true;
   } catch (const std::exception&) {
      return false;
   }
}
