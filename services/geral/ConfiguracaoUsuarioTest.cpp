// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings file: written through the one safe save, read by
// QSettings, kept across runs and across two instances.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>
#include <filesystem>
#include <string>
#include <vector>

#include "PastaTeste.h"
#include "Rtl.h"
#include "TConfiguracaoUsuario.h"
#include "TInfoset.h"
#include "VigiaFifo.h"

namespace fs = std::filesystem;

namespace {

// Every text a folder's name may hold comes back as it went, read by a new
// object (the next run) and by QSettings itself.
TEST(ConfiguracaoUsuario, TextsComeBackAsTheyWentInQSettingsFormat) {
   PastaTeste t;
   const std::string pasta = t.Arquivo("config/Quelvar");
   const std::string textos[] = {
       "/home/ana/Documentos/Quelvar/Estudos/Conversao",
       "/home/ana/Área de Trabalho/Ção ç",
       " /com brancos nas pontas ",
       "/a;b,c=d#e [f] %20",
       "/aspas \"duplas\" e 'simples'",
       "/barra\\invertida\\",
       "@/começa com arroba",
       "",
   };
   int i = 0;
   for (const std::string& texto : textos) {
      const std::string chave = "k" + std::to_string(i++);
      std::string motivo;
      ASSERT_TRUE(TConfiguracaoUsuario(pasta).Grava("PastasRecentes", chave, texto, motivo))
          << texto << ": " << motivo;
   }
   const QSettings qt(QString::fromStdString(pasta + "/Quelvar.conf"), QSettings::IniFormat);
   ASSERT_EQ(qt.status(), QSettings::NoError);
   i = 0;
   for (const std::string& texto : textos) {
      const std::string chave = "k" + std::to_string(i++);
      EXPECT_EQ(TConfiguracaoUsuario(pasta).Le("PastasRecentes", chave), texto);
      EXPECT_EQ(
          qt.value(QString::fromStdString("PastasRecentes/" + chave)).toString().toStdString(),
          texto);
   }
   // Reading leaves nothing behind (no lock file of QSettings'), and the
   // folder is the user's alone.
   std::vector<std::string> nomes;
   for (const auto& e : fs::directory_iterator(pasta))
      nomes.push_back(e.path().filename().string());
   EXPECT_EQ(nomes, std::vector<std::string>{"Quelvar.conf"});
   EXPECT_EQ(fs::status(pasta).permissions() & fs::perms::all, fs::perms::owner_all);
}

// A write changes its own key: every other setting that QSettings reads as
// a text stays; what the file cannot keep is refused and changes nothing.
TEST(ConfiguracaoUsuario, AWriteKeepsTheOtherSettingsAndRefusesWhatCannotBeKept) {
   PastaTeste t;
   t.Grava("Quelvar/Quelvar.conf",
           "[General]\nraiz=1\n\n[Janelas]\nPrincipal\\x=10\n\n[PastasRecentes]\na=\"/velha\"\n");
   const TConfiguracaoUsuario conf(t.Arquivo("Quelvar"));
   std::string motivo;
   ASSERT_TRUE(conf.Grava("PastasRecentes", "a", "/nova", motivo)) << motivo;
   ASSERT_TRUE(conf.Grava("PastasRecentes", "b", "/outra", motivo)) << motivo;
   EXPECT_EQ(conf.Le("PastasRecentes", "a"), "/nova");
   EXPECT_EQ(conf.Le("PastasRecentes", "b"), "/outra");
   const QSettings qt(QString::fromStdString(conf.Arquivo()), QSettings::IniFormat);
   EXPECT_EQ(qt.value("raiz").toString(), "1");
   EXPECT_EQ(qt.value("Janelas/Principal/x").toString(), "10");

   const std::string antes = t.Le("Quelvar/Quelvar.conf");
   EXPECT_FALSE(conf.Grava("PastasRecentes", "a", "/com\nquebra", motivo));
   EXPECT_FALSE(motivo.empty());
   EXPECT_FALSE(conf.Grava("Pastas Recentes", "a", "/x", motivo));
   EXPECT_FALSE(TConfiguracaoUsuario("").Grava("PastasRecentes", "a", "/x", motivo));
   EXPECT_EQ(t.Le("Quelvar/Quelvar.conf"), antes);
}

// What is no settings file of the program's answers nothing, at once.
TEST(ConfiguracaoUsuario, AFileThatIsNoSettingsFileIsNotRead) {
   PastaTeste t;
   ForceDirectories(t.Arquivo("fifo"));
   VigiaFifo fifo(t.Arquivo("fifo/Quelvar.conf"));
   ASSERT_TRUE(fifo.Criada());
   EXPECT_EQ(TConfiguracaoUsuario(t.Arquivo("fifo")).Le("PastasRecentes", "a"), "");
   EXPECT_FALSE(fifo.Liberou());

   t.Grava("grande/Quelvar.conf",
           "[PastasRecentes]\na=\"/x\"\n" + std::string(100 * 1024, ';') + "\n");
   EXPECT_EQ(TConfiguracaoUsuario(t.Arquivo("grande")).Le("PastasRecentes", "a"), "");
   EXPECT_EQ(TConfiguracaoUsuario(t.Arquivo("nenhuma")).Le("PastasRecentes", "a"), "");
}

TEST(ConfiguracaoUsuario, KeysFromCaseFolders) {
   EXPECT_EQ(TConfiguracaoUsuario::Chave("/Estudos/TrifasicosEquil/YVV"),
             "Estudos.TrifasicosEquil.YVV");
   EXPECT_EQ(TConfiguracaoUsuario::Chave("/Estudos/Conversao/"), "Estudos.Conversao");
   EXPECT_EQ(TConfiguracaoUsuario::Chave("a b\\ç"), "a_b___");
   EXPECT_EQ(TConfiguracaoUsuario::Chave("//"), "_");
}

// Instances that remember folders at the same moment: each write is whole,
// and none loses another's key.
TEST(ConfiguracaoUsuario, InstancesWritingAtOnceLoseNothing) {
   PastaTeste t;
   const std::string pasta = t.Arquivo("Quelvar");
   constexpr int kInstancias = 4;
   constexpr int kEscritas = 10;
   std::vector<pid_t> filhos;
   for (int i = 0; i < kInstancias; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
         bool ok = true;
         for (int n = 0; n < kEscritas; ++n) {
            std::string motivo;
            ok = TConfiguracaoUsuario(pasta).Grava("PastasRecentes", "i" + std::to_string(i),
                                                   "/pasta/" + std::to_string(n), motivo) &&
                 ok;
         }
         ::_exit(ok ? 0 : 1);
      }
      ASSERT_GT(pid, 0);
      filhos.push_back(pid);
   }
   for (const pid_t pid : filhos) {
      int estado = 0;
      ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
      EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
   }
   for (int i = 0; i < kInstancias; ++i)
      EXPECT_EQ(TConfiguracaoUsuario(pasta).Le("PastasRecentes", "i" + std::to_string(i)),
                "/pasta/" + std::to_string(kEscritas - 1));
}

