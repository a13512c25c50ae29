// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Several instances of the program on one base directory: each restores its
// pages into a folder of its own under "Tmp", and the pages of an instance
// that is gone are swept while those of a running one stay.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QProcess>
#include <algorithm>
#include <memory>

#include "AjudaTeste.h"

namespace fs = std::filesystem;

namespace {

// Starting and answering is a wait for another process, not a timing under
// test: the bound only keeps a broken helper from hanging the run.
constexpr int kEspera = 30000;

// Another instance: its own process, with one page restored in its folder.
class OutraInstancia {
public:
   OutraInstancia(const std::string& tmp, const std::string& pagina, const std::string& texto) {
      processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      processo.start(QV_INSTANCIA_AJUDA,
                     {QString::fromStdString(tmp), QString::fromStdString(pagina),
                      QString::fromStdString(texto)});
      if (processo.waitForStarted(kEspera) &&
          (processo.canReadLine() || processo.waitForReadyRead(kEspera)))
         this->pagina = processo.readLine().trimmed().toStdString();
   }
   ~OutraInstancia() {
      if (processo.state() != QProcess::NotRunning) {
         processo.kill();
         processo.waitForFinished(kEspera);
      }
   }
   // Ends as a crash would: no clean-up of its own.
   void Mata() {
      processo.kill();
      processo.waitForFinished(kEspera);
   }
   // Closes its viewer and ends normally.
   bool Sai() {
      processo.write("sair\n");
      processo.closeWriteChannel();
      return processo.waitForFinished(kEspera) && processo.exitStatus() == QProcess::NormalExit &&
             processo.exitCode() == 0;
   }
   std::string Pasta() const { return ExtractFileDir(pagina); }

   QProcess processo;
   std::string pagina;  // "" when it did not start
};

std::vector<std::string> NomesEm(const std::string& pasta) {
   std::vector<std::string> nomes;
   std::error_code ec;
   for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec))
      nomes.push_back(it->path().filename().string());
   std::sort(nomes.begin(), nomes.end());
   return nomes;
}

using HelpInstances = AjudaTeste;

TEST_F(HelpInstances, TwoProcessesKeepTheirPagesAndADeadOnesGo) {
   Documento("Livro", "Apresentação.qvd", "deste processo");
   const std::string nome = "Apresentação.qvd.mht";
   OutraInstancia a(PastaTmp(), nome, "de A");
   ASSERT_FALSE(a.pagina.empty());
   OutraInstancia b(PastaTmp(), nome, "de B");
   ASSERT_FALSE(b.pagina.empty());
   EXPECT_NE(a.Pasta(), b.Pasta());

   // A viewer of this process opens, sweeps, and restores the same document.
   QPointer<TFormAjuda> livro = Abre(DLL_NewFormLivro);
   ASSERT_FALSE(livro.isNull());
   EXPECT_EQ(Conteudo(a.pagina), "de A");
   EXPECT_EQ(Conteudo(b.pagina), "de B");
   EXPECT_EQ(Conteudo(Tmp() + "/" + nome), "deste processo");

   // A is killed: its folder and lock stay until someone sweeps.
   const std::string pastaA = a.Pasta();
   a.Mata();
   EXPECT_TRUE(FileExists(a.pagina));
   Paginas().RemoveInstanciasEncerradas(PastaTmp());
   EXPECT_FALSE(fs::exists(pastaA));
   EXPECT_FALSE(fs::exists(pastaA + ".trava"));
   EXPECT_EQ(Conteudo(b.pagina), "de B");
   EXPECT_EQ(Conteudo(Tmp() + "/" + nome), "deste processo");

   // B closes its viewer and ends: nothing of it is left.
   const std::string pastaB = b.Pasta();
   ASSERT_TRUE(b.Sai());
   EXPECT_FALSE(fs::exists(pastaB));
   EXPECT_FALSE(fs::exists(pastaB + ".trava"));

   // This process's viewer closes: no page stays; its folder and lock go
   // when the instance ends.
   livro->close();
   QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
   ASSERT_TRUE(livro.isNull());
   EXPECT_TRUE(fs::is_empty(Tmp()));
   const std::string propria = Paginas().NomeInstancia();
   EXPECT_EQ(NomesEm(PastaTmp()), (std::vector<std::string>{propria, propria + ".trava"}));
   Paginas().EncerraInstancias();
   EXPECT_TRUE(NomesEm(PastaTmp()).empty());
}

