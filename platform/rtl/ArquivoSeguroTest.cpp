// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ArquivoSeguro.h"
#include "LimiteArquivo.h"
#include "PastaTeste.h"
#include "Rtl.h"

namespace {
namespace fs = std::filesystem;

// A save into a folder of its own, with helpers that look at what it left.
class SafeSave : public ::testing::Test {
protected:
   void SetUp() override { ASSERT_FALSE(pasta.Caminho().empty()); }

   std::string Caso() const { return pasta.Arquivo("caso.dat"); }
   std::vector<std::string> Entradas(const std::string& nomePasta = "") const {
      std::vector<std::string> nomes;
      for (const auto& e : fs::directory_iterator(nomePasta.empty() ? pasta.Caminho() : nomePasta))
         nomes.push_back(e.path().filename().string());
      std::sort(nomes.begin(), nomes.end());
      return nomes;
   }
   static std::vector<std::string> Ordenado(std::vector<std::string> nomes) {
      std::sort(nomes.begin(), nomes.end());
      return nomes;
   }
   static unsigned Modo(const std::string& path) {
      struct stat st {};
      return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0u;
   }
   // A temporary name of the target the way a save makes them.
   static std::string Temporario(const std::string& nome, const std::string& digitos) {
      return "." + nome + "." + digitos + ".qvtmp";
   }