// The info set keeps the folders in the settings folder of the desktop's
// rule, and a new info set (the next run) finds them.
TEST(ConfiguracaoUsuario, TheInfoSetsRecentFoldersSurviveARestart) {
   PastaTeste t;
   t.Grava("Prog/Dat/Arranjo.csv", "Tipo;Config\n");
   ForceDirectories(t.Arquivo("Prog/bin"));
   TAmbienteBase ambiente;
   ambiente.programa = t.Arquivo("Prog/bin/Quelvar");
   ambiente.home = t.Arquivo("home");
   for (const std::string xdg : {"", "config"}) {
      ambiente.xdgConfigHome = xdg.empty() ? "" : t.Arquivo(xdg);
      const std::string arquivo = xdg.empty() ? t.Arquivo("home/.config/Quelvar/Quelvar.conf")
                                              : t.Arquivo(xdg + "/Quelvar/Quelvar.conf");
      EXPECT_EQ(TInfoset(ambiente).PastaRecente("/Estudos/Conversao"), "");
      EXPECT_TRUE(TInfoset(ambiente).LembraPastaRecente("/Estudos/Conversao", "/meus/casos"));
      EXPECT_EQ(TInfoset(ambiente).PastaRecente("/Estudos/Conversao"), "/meus/casos");
      EXPECT_EQ(TInfoset(ambiente).PastaRecente("/Estudos/ValoresPU/T2"), "");
      EXPECT_TRUE(FileExists(arquivo)) << arquivo;
   }
}

}  // namespace