// The main window frees its registry before its child windows: the pages'
// folder and lock go with the registry that owns them, and a viewer still
// open then has nothing left to remove.
TEST_F(HelpInstances, PagesGoWithTheRegistryBeforeTheViewers) {
   Documento("Livro", "Apresentação.qvd", "livro");
   QPointer<TFormAjuda> livro = Abre(DLL_NewFormLivro);
   ASSERT_FALSE(livro.isNull());
   ASSERT_EQ(Conteudo(Tmp() + "/Apresentação.qvd.mht"), "livro");
   ajuda = nullptr;
   apl.reset();
   EXPECT_TRUE(NomesEm(PastaTmp()).empty());
   principal.reset();
   EXPECT_TRUE(livro.isNull());
   EXPECT_TRUE(NomesEm(PastaTmp()).empty());
}

// What a crash leaves, at each step of making an instance's folder, goes
// with the next viewer's sweep; a lock that a running process holds, and
// whatever does not carry an instance's name, stays.
TEST_F(HelpInstances, WhatACrashLeftIsSweptAndNothingElse) {
   Documento("Livro", "Apresentação.qvd", "livro");
   ASSERT_TRUE(ForceDirectories(PastaTmp()));
   const std::string morta = "Quelvar-11-0123456789abcdef";
   const std::string semTrava = "Quelvar-12-0123456789abcdef";
   const std::string nova = "Quelvar-13-0123456789abcdef";
   const std::string viva = "Quelvar-14-0123456789abcdef";
   std::ofstream(PastaTmp() + "/" + morta + ".trava") << "pid 11\n";
   ASSERT_TRUE(ForceDirectories(PastaTmp() + "/" + morta));
   std::ofstream(PastaTmp() + "/" + morta + "/ArqTmp00.mht") << "página";
   ASSERT_TRUE(ForceDirectories(PastaTmp() + "/" + semTrava));
   std::ofstream(PastaTmp() + "/" + semTrava + "/A.qvd.mht") << "página";
   std::ofstream(PastaTmp() + "/" + nova + ".nova") << "pid 13\n";
   // A running process's lock, held as the program holds it.
   std::ofstream(PastaTmp() + "/" + viva + ".trava") << "pid 14\n";
   ASSERT_TRUE(ForceDirectories(PastaTmp() + "/" + viva));
   std::ofstream(PastaTmp() + "/" + viva + "/ArqTmp00.mht") << "de quem roda";
   const int trava = ::open((PastaTmp() + "/" + viva + ".trava").c_str(), O_RDONLY | O_CLOEXEC);
   ASSERT_GE(trava, 0);
   ASSERT_EQ(::flock(trava, LOCK_EX | LOCK_NB), 0);
   // Not an instance's: left alone.
   const std::vector<std::string> alheias = {"Quelvar-15-curto", "Quelvar-16-0123456789ABCDEF",
                                             "notas"};
   for (const auto& n : alheias)
      ASSERT_TRUE(ForceDirectories(PastaTmp() + "/" + n + "/dentro"));
   // Something the student put in a dead instance's folder is no page: the
   // folder then stays, without the pages.
   const std::string comPasta = "Quelvar-17-0123456789abcdef";
   ASSERT_TRUE(ForceDirectories(PastaTmp() + "/" + comPasta + "/sub"));
   std::ofstream(PastaTmp() + "/" + comPasta + "/ArqTmp01.mht") << "página";

   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   std::vector<std::string> esperadas = alheias;
   esperadas.insert(esperadas.end(), {viva, viva + ".trava", comPasta, Paginas().NomeInstancia(),
                                      Paginas().NomeInstancia() + ".trava"});
   std::sort(esperadas.begin(), esperadas.end());
   EXPECT_EQ(NomesEm(PastaTmp()), esperadas);
   EXPECT_EQ(Conteudo(PastaTmp() + "/" + viva + "/ArqTmp00.mht"), "de quem roda");
   EXPECT_EQ(NomesEm(PastaTmp() + "/" + comPasta), std::vector<std::string>{"sub"});
   EXPECT_EQ(Conteudo(Tmp() + "/Apresentação.qvd.mht"), "livro");
   ::close(trava);
}

// Pages go into the process's own folder under a "Tmp" made when missing;
// a folder taken from under a running program is made again.
TEST_F(HelpInstances, TheInstanceFolderIsMadeWhenMissing) {
   Documento("Livro", "Apresentação.qvd", "livro");
   ASSERT_FALSE(DirectoryExists(PastaTmp()));
   EXPECT_EQ(Paginas().PastaInstancia(PastaTmp()), Tmp());
   EXPECT_TRUE(DirectoryExists(Tmp()));
   fs::remove_all(PastaTmp());
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   EXPECT_EQ(Conteudo(Tmp() + "/Apresentação.qvd.mht"), "livro");
   EXPECT_TRUE(FileExists(Tmp() + ".trava"));
}

}  // namespace
