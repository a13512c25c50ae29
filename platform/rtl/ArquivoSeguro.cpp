// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArquivoSeguro.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>
#include <vector>

#include "LeituraArquivo.h"

namespace gravacao_detalhe {

// The cause of an errno: acesso is what a refused permission means at the
// step that failed (the file's or the folder's).
TFalhaGravacao FalhaDoErro(int erro, TCausaFalhaGravacao acesso) {
   TCausaFalhaGravacao causa = TCausaFalhaGravacao::Outra;
   switch (erro) {
      case EACCES:
      case EPERM:
         causa = acesso;
         break;
      case ENOSPC:
      case EDQUOT:
         causa = TCausaFalhaGravacao::DiscoCheio;
         break;
      case EFBIG:
         causa = TCausaFalhaGravacao::ArquivoGrande;
         break;
      case EISDIR:
         causa = TCausaFalhaGravacao::NaoEhArquivoComum;
         break;
      case ENOENT:
      case ENOTDIR:
         causa = TCausaFalhaGravacao::PastaInexistente;
         break;
      default:
         break;
   }
   return {causa, erro};
}

namespace {

constexpr std::string_view kSufixo = ".qvtmp";
constexpr size_t kDigitos = 16;   // hexadecimal digits of the random part
constexpr size_t kMaxNome = 255;  // a folder entry's longest name
constexpr int kMaxLinks = 40;     // the kernel's own limit on a chain of links
constexpr int kTentativas = 8;    // fresh names tried when one is taken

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
      int erro = 0;
      return Fecha(erro);
   }
   bool Fecha(int& erro) {
      if (fd_ < 0)
         return true;
      const int r = ::close(fd_);
      if (r != 0)
         erro = errno;
      fd_ = -1;
      return r == 0;
   }

private:
   int fd_;
};

// The umask as the kernel shows it; calling umask() to read it would change
// it for a moment under the feet of every other thread.
mode_t MascaraAtual() {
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
bool ResolveAlvo(const std::filesystem::path& alvo, std::filesystem::path& destino, int& erro) {
   namespace fs = std::filesystem;
   fs::path p = alvo;
   for (int saltos = 0; saltos <= kMaxLinks; ++saltos) {
      struct stat st {};
      if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
         if (saltos > 0) {
            std::error_code ec;
            p = fs::weakly_canonical(p, ec);
            if (ec) {
               erro = ec.value();
               return false;
            }
         }
         destino = p;
         return true;
      }
      std::error_code ec;
      const fs::path nomeado = fs::read_symlink(p, ec);
      if (ec || nomeado.empty()) {
         erro = ec ? ec.value() : ENOENT;
         return false;
      }
      p = nomeado.is_absolute() ? nomeado : p.parent_path() / nomeado;
   }
   erro = ELOOP;
   return false;
}

// ".<name>.": how every temporary file of one target begins. A long name is
// cut so that the temporary name still fits in a folder entry.
std::string PrefixoTemporario(const std::string& nome) {
   const size_t cabe = kMaxNome - 2 - kDigitos - kSufixo.size();
   return "." + nome.substr(0, nome.size() < cabe ? nome.size() : cabe) + ".";
}

// Whether the entry is a temporary file of some save: ".<name>.<16 hex
// digits>.qvtmp", with a name of at least one character.
bool EhTemporario(std::string_view entrada) {
   const size_t fixos = 2 + kDigitos + kSufixo.size();  // the two dots, digits and suffix
   if (entrada.size() <= fixos || entrada.size() > kMaxNome || entrada.front() != '.' ||
       !entrada.ends_with(kSufixo))
      return false;
   const size_t inicioDigitos = entrada.size() - kSufixo.size() - kDigitos;
   if (entrada[inicioDigitos - 1] != '.')
      return false;
   for (char c : entrada.substr(inicioDigitos, kDigitos)) {
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
         return false;
   }
   return true;
}

