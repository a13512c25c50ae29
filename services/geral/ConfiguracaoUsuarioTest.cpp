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

// A write changes the line of its own key, or adds one, and leaves every
// other byte of the file as it was: a setting whose bytes are no UTF-8 text
// (another program's, or written by hand), comments, blanks, line ends, a
// value that goes on over the next line.
TEST(ConfiguracaoUsuario, AWriteKeepsEveryOtherByteOfTheFile) {
   const std::string outros = "; do estudante\n[General]\nraiz=caf\xe9\n\n[Janelas]\nnome=S\xe3o\n";
   const struct {
      const char* caso;
      std::string antes;
      std::string depois;
   } casos[] = {
       {"its key replaced", outros + "\n[PastasRecentes]\na = \"/velha\"\nz=\xff\n",
        outros + "\n[PastasRecentes]\na=\"/nova\"\nz=\xff\n"},
       {"added after the group's last key", "[PastasRecentes]\nz=\xff\n; fim\n\n[Outro]\nk=1\n",
        "[PastasRecentes]\nz=\xff\na=\"/nova\"\n; fim\n\n[Outro]\nk=1\n"},
       {"the group made at the end", outros, outros + "\n[PastasRecentes]\na=\"/nova\"\n"},
       {"after a last line without its end", "[Janelas]\nnome=S\xe3o",
        "[Janelas]\nnome=S\xe3o\n\n[PastasRecentes]\na=\"/nova\"\n"},
       {"a group of no key yet", "[PastasRecentes]\n[Outro]\nk=1\n",
        "[PastasRecentes]\na=\"/nova\"\n[Outro]\nk=1\n"},
       {"CR LF line ends", "[PastasRecentes]\r\nz=\xff\r\na=\"/velha\"\r\n",
        "[PastasRecentes]\r\nz=\xff\r\na=\"/nova\"\r\n"},
       // What QSettings reads as one value, over two lines, holds no key.
       {"a value over two lines", "[PastasRecentes]\nz=um \\\na=falso\nq=\"dois\na=falso\"\n",
        "[PastasRecentes]\nz=um \\\na=falso\nq=\"dois\na=falso\"\na=\"/nova\"\n"},
       {"a comment that looks like the key", "[PastasRecentes]\n;a=\"/velha\"\n",
        "[PastasRecentes]\na=\"/nova\"\n;a=\"/velha\"\n"},
       // The group twice: QSettings takes the last line of a key.
       {"the group twice",
        "[PastasRecentes]\na=\"/1\"\n[Outro]\nk=1\n[PastasRecentes]\nb=\"/2\"\na=\"/3\"\n",
        "[PastasRecentes]\na=\"/nova\"\n[Outro]\nk=1\n[PastasRecentes]\nb=\"/2\"\na=\"/nova\"\n"},
       // A backslash at the very end would join the next line to the last.
       {"after a backslash that ends the file", "[PastasRecentes]\nz=\\",
        "[PastasRecentes]\nz=\\\n\na=\"/nova\"\n"},
       {"a group opened without its bracket", "[PastasRecentes]\nz=1\n[Outro\nk=1\n",
        "[PastasRecentes]\nz=1\na=\"/nova\"\n[Outro\nk=1\n"},
       {"no file", "", "[PastasRecentes]\na=\"/nova\"\n"},
   };
   for (const auto& c : casos) {
      PastaTeste t;
      if (!c.antes.empty())
         t.Grava("Quelvar/Quelvar.conf", c.antes);
      const TConfiguracaoUsuario conf(t.Arquivo("Quelvar"));
      std::string motivo;
      ASSERT_TRUE(conf.Grava("PastasRecentes", "a", "/nova", motivo)) << c.caso << ": " << motivo;
      EXPECT_EQ(t.Le("Quelvar/Quelvar.conf"), c.depois) << c.caso;
      EXPECT_EQ(conf.Le("PastasRecentes", "a"), "/nova") << c.caso;
   }
}

// What is no settings file of the program's answers nothing, at once, and
// is never written over.
TEST(ConfiguracaoUsuario, AFileThatIsNoSettingsFileIsNotRead) {
   PastaTeste t;
   ForceDirectories(t.Arquivo("fifo"));
   VigiaFifo fifo(t.Arquivo("fifo/Quelvar.conf"));
   ASSERT_TRUE(fifo.Criada());
   EXPECT_EQ(TConfiguracaoUsuario(t.Arquivo("fifo")).Le("PastasRecentes", "a"), "");
   std::string motivo;
   EXPECT_FALSE(TConfiguracaoUsuario(t.Arquivo("fifo")).Grava("PastasRecentes", "a", "/y", motivo));
   EXPECT_FALSE(motivo.empty());
   EXPECT_FALSE(fifo.Liberou());

   const std::string grande = t.Grava(
       "grande/Quelvar.conf", "[PastasRecentes]\na=\"/x\"\n" + std::string(100 * 1024, ';') + "\n");
   EXPECT_EQ(TConfiguracaoUsuario(t.Arquivo("grande")).Le("PastasRecentes", "a"), "");
   const std::string antes = t.Le("grande/Quelvar.conf");
   EXPECT_FALSE(
       TConfiguracaoUsuario(t.Arquivo("grande")).Grava("PastasRecentes", "a", "/y", motivo));
   EXPECT_EQ(motivo, "o arquivo de configurações \"" + grande +
                         "\" é maior do que qualquer um que o Quelvar grava, e foi deixado como "
                         "está.");
   EXPECT_EQ(t.Le("grande/Quelvar.conf"), antes);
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
