/*
 * Tests GravaArquivoSeguro against the promises in its header: new and replaced files, refused
 * targets, links written through, kept permission bits, the umask, decoys named like temporary
 * files, failed writes and the sweep of stale temporary files. Each test works in a folder of its
 * own from PastaTeste. The fixture's helpers list, sort and read what a save left behind.
 * GravaComoUsuario forks so that permission checks bind even when the tests run as root. Tests
 * that change the umask, the file-size limit, SIGXFSZ or folder modes put them back before their
 * expectations run.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "PastaTeste.h"
#include "Rtl.h"

namespace {
namespace fs = std::filesystem;

// A save into a folder of its own, with helpers that look at what it left.
class GravacaoSegura : public ::testing::Test {
protected:
   // An empty folder path stops the test before any save, since every check reads or lists that
   // folder.
   void SetUp() override { ASSERT_FALSE(pasta.Caminho().empty()); }

   std::string Caso() const { return pasta.Arquivo("caso.dat"); }
   // Returns bare file names, sorted so that comparisons with an expected vector do not depend on
   // the order the directory yields; with no argument it lists the test's own folder.
   std::vector<std::string> Entradas(const std::string& nomePasta = "") const {
      std::vector<std::string> nomes;
      for (const auto& e : fs::directory_iterator(nomePasta.empty() ? pasta.Caminho() : nomePasta))
         nomes.push_back(e.path().filename().string());
      std::sort(nomes.begin(), nomes.end());
      return nomes;
   }
   // Sorts an expected list so it can be compared with what Entradas returns.
   static std::vector<std::string> Ordenado(std::vector<std::string> nomes) {
      std::sort(nomes.begin(), nomes.end());
      return nomes;
   }
   // stat follows links, so a link reports the mode of the file it names; the mask keeps the
   // permission bits plus setuid, setgid and sticky, and a failed stat gives 0, which no test
   // expects.
   static unsigned Modo(const std::string& path) {
      struct stat st {};
      return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0u;
   }
   // A temporary name of the target the way a save makes them.
   static std::string Temporario(const std::string& nome, const std::string& digitos) {
      // For example, ("caso.dat", "0123456789abcdef") gives ".caso.dat.0123456789abcdef.qvtmp".
      return "." + nome + "." + digitos + ".qvtmp";
   }

   PastaTeste pasta;
};

// Runs the save in a child process without the administrator's rights, so
// that permissions bind it as they bind a student (the tests may run as root,
// who access() and folder modes let through).
bool GravaComoUsuario(const std::string& path, const std::string& bytes) {
   // The child exits 0 when the save succeeds, 1 when it fails, and 2 when, as root, it cannot
   // drop its supplementary groups, group and user; setgroups comes first because it needs root
   // rights that setuid takes away.
   const pid_t pid = ::fork();
   if (pid == 0) {
      if (::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
         ::_exit(2);
      ::_exit(GravaArquivoSeguro(path, bytes) ? 0 : 1);
   }
   int estado = 0;
   // A failed fork or wait answers true, so the EXPECT_FALSE checks that call this fail instead of
   // passing unseen.
   if (pid < 0 || ::waitpid(pid, &estado, 0) != pid)
      return true;  // reads as a wrong answer in the tests below
   return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

TEST_F(GravacaoSegura, WritesANewFileAndReplacesAnOldOneLeavingNothingElse) {
   // Short, empty, large and binary contents, with a NUL and 0xff byte; each save replaces the
   // last one, and only caso.dat may remain, so no temporary file is left.
   for (const std::string& bytes : {std::string("primeiro"), std::string(),
                                    std::string(200000, 'x'), std::string("\0\x20\xff", 3)}) {
      ASSERT_TRUE(GravaArquivoSeguro(Caso(), bytes));
      EXPECT_EQ(pasta.Le("caso.dat"), bytes);
      EXPECT_EQ(Entradas(), std::vector<std::string>{"caso.dat"});
   }
}

// A read-only target is refused even when the folder would allow a rename over it, and its mode is
// left as it was.
TEST_F(GravacaoSegura, TargetsThatCannotBeReplacedAreRefusedAndStayAsTheyWere) {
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

   // Makes pasta.dat a folder holding one file, so the target is no regular file.
   pasta.Grava("pasta.dat/dentro", "x");
   EXPECT_FALSE(GravaArquivoSeguro(pasta.Arquivo("pasta.dat"), "novo"));
   EXPECT_EQ(pasta.Le("pasta.dat/dentro"), "x");
   // A path ending in a slash, an empty path and a path under a missing folder are all refused,
   // and the final listing shows that nothing new was created.
   EXPECT_FALSE(GravaArquivoSeguro(pasta.Caminho() + "/", "novo"));
   EXPECT_FALSE(GravaArquivoSeguro("", "novo"));
   EXPECT_FALSE(GravaArquivoSeguro(pasta.Arquivo("nao/existe.dat"), "novo"));
   EXPECT_EQ(Entradas(), (std::vector<std::string>{"caso.dat", "link.dat", "pasta.dat"}));
}

// Only root can make a file the unprivileged user does not own; the 0777 folder would allow a
// rename, so only the file's own 0644 mode can refuse the save.
TEST_F(GravacaoSegura, AnotherUsersFileInAWritableFolderIsRefused) {
   if (::geteuid() != 0)
      GTEST_SKIP() << "needs a file of another user";
   fs::permissions(pasta.Caminho(), fs::perms(0777));
   pasta.Grava("caso.dat", "antigo");
   fs::permissions(Caso(), fs::perms(0644));
   EXPECT_FALSE(GravaComoUsuario(Caso(), "novo"));
   EXPECT_EQ(pasta.Le("caso.dat"), "antigo");
   EXPECT_EQ(Entradas(), std::vector<std::string>{"caso.dat"});
}

// Covers relative, absolute and chained links; after each save the link and its text are unchanged
// and the real file holds the new bytes.
TEST_F(GravacaoSegura, SymbolicLinksAreWrittenThrough) {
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
      // The counter gives each case different bytes, so content left by the case before cannot
      // pass the check.
      const std::string bytes = "novo " + std::to_string(++n);
      ASSERT_TRUE(GravaArquivoSeguro(pasta.Arquivo(c.link), bytes));
      EXPECT_TRUE(fs::is_symlink(pasta.Arquivo(c.link)));
      EXPECT_EQ(fs::read_symlink(pasta.Arquivo(c.link)), c.nomeado);
      EXPECT_EQ(pasta.Le("dados/real.dat"), bytes);
   }
   // The folder of the real file must hold no temporary file after the saves.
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

TEST_F(GravacaoSegura, ReplacedFileKeepsItsPermissionBits) {
   // The modes include execute and other-only read bits, which a file made fresh with the umask
   // would not get back.
   for (unsigned modo : {0640u, 0600u, 0604u, 0666u, 0755u}) {
      SCOPED_TRACE(modo);
      pasta.Grava("caso.dat", "antigo");
      ASSERT_EQ(::chmod(Caso().c_str(), modo), 0);
      ASSERT_TRUE(GravaArquivoSeguro(Caso(), "novo"));
      EXPECT_EQ(Modo(Caso()), modo);
      EXPECT_EQ(pasta.Le("caso.dat"), "novo");
   }
}

TEST_F(GravacaoSegura, NewFileGetsTheModeTheUmaskAllows) {
   // With the default 0666 less the umask, 027 gives 0640, 077 gives 0600 and 0 gives 0666; the
   // results are kept and checked only after the old umask is back.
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

// Decoys: the fixed ".tmp~" name as a folder and as a link to vitima.dat, plus a link and a folder
// named like this target's temporary files. The save must pick another name, write nothing through
// any of them, and leave all of them in place.
TEST_F(GravacaoSegura, ThingsNamedLikeATemporaryFileNeitherBreakNorRedirectTheSave) {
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

TEST_F(GravacaoSegura, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
   const std::string antigo = "antigo";
   {
      SCOPED_TRACE("a folder the user may not write");
      // The file is writable but its folder is 0555, so the unprivileged user cannot create a
      // temporary file beside it; fechada is set back to 0755 before the checks read and list it.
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
      // A limit of 8192 bytes against 100000 bytes fails the write part way; with SIGXFSZ ignored
      // the write returns EFBIG instead of killing the test process.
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
      // fechada is still there from the block above.
      EXPECT_EQ(Entradas(), (std::vector<std::string>{"caso.dat", "fechada"}));
   }
}

TEST_F(GravacaoSegura, NextSaveRemovesStaleTemporaryFilesOfItsTargetOnly) {
   pasta.Grava("caso.dat", "antigo");
   // Only velho and emUso fit this target's temporary name with sixteen hex digits; the others
   // belong to other targets or have no hex digits, and the test expects all three of those to
   // stay.
   const std::string velho = Temporario("caso.dat", "00000000000000aa");
   const std::string emUso = Temporario("caso.dat", "00000000000000bb");
   const std::string deOutro = Temporario("caso.dat.bak", "00000000000000cc");
   const std::string outroNome = Temporario("outro.dat", "00000000000000dd");
   const std::string naoTemporario = ".caso.dat.xyz.qvtmp";
   for (const std::string& nome : {velho, emUso, deOutro, outroNome, naoTemporario})
      pasta.Grava(nome, "sobra");

   // A save still running holds the lock on its temporary file.
   const int fd = ::open(pasta.Arquivo(emUso).c_str(), O_RDONLY | O_CLOEXEC);
   ASSERT_GE(fd, 0);
   ASSERT_EQ(::flock(fd, LOCK_EX), 0);
   const bool ok = GravaArquivoSeguro(Caso(), "novo");
   ::close(fd);
   ASSERT_TRUE(ok);
   EXPECT_EQ(pasta.Le("caso.dat"), "novo");
   EXPECT_EQ(Entradas(), Ordenado({naoTemporario, deOutro, emUso, outroNome, "caso.dat"}));

   // Once its owner is gone, it is stale too.
   ASSERT_TRUE(GravaArquivoSeguro(Caso(), "outra vez"));
   EXPECT_EQ(Entradas(), Ordenado({naoTemporario, deOutro, outroNome, "caso.dat"}));
}

}  // namespace