std::string ParteAleatoria() {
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
bool PodeSubstituir(int pasta, const std::string& nome, bool& existe, mode_t& modo,
                    TFalhaGravacao& falha) {
   struct stat st {};
   if (::fstatat(pasta, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      existe = false;
      if (errno == ENOENT)
         return true;
      falha = FalhaDoErro(errno, TCausaFalhaGravacao::PastaSomenteLeitura);
      return false;
   }
   existe = true;
   modo = st.st_mode & 0777;
   if (!S_ISREG(st.st_mode)) {
      falha = {TCausaFalhaGravacao::NaoEhArquivoComum, S_ISDIR(st.st_mode) ? EISDIR : EINVAL};
      return false;
   }
   if ((st.st_mode & 0222) == 0) {
      falha = {TCausaFalhaGravacao::ArquivoSomenteLeitura, EACCES};
      return false;
   }
   if (::faccessat(pasta, nome.c_str(), W_OK, AT_EACCESS) != 0) {
      falha = FalhaDoErro(errno, TCausaFalhaGravacao::ArquivoSomenteLeitura);
      return false;
   }
   return true;
}

// The sweep's bounds. A study folder holds tens or hundreds of files, and
// every killed save leaves one temporary file: the first kMaxEntradas names
// cover any such folder whole for the cost of a few milliseconds, and
// kMaxSobras files tried a save remove what a run of killed saves left in
// one or two saves. A folder of a million names (a download folder, a
// network share) still costs a save no more than that.
constexpr size_t kMaxEntradas = 10000;
constexpr size_t kMaxSobras = 64;

// The temporary-file names among the folder's first kMaxEntradas entries, at
// most kMaxSobras of them.
std::vector<std::string> TemporariosNaPasta(int pasta) {
   std::vector<std::string> nomes;
   // A descriptor of its own: reading the folder moves the offset of the
   // open file, which the caller's descriptor then keeps unmoved.
   const int fd = ::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
   if (fd < 0)
      return nomes;
   DIR* dir = ::fdopendir(fd);
   if (!dir) {
      ::close(fd);
      return nomes;
   }
   size_t lidas = 0;
   while (lidas < kMaxEntradas && nomes.size() < kMaxSobras) {
      const dirent* e = ::readdir(dir);
      if (!e)
         break;
      ++lidas;
      // An entry the folder says is a link, a folder or a device is not
      // looked at again; one of unknown type is checked when it is opened.
      if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN)
         continue;
      if (EhTemporario(e->d_name))
         nomes.emplace_back(e->d_name);
   }
   ::closedir(dir);  // closes fd too
   return nomes;
}

// Removes the temporary files in the folder that no running save owns,
// whatever their target: a save holds a lock on its own from creation to
// rename, so one whose lock can be taken was left by a save that died. Links
// and folders that merely carry such a name are not ours and stay; a link is
// never followed.
void LimpaSobras(int pasta) {
   for (const std::string& nome : TemporariosNaPasta(pasta)) {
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

// Whether the folder lies on one of the kernel's own file systems, whose
// folders are there to read but never take a new file: /proc answers such a
// file "no such file", /sys "no permission", and neither tells the student
// what the folder is.
bool PastaDoSistema(int pasta) {
   struct statfs fs {};
   if (::fstatfs(pasta, &fs) != 0)
      return false;
   static constexpr unsigned long kTipos[] = {
       PROC_SUPER_MAGIC, SYSFS_MAGIC,        CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC,
       DEBUGFS_MAGIC,    TRACEFS_MAGIC,      SECURITYFS_MAGIC,   PSTOREFS_MAGIC,
       BPF_FS_MAGIC,     DEVPTS_SUPER_MAGIC, SELINUX_MAGIC,
   };
   for (const unsigned long tipo : kTipos)
      if (static_cast<unsigned long>(fs.f_type) == tipo)
         return true;
   return false;
}

// Creates and locks a temporary file of the target; -1 when none could be,
// with the errno in erro.
int CriaTemporario(int pasta, const std::string& prefixo, std::string& nomeTmp, int& erro) {
   for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
      nomeTmp = prefixo + ParteAleatoria() + std::string(kSufixo);
      TDescritor fd(::openat(pasta, nomeTmp.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (fd.Get() < 0) {
         erro = errno;
         if (erro == EEXIST)
            continue;
         nomeTmp.clear();
         return -1;
      }
      int r;
      while ((r = ::flock(fd.Get(), LOCK_EX)) != 0 && errno == EINTR) {
      }
      if (r != 0) {
         erro = errno;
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
      erro = EEXIST;
   }
   nomeTmp.clear();
   return -1;
}

bool EscreveTudo(int fd, std::string_view bytes, int& erro) {
   const char* p = bytes.data();
   size_t resta = bytes.size();
   while (resta > 0) {
      const size_t bloco = resta < (size_t{1} << 30) ? resta : (size_t{1} << 30);
      const ssize_t n = ::write(fd, p, bloco);
      if (n < 0) {
         if (errno == EINTR)
            continue;
         erro = errno;  // ENOSPC, EFBIG, EIO...
         return false;
      }
      if (n == 0) {
         erro = ENOSPC;  // a regular file takes no byte only when there is no room
         return false;
      }
      p += n;
      resta -= static_cast<size_t>(n);
   }
   return true;
}

bool Sincroniza(int fd, int& erro) {
   while (::fsync(fd) != 0) {
      if (errno != EINTR) {
         erro = errno;
         return false;
      }
   }
   return true;
}

}  // namespace

}  // namespace gravacao_detalhe

// The reason of a failed save in Portuguese, as the student reads it after
// the message of the failure; "" when the save succeeded.
std::string MotivoFalhaGravacao(const TFalhaGravacao& falha) {
   switch (falha.causa) {
      case TCausaFalhaGravacao::Nenhuma:
         return {};
      case TCausaFalhaGravacao::ArquivoSomenteLeitura:
         return "o arquivo é somente leitura.";
      case TCausaFalhaGravacao::PastaSomenteLeitura:
         return "a pasta do arquivo é somente leitura (não há permissão para gravar nela).";
      case TCausaFalhaGravacao::DiscoCheio:
         return "o disco está cheio (ou a cota de espaço do usuário se esgotou).";
      case TCausaFalhaGravacao::ArquivoGrande:
         return "o arquivo excede o tamanho máximo permitido.";
      case TCausaFalhaGravacao::NaoEhArquivoComum:
         return "o destino não é um arquivo comum (é uma pasta ou um arquivo especial).";
      case TCausaFalhaGravacao::PastaInexistente:
         return "a pasta do arquivo não existe.";
      case TCausaFalhaGravacao::PastaDoSistema:
         return "a pasta do arquivo é uma pasta especial do sistema operacional (como /proc ou "
                "/sys), onde não se gravam arquivos.";
      case TCausaFalhaGravacao::Outra:
         break;
   }
   // The system's own text is in English on most installations; the errors a
   // save can meet have theirs here.
   struct TTextoErro {
      int erro;
      const char* texto;
   };
   static constexpr TTextoErro kTextos[] = {
       {EIO, "erro de entrada e saída no dispositivo"},
       {EROFS, "o sistema de arquivos é somente leitura"},
       {ELOOP, "há um laço de ligações simbólicas no caminho"},
       {ENAMETOOLONG, "o nome do arquivo é longo demais"},
       {EMFILE, "há arquivos abertos demais"},
       {ENFILE, "há arquivos abertos demais no sistema"},
       {ENOMEM, "memória insuficiente"},
       {EBUSY, "o arquivo ou o dispositivo está em uso"},
       {ETXTBSY, "o arquivo está em uso"},
       {EEXIST, "o arquivo já existe"},
       {EINVAL, "nome ou argumento inválido"},
       {EACCES, "permissão negada"},
       {EPERM, "operação não permitida"},
       {ENOENT, "arquivo ou pasta inexistente"},
       {ENOTDIR, "um componente do caminho não é uma pasta"},
       {EISDIR, "o destino é uma pasta"},
       {ENOSPC, "não há espaço no dispositivo"},
       {EDQUOT, "a cota de disco se esgotou"},
       {EFBIG, "arquivo grande demais"},
       {ENXIO, "o dispositivo não existe"},
       {ENODEV, "o dispositivo não existe"},
       {ESTALE, "o arquivo remoto não é mais válido"},
       {ENOLCK, "não foi possível travar o arquivo"},
       {EXDEV, "o destino está em outro sistema de arquivos"},
       {EINTR, "operação interrompida"},
       {EAGAIN, "recurso temporariamente indisponível"},
   };
   const char* texto = "erro não identificado";
   for (const TTextoErro& t : kTextos) {
      if (t.erro == falha.erro) {
         texto = t.texto;
         break;
      }
   }
   if (falha.erro == 0)
      return "ocorreu um erro não identificado.";
   return std::string("o sistema informou: ") + texto + " (código " + std::to_string(falha.erro) +
          ").";
}

// A message of a failure followed by its reason, when there is one:
// "Erro na gravação do caso de estudo.\n\nMotivo: o arquivo é somente leitura."
std::string ComMotivo(const std::string& mensagem, const std::string& motivo) {
   return motivo.empty() ? mensagem : mensagem + "\n\nMotivo: " + motivo;
}

// The safe save; on a false answer falha says why (on true it is Nenhuma).
bool GravaArquivoSeguro(const std::string& path, std::string_view bytes, TFalhaGravacao& falha) {
   namespace fs = std::filesystem;
   namespace d = gravacao_detalhe;
   using C = TCausaFalhaGravacao;
   falha = {};
   try {
      if (path.empty()) {
         falha = {C::Outra, EINVAL};
         return false;
      }
      fs::path destino;
      int erro = 0;
      if (!d::ResolveAlvo(fs::path(path), destino, erro)) {
         falha = d::FalhaDoErro(erro, C::PastaSomenteLeitura);
         return false;
      }
      const std::string nome = destino.filename().string();
      if (nome.empty() || nome == "." || nome == "..") {
         // "pasta/", "pasta/.": the name of a folder, or of nothing.
         struct stat st {};
         falha = ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)
                     ? TFalhaGravacao{C::NaoEhArquivoComum, EISDIR}
                     : TFalhaGravacao{C::Outra, EINVAL};
         return false;
      }
      const fs::path pastaAlvo = destino.has_parent_path() ? destino.parent_path() : fs::path(".");

      d::TDescritor pasta(::open(pastaAlvo.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (pasta.Get() < 0) {
         falha = d::FalhaDoErro(errno, C::PastaSomenteLeitura);
         return false;
      }
      bool existe = false;
      mode_t modo = 0;
      if (!d::PodeSubstituir(pasta.Get(), nome, existe, modo, falha))
         return false;
      if (!existe)
         modo = 0666 & ~d::MascaraAtual();

      const std::string prefixo = d::PrefixoTemporario(nome);
      d::LimpaSobras(pasta.Get());

      std::string nomeTmp;
      d::TDescritor arquivo(d::CriaTemporario(pasta.Get(), prefixo, nomeTmp, erro));
      if (arquivo.Get() < 0) {
         falha = d::PastaDoSistema(pasta.Get()) ? TFalhaGravacao{C::PastaDoSistema, erro}
                                                : d::FalhaDoErro(erro, C::PastaSomenteLeitura);
         return false;
      }
      // A second descriptor on the same open file keeps the lock from the
      // close that reports the write's last errors until the rename is done.
      d::TDescritor trava(::fcntl(arquivo.Get(), F_DUPFD_CLOEXEC, 0));
      bool ok = trava.Get() >= 0;
      if (!ok)
         erro = errno;
      // Some file systems (a FAT memory stick) have no permission bits to set;
      // the save goes on there, as writing the file in place would.
      if (ok)
         (void)::fchmod(arquivo.Get(), modo);
      ok = ok && d::EscreveTudo(arquivo.Get(), bytes, erro) && d::Sincroniza(arquivo.Get(), erro);
      int erroFecha = 0;
      const bool fechou = arquivo.Fecha(erroFecha);
      if (ok && !fechou)
         erro = erroFecha;
      ok = ok && fechou;
      if (!ok)
         falha = d::FalhaDoErro(erro, C::Outra);
      // Checked again just before the rename: the target may have become
      // read-only, a folder or a link while the bytes were written.
      bool existeAgora = false;
      mode_t modoAgora = 0;
      ok = ok && d::PodeSubstituir(pasta.Get(), nome, existeAgora, modoAgora, falha);
      if (ok && ::renameat(pasta.Get(), nomeTmp.c_str(), pasta.Get(), nome.c_str()) != 0) {
         falha = d::FalhaDoErro(errno, C::PastaSomenteLeitura);
         ok = false;
      }
      if (!ok) {
         ::unlinkat(pasta.Get(), nomeTmp.c_str(), 0);
         return false;
      }
      // The new file is in place and visible; a folder that cannot be flushed
      // (some file systems refuse fsync on a folder) does not undo that.
      int erroPasta = 0;
      (void)d::Sincroniza(pasta.Get(), erroPasta);
      return true;
   } catch (const std::bad_alloc&) {
      falha = {C::Outra, ENOMEM};
      return false;
   } catch (const std::system_error& e) {
      falha = gravacao_detalhe::FalhaDoErro(e.code().value(), C::Outra);
      return false;
   } catch (const std::exception&) {
      falha = {C::Outra, 0};
      return false;
   }
}

// The same, with the reason of a failure in Portuguese ("" on success).
bool GravaArquivoSeguro(const std::string& path, std::string_view bytes, std::string& motivo) {
   TFalhaGravacao falha;
   const bool ok = GravaArquivoSeguro(path, bytes, falha);
   motivo = MotivoFalhaGravacao(falha);
   return ok;
}

bool GravaArquivoSeguro(const std::string& path, std::string_view bytes) {
   TFalhaGravacao falha;
   return GravaArquivoSeguro(path, bytes, falha);
}