   PastaTeste pasta;
};

// What a child process sent back through a pipe, and how it ended.
struct TRespostaFilho {
   int saida = -1;  // the exit status; -1 when the child did not end by exiting
   std::string texto;
};

// Runs filho in a child process whose answer is what it writes to the
// descriptor it is handed; the child ends with _exit and leaves the parent's
// objects (the test folder) alone.
template <class F>
TRespostaFilho NoFilho(F filho) {
   TRespostaFilho resposta;
   int canal[2];
   if (::pipe(canal) != 0)
      return resposta;
   const pid_t pid = ::fork();
   if (pid == 0) {
      ::close(canal[0]);
      ::_exit(filho(canal[1]));
   }
   ::close(canal[1]);
   char bloco[512];
   ssize_t n;
   while (pid > 0 && (n = ::read(canal[0], bloco, sizeof bloco)) > 0)
      resposta.texto.append(bloco, static_cast<size_t>(n));
   ::close(canal[0]);
   int estado = 0;
   if (pid > 0 && ::waitpid(pid, &estado, 0) == pid && WIFEXITED(estado))
      resposta.saida = WEXITSTATUS(estado);
   return resposta;
}

void Envia(int fd, const std::string& texto) {
   size_t feito = 0;
   while (feito < texto.size()) {
      const ssize_t n = ::write(fd, texto.data() + feito, texto.size() - feito);
      if (n <= 0)
         return;
      feito += static_cast<size_t>(n);
   }
}

// Runs the save in a child process without the administrator's rights, so
// that permissions bind it as they bind a student (the tests may run as root,
// who access() and folder modes let through). The reason of a failure goes
// to motivo.
bool GravaComoUsuario(const std::string& path, const std::string& bytes,
                      std::string* motivo = nullptr) {
   const TRespostaFilho r = NoFilho([&](int fd) {
      if (::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
         return 2;
      std::string texto;
      const bool ok = GravaArquivoSeguro(path, bytes, texto);
      Envia(fd, texto);
      return ok ? 0 : 1;
   });
   if (motivo)
      *motivo = r.texto;
   return r.saida == 0 || r.saida < 0 || r.saida == 2;  // a child that failed reads as wrong
}

// A small memory file system over pasta, in a mount namespace of the calling
// (child) process alone; false where the system allows no such namespace.
bool MontaDiscoPequeno(const std::string& pasta, const char* tamanho) {
   const uid_t uid = ::geteuid();
   const gid_t gid = ::getegid();
   if (::unshare(CLONE_NEWNS) != 0) {
      // Without the right to mount: as root of a user namespace of its own.
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
         return false;
      const auto escreve = [](const char* arquivo, const std::string& texto) {
         std::ofstream out(arquivo);
         out << texto;
         return static_cast<bool>(out.flush());
      };
      if (!escreve("/proc/self/setgroups", "deny") ||
          !escreve("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
          !escreve("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
         return false;
   }
   // Private first, so that the new mount reaches no other namespace.
   return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
          ::mount("tmpfs", pasta.c_str(), "tmpfs", 0, (std::string("size=") + tamanho).c_str()) ==
              0;
}

TEST_F(SafeSave, WritesANewFileAndReplacesAnOldOneLeavingNothingElse) {
   for (const std::string& bytes : {std::string("primeiro"), std::string(),
                                    std::string(200000, 'x'), std::string("\0\x20\xff", 3)}) {
      ASSERT_TRUE(GravaArquivoSeguro(Caso(), bytes));
      EXPECT_EQ(pasta.Le("caso.dat"), bytes);
      EXPECT_EQ(Entradas(), std::vector<std::string>{"caso.dat"});
   }
}

TEST_F(SafeSave, TargetsThatCannotBeReplacedAreRefusedAndStayAsTheyWere) {
   pasta.Grava("caso.dat", "antigo");
   fs::permissions(Caso(), fs::perms(0444));
   EXPECT_FALSE(GravaArquivoSeguro(Caso(), "novo"));
   EXPECT_EQ(pasta.Le("caso.dat"), "antigo");
   EXPECT_EQ(Modo(Caso()), 0444u);
   EXPECT_EQ(Entradas(), std::vector<std::string>{"caso.dat"});

   // Through a link, the file it names is what counts.
   fs::create_symlink("caso.dat", pasta.Arquivo("link.dat"));
   EXPECT_FALSE(GravaArquivoSeguro(pasta.Arquivo("link.dat"), "novo"));
   EXPECT_EQ(pasta.Le("caso.dat"), "antigo");
   EXPECT_TRUE(fs::is_symlink(pasta.Arquivo("link.dat")));

   pasta.Grava("pasta.dat/dentro", "x");
   EXPECT_FALSE(GravaArquivoSeguro(pasta.Arquivo("pasta.dat"), "novo"));
   EXPECT_EQ(pasta.Le("pasta.dat/dentro"), "x");
   EXPECT_FALSE(GravaArquivoSeguro(pasta.Caminho() + "/", "novo"));
   EXPECT_FALSE(GravaArquivoSeguro("", "novo"));
   EXPECT_FALSE(GravaArquivoSeguro(pasta.Arquivo("nao/existe.dat"), "novo"));
   EXPECT_EQ(Entradas(), (std::vector<std::string>{"caso.dat", "link.dat", "pasta.dat"}));
}

TEST_F(SafeSave, AnotherUsersFileInAWritableFolderIsRefused) {
   if (::geteuid() != 0)
      GTEST_SKIP() << "needs a file of another user";
   fs::permissions(pasta.Caminho(), fs::perms(0777));
   pasta.Grava("caso.dat", "antigo");
   fs::permissions(Caso(), fs::perms(0644));
   std::string motivo;
   EXPECT_FALSE(GravaComoUsuario(Caso(), "novo", &motivo));
   EXPECT_EQ(motivo, "o arquivo é somente leitura.");
   EXPECT_EQ(pasta.Le("caso.dat"), "antigo");
   EXPECT_EQ(Entradas(), std::vector<std::string>{"caso.dat"});
}

TEST_F(SafeSave, SymbolicLinksAreWrittenThrough) {
   pasta.Grava("dados/real.dat", "antigo");
   struct Caso {
      const char* link;
      std::string nomeado;
   } casos[] = {
       {"relativo.dat", "dados/real.dat"},
       {"absoluto.dat", pasta.Arquivo("dados/real.dat")},
       {"encadeado.dat", "relativo.dat"},
   };
   int n = 0;
   for (const Caso& c : casos) {
      SCOPED_TRACE(c.link);
      fs::create_symlink(c.nomeado, pasta.Arquivo(c.link));
      const std::string bytes = "novo " + std::to_string(++n);
      ASSERT_TRUE(GravaArquivoSeguro(pasta.Arquivo(c.link), bytes));
      EXPECT_TRUE(fs::is_symlink(pasta.Arquivo(c.link)));
      EXPECT_EQ(fs::read_symlink(pasta.Arquivo(c.link)), c.nomeado);
      EXPECT_EQ(pasta.Le("dados/real.dat"), bytes);
   }
   EXPECT_EQ(Entradas(pasta.Arquivo("dados")), std::vector<std::string>{"real.dat"});

   // A link to a file not yet there creates it, as writing through it would.
   fs::create_symlink("dados/futuro.dat", pasta.Arquivo("pendente.dat"));
   ASSERT_TRUE(GravaArquivoSeguro(pasta.Arquivo("pendente.dat"), "criado"));
   EXPECT_TRUE(fs::is_symlink(pasta.Arquivo("pendente.dat")));
   EXPECT_EQ(pasta.Le("dados/futuro.dat"), "criado");

   // A loop of links names no file.
   fs::create_symlink("b.dat", pasta.Arquivo("a.dat"));
   fs::create_symlink("a.dat", pasta.Arquivo("b.dat"));
   EXPECT_FALSE(GravaArquivoSeguro(pasta.Arquivo("a.dat"), "x"));
   EXPECT_TRUE(fs::is_symlink(pasta.Arquivo("a.dat")));
}

TEST_F(SafeSave, ReplacedFileKeepsItsPermissionBits) {
   for (unsigned modo : {0640u, 0600u, 0604u, 0666u, 0755u}) {
      SCOPED_TRACE(modo);
      pasta.Grava("caso.dat", "antigo");
      ASSERT_EQ(::chmod(Caso().c_str(), modo), 0);
      ASSERT_TRUE(GravaArquivoSeguro(Caso(), "novo"));
      EXPECT_EQ(Modo(Caso()), modo);
      EXPECT_EQ(pasta.Le("caso.dat"), "novo");
   }
}

TEST_F(SafeSave, NewFileGetsTheModeTheUmaskAllows) {
   const mode_t anterior = ::umask(027);
   const bool ok1 = GravaArquivoSeguro(pasta.Arquivo("a.dat"), "a");
   ::umask(077);
   const bool ok2 = GravaArquivoSeguro(pasta.Arquivo("b.dat"), "b");
   ::umask(0);
   const bool ok3 = GravaArquivoSeguro(pasta.Arquivo("c.dat"), "c");
   ::umask(anterior);
   ASSERT_TRUE(ok1 && ok2 && ok3);
   EXPECT_EQ(Modo(pasta.Arquivo("a.dat")), 0640u);
   EXPECT_EQ(Modo(pasta.Arquivo("b.dat")), 0600u);
   EXPECT_EQ(Modo(pasta.Arquivo("c.dat")), 0666u);
}

TEST_F(SafeSave, ThingsNamedLikeATemporaryFileNeitherBreakNorRedirectTheSave) {
   pasta.Grava("caso.dat", "antigo");
   pasta.Grava("segundo.dat", "antigo");
   pasta.Grava("vitima.dat", "de outro");
   // The old fixed temporary name, as a folder and as a link to another file.
   fs::create_directory(Caso() + ".tmp~");
   fs::create_symlink("vitima.dat", pasta.Arquivo("segundo.dat.tmp~"));
   // Names in the form of the target's temporary files.
   const std::string link = Temporario("caso.dat", "0123456789abcdef");
   const std::string folder = Temporario("caso.dat", "fedcba9876543210");
   fs::create_symlink("vitima.dat", pasta.Arquivo(link));
   pasta.Grava(folder + "/dentro", "x");

   ASSERT_TRUE(GravaArquivoSeguro(Caso(), "novo"));
   ASSERT_TRUE(GravaArquivoSeguro(pasta.Arquivo("segundo.dat"), "novo 2"));
   EXPECT_EQ(pasta.Le("caso.dat"), "novo");
   EXPECT_EQ(pasta.Le("segundo.dat"), "novo 2");
   EXPECT_EQ(pasta.Le("vitima.dat"), "de outro");
   EXPECT_TRUE(fs::is_symlink(pasta.Arquivo(link)));
   EXPECT_TRUE(fs::is_symlink(pasta.Arquivo("segundo.dat.tmp~")));
   EXPECT_EQ(pasta.Le(folder + "/dentro"), "x");
   EXPECT_EQ(Entradas(), Ordenado({link, folder, "caso.dat", "caso.dat.tmp~", "segundo.dat",
                                   "segundo.dat.tmp~", "vitima.dat"}));
}

TEST_F(SafeSave, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
   const std::string antigo = "antigo";
   {
      SCOPED_TRACE("a folder the user may not write");
      pasta.Grava("fechada/caso.dat", antigo);
      ::chmod(pasta.Caminho().c_str(), 0755);
      ::chmod(pasta.Arquivo("fechada/caso.dat").c_str(), 0666);
      ::chmod(pasta.Arquivo("fechada").c_str(), 0555);
      const bool ok = GravaComoUsuario(pasta.Arquivo("fechada/caso.dat"), "novo");
      ::chmod(pasta.Arquivo("fechada").c_str(), 0755);
      EXPECT_FALSE(ok);
      EXPECT_EQ(pasta.Le("fechada/caso.dat"), antigo);
      EXPECT_EQ(Entradas(pasta.Arquivo("fechada")), std::vector<std::string>{"caso.dat"});
   }
   {
      SCOPED_TRACE("a file-size limit reached part way");
      pasta.Grava("caso.dat", antigo);
      rlimit anterior{};
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &anterior), 0);
      rlimit limite = anterior;
      limite.rlim_cur = 8192;
      const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
      const bool ok = GravaArquivoSeguro(Caso(), std::string(100000, 'n'));
      ::setrlimit(RLIMIT_FSIZE, &anterior);
      std::signal(SIGXFSZ, sinalAnterior);
      EXPECT_FALSE(ok);
      EXPECT_EQ(pasta.Le("caso.dat"), antigo);
      EXPECT_EQ(Entradas(), (std::vector<std::string>{"caso.dat", "fechada"}));
   }
}

TEST_F(SafeSave, NextSaveIntoTheFolderRemovesEveryStaleTemporaryFile) {
   pasta.Grava("caso.dat", "antigo");
   const std::string velho = Temporario("caso.dat", "00000000000000aa");
   const std::string emUso = Temporario("caso.dat", "00000000000000bb");
   const std::string deOutro = Temporario("caso.dat.bak", "00000000000000cc");
   const std::string outroNome = Temporario("outro.dat", "00000000000000dd");
   const std::string outroEmUso = Temporario("outro.dat", "00000000000000ee");
   // Names like a temporary file's that no save makes: they are not ours.
   const std::vector<std::string> naoTemporarios = {
       ".caso.dat.xyz.qvtmp",                   // no random part
       ".caso.dat.00000000000000AA.qvtmp",      // upper-case digits
       ".caso.dat.0000000000000aa.qvtmp",       // fifteen digits
       ".caso.dat-00000000000000aa.qvtmp",      // no dot before the digits
       "..00000000000000aa.qvtmp",              // no target's name
       "caso.dat.00000000000000aa.qvtmp",       // no leading dot
       ".caso.dat.00000000000000aa.qvtmp.bak",  // another suffix
       ".caso.dat.00000000000000aa.QVTMP",      // another suffix
       ".caso.dat.00000000000000aa.qvtmp~",     // a backup of one
   };
   for (const std::string& nome : {velho, emUso, deOutro, outroNome, outroEmUso})
      pasta.Grava(nome, "sobra");
   for (const std::string& nome : naoTemporarios)
      pasta.Grava(nome, "do estudante");

   // Saves still running hold the lock on their temporary files.
   std::vector<int> travas;
   for (const std::string& nome : {emUso, outroEmUso}) {
      const int fd = ::open(pasta.Arquivo(nome).c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::flock(fd, LOCK_EX), 0);
      travas.push_back(fd);
   }
   const bool ok = GravaArquivoSeguro(Caso(), "novo");
   for (int fd : travas)
      ::close(fd);
   ASSERT_TRUE(ok);
   EXPECT_EQ(pasta.Le("caso.dat"), "novo");
   std::vector<std::string> ficam = naoTemporarios;
   ficam.insert(ficam.end(), {emUso, outroEmUso, "caso.dat"});
   EXPECT_EQ(Entradas(), Ordenado(ficam));
   for (const std::string& nome : naoTemporarios)
      EXPECT_EQ(pasta.Le(nome), "do estudante") << nome;

   // Once their owners are gone, they are stale too, and a save of another
   // file of the folder removes them.
   ASSERT_TRUE(GravaArquivoSeguro(pasta.Arquivo("terceiro.dat"), "outro"));
   ficam.resize(naoTemporarios.size());
   ficam.insert(ficam.end(), {"caso.dat", "terceiro.dat"});
   EXPECT_EQ(Entradas(), Ordenado(ficam));
}

// Each save tries a bounded number of leftovers; a long run of killed saves
// is still cleared by the next few saves.
TEST_F(SafeSave, ManyStaleTemporaryFilesGoWithinAFewSaves) {
   for (int i = 0; i < 150; ++i) {
      char digitos[17];
      std::snprintf(digitos, sizeof digitos, "%016x", i);
      pasta.Grava(Temporario("caso" + std::to_string(i % 7) + ".dat", digitos), "sobra");
   }
   for (int vez = 0; vez < 3; ++vez)
      ASSERT_TRUE(GravaArquivoSeguro(Caso(), "novo"));
   EXPECT_EQ(Entradas(), (std::vector<std::string>{"caso.dat"}));
}

const std::string kArquivoSomenteLeitura = "o arquivo é somente leitura.";
const std::string kPastaSomenteLeitura =
    "a pasta do arquivo é somente leitura (não há permissão para gravar nela).";
const std::string kDiscoCheio = "o disco está cheio (ou a cota de espaço do usuário se esgotou).";
const std::string kArquivoGrande = "o arquivo excede o tamanho máximo permitido.";
const std::string kNaoEhArquivo =
    "o destino não é um arquivo comum (é uma pasta ou um arquivo especial).";
const std::string kPastaInexistente = "a pasta do arquivo não existe.";
const std::string kPastaDoSistema =
    "a pasta do arquivo é uma pasta especial do sistema operacional (como /proc ou /sys), "
    "onde não se gravam arquivos.";

TEST_F(SafeSave, EachFailureSaysWhyAndKeepsTheOldFile) {
   ::chmod(pasta.Caminho().c_str(), 0755);
   pasta.Grava("leitura.dat", "antigo");
   ::chmod(pasta.Arquivo("leitura.dat").c_str(), 0444);
   fs::create_symlink("leitura.dat", pasta.Arquivo("link.dat"));
   pasta.Grava("fechada/caso.dat", "antigo");
   ::chmod(pasta.Arquivo("fechada/caso.dat").c_str(), 0666);
   ::chmod(pasta.Arquivo("fechada").c_str(), 0555);
   pasta.Grava("caso.dat", "antigo");
   pasta.Grava("pasta.dat/dentro", "x");
   ASSERT_EQ(::mkfifo(pasta.Arquivo("fifo.dat").c_str(), 0666), 0);
   pasta.Grava("arquivo.txt", "x");
   fs::create_symlink("b.dat", pasta.Arquivo("a.dat"));
   fs::create_symlink("a.dat", pasta.Arquivo("b.dat"));
   const auto antes = Entradas();

   struct Falha {
      const char* nome;
      std::string path;
      bool comoUsuario;  // as a student, whom folder modes bind
      rlim_t limite;     // a file-size limit; 0 for none
      std::string motivo;
   } falhas[] = {
       {"a read-only file", pasta.Arquivo("leitura.dat"), false, 0, kArquivoSomenteLeitura},
       {"a link to a read-only file", pasta.Arquivo("link.dat"), false, 0, kArquivoSomenteLeitura},
       {"a file in a read-only folder", pasta.Arquivo("fechada/caso.dat"), true, 0,
        kPastaSomenteLeitura},
       {"a new file in a read-only folder", pasta.Arquivo("fechada/novo.dat"), true, 0,
        kPastaSomenteLeitura},
       {"past the file-size limit", Caso(), false, 8192, kArquivoGrande},
       {"a folder", pasta.Arquivo("pasta.dat"), false, 0, kNaoEhArquivo},
       {"a folder's name with a slash", pasta.Caminho() + "/", false, 0, kNaoEhArquivo},
       {"a fifo", pasta.Arquivo("fifo.dat"), false, 0, kNaoEhArquivo},
       {"a missing folder", pasta.Arquivo("nao/existe.dat"), false, 0, kPastaInexistente},
       {"a file where a folder should be", pasta.Arquivo("arquivo.txt/caso.dat"), false, 0,
        kPastaInexistente},
       // The kernel's own folders are there, but take no new file: neither
       // missing (as /proc answers) nor merely read-only (as /sys does).
       {"a folder of /proc", "/proc/caso.dat", false, 0, kPastaDoSistema},
       {"a folder of /proc, as a student", "/proc/self/caso.dat", true, 0, kPastaDoSistema},
       {"a folder of /sys", "/sys/caso.dat", false, 0, kPastaDoSistema},
       {"a loop of links", pasta.Arquivo("a.dat"), false, 0,
        "o sistema informou: há um laço de ligações simbólicas no caminho (código 40)."},
       {"a name too long", pasta.Arquivo(std::string(300, 'n')), false, 0,
        "o sistema informou: o nome do arquivo é longo demais (código 36)."},
       {"no name", "", false, 0, "o sistema informou: nome ou argumento inválido (código 22)."},
   };
   for (const Falha& c : falhas) {
      SCOPED_TRACE(c.nome);
      const std::string bytes(100000, 'n');
      std::string motivo = "nada";
      bool ok = true;
      if (c.comoUsuario) {
         ok = GravaComoUsuario(c.path, bytes, &motivo);
      } else if (c.limite > 0) {
         LimiteArquivo limite(c.limite);
         ASSERT_TRUE(limite.Ativo());
         ok = GravaArquivoSeguro(c.path, bytes, motivo);
      } else {
         ok = GravaArquivoSeguro(c.path, bytes, motivo);
      }
      EXPECT_FALSE(ok);
      EXPECT_EQ(motivo, c.motivo);
   }
   ::chmod(pasta.Arquivo("fechada").c_str(), 0755);
   EXPECT_EQ(Entradas(), antes);
   EXPECT_EQ(Entradas(pasta.Arquivo("fechada")), std::vector<std::string>{"caso.dat"});
   for (const char* nome : {"leitura.dat", "fechada/caso.dat", "caso.dat"})
      EXPECT_EQ(pasta.Le(nome), "antigo") << nome;

   // A save that works says nothing.
   std::string motivo = "nada";
   EXPECT_TRUE(GravaArquivoSeguro(Caso(), "novo", motivo));
   EXPECT_EQ(motivo, "");
}

// A disk that is really full: a small memory file system, mounted in a
// child process's own mount namespace, over a folder of the test.
TEST_F(SafeSave, AFullDiskSaysSoAndKeepsTheOldFile) {
   const std::string cheia = pasta.Arquivo("cheia");
   ASSERT_TRUE(fs::create_directory(cheia));
   const std::string alvo = cheia + "/caso.dat";
   const TRespostaFilho r = NoFilho([&](int fd) {
      if (!MontaDiscoPequeno(cheia, "64k"))
         return 3;
      { std::ofstream(alvo, std::ios::binary) << "antigo"; }
      std::string motivo;
      const bool ok = GravaArquivoSeguro(alvo, std::string(1 << 20, 'n'), motivo);
      std::string lido;
      LeArquivoInteiro(alvo, lido);
      int entradas = 0;
      for ([[maybe_unused]] const auto& e : fs::directory_iterator(cheia))
         ++entradas;
      Envia(fd,
            (ok ? "gravou|" : "falhou|") + motivo + "|" + lido + "|" + std::to_string(entradas));
      return 0;
   });
   if (r.saida == 3)
      GTEST_SKIP() << "no mount namespace for a small file system";
   ASSERT_EQ(r.saida, 0);
   EXPECT_EQ(r.texto, "falhou|" + kDiscoCheio + "|antigo|1");
   EXPECT_TRUE(Entradas(cheia).empty());  // the small disk was the child's alone
}

// The errno of the call that failed names the cause; an error of no listed
// cause is told by the system's number and a Portuguese text.
TEST(MotivoFalhaGravacao, ErrnoNamesTheCause) {
   using C = TCausaFalhaGravacao;
   const struct {
      int erro;
      C acesso;  // what a refused permission means at the failing step
      std::string motivo;
   } casos[] = {
       {ENOSPC, C::Outra, kDiscoCheio},
       {EDQUOT, C::Outra, kDiscoCheio},
       {EFBIG, C::Outra, kArquivoGrande},
       {EISDIR, C::Outra, kNaoEhArquivo},
       {ENOENT, C::Outra, kPastaInexistente},
       {ENOTDIR, C::Outra, kPastaInexistente},
       {EACCES, C::PastaSomenteLeitura, kPastaSomenteLeitura},
       {EPERM, C::PastaSomenteLeitura, kPastaSomenteLeitura},
       {EACCES, C::ArquivoSomenteLeitura, kArquivoSomenteLeitura},
       {EACCES, C::Outra, "o sistema informou: permissão negada (código 13)."},
       {EIO, C::Outra, "o sistema informou: erro de entrada e saída no dispositivo (código 5)."},
       {EROFS, C::Outra,
        "o sistema informou: o sistema de arquivos é somente leitura (código 30)."},
       {4000, C::Outra, "o sistema informou: erro não identificado (código 4000)."},
   };
   for (const auto& c : casos)
      EXPECT_EQ(MotivoFalhaGravacao(gravacao_detalhe::FalhaDoErro(c.erro, c.acesso)), c.motivo)
          << c.erro;
   EXPECT_EQ(MotivoFalhaGravacao({C::Nenhuma, 0}), "");
   EXPECT_EQ(MotivoFalhaGravacao({C::Outra, 0}), "ocorreu um erro não identificado.");

   EXPECT_EQ(ComMotivo("Erro na gravação dos arranjos", ""), "Erro na gravação dos arranjos");
   EXPECT_EQ(ComMotivo("Erro na gravação dos arranjos", kDiscoCheio),
             "Erro na gravação dos arranjos\n\nMotivo: " + kDiscoCheio);
}

}  // namespace
