// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The base directory of a program whose data this user may not change: the
// user's own folder, made from the shipped tree. Every test names its own
// home and data folders, never the real ones.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ArquivoSeguro.h"
#include "PastaTeste.h"
#include "Rtl.h"
#include "TBaseUsuario.h"
#include "TInfoset.h"
#include "TPastaDocumentos.h"
#include "TTroca.h"
#include "VigiaFifo.h"

namespace fs = std::filesystem;

namespace {

const std::string kArranjos = "Tipo;Config\nL1;1\n";

// A variable of the process's environment, or none.
using Valor = std::optional<std::string>;

// Gives the variable the value (none: unset) and answers the one it had, for
// a guard that puts it back.
Valor TrocaAmbiente(const char* nome, Valor valor) {
   const char* antes = std::getenv(nome);
   Valor anterior = antes ? Valor(antes) : std::nullopt;
   valor ? ::setenv(nome, valor->c_str(), 1) : ::unsetenv(nome);
   return anterior;
}

std::string Le(const std::string& path) {
   std::string s;
   LeArquivoInteiro(path, s);
   return s;
}

void Modo(const std::string& path, unsigned modo) {
   fs::permissions(path, static_cast<fs::perms>(modo));
}

// A tree as the program ships it: data, study folders with a file and the
// placeholder that keeps a folder in the sources, and help documents.
void ArvoreDeDados(const PastaTeste& t, const std::string& arvore) {
   t.Grava(arvore + "/Dat/Arranjo.csv", kArranjos);
   t.Grava(arvore + "/Estudos/Conversao/exemplo.dat", "caso exemplo");
   t.Grava(arvore + "/Estudos/Conversao/.keep", "");
   t.Grava(arvore + "/Estudos/ValoresPU/VBZ/.keep", "");
   t.Grava(arvore + "/Help/Livro/Apresentação.qvd", "documento");
}

// A program in Prog/bin with its shipped tree: beside it (the runnable
// tree, Prog/Dat) or under share/ (an install).
struct Instalacao {
   enum Tipo { Arvore, Share };
   Instalacao(const PastaTeste& t, Tipo tipo) {
      arvore = t.Arquivo(tipo == Arvore ? "Prog" : "Prog/share/quelvar");
      ArvoreDeDados(t, tipo == Arvore ? "Prog" : "Prog/share/quelvar");
      ForceDirectories(t.Arquivo("Prog/bin"));
      ambiente.programa = t.Arquivo("Prog/bin/Quelvar");
      ambiente.dadosRelativos = "../share/quelvar";
      ambiente.home = t.Arquivo("home");
      usuario = t.Arquivo("home/.local/share/Quelvar");
   }
   ~Instalacao() {
      // The test's folder must go with everything in it.
      std::error_code ec;
      fs::permissions(arvore + "/Dat", fs::perms::owner_all, fs::perm_options::add, ec);
   }
   // Read-only for everyone, the administrator included.
   void SomenteLeitura() const {
      Modo(arvore + "/Dat/Arranjo.csv", 0444);
      Modo(arvore + "/Dat", 0555);
   }
   std::string arvore;
   std::string usuario;
   TAmbienteBase ambiente;
};

TEST(BaseUsuario, UserFolderFollowsTheDesktopRule) {
   const struct {
      const char* xdg;
      const char* home;
      const char* esperado;
   } casos[] = {
       {"/dados/ana", "/home/ana", "/dados/ana/Quelvar"},
       {"/dados/ana/", "/home/ana", "/dados/ana/Quelvar"},
       {"", "/home/ana", "/home/ana/.local/share/Quelvar"},       // unset or empty
       {"dados", "/home/ana", "/home/ana/.local/share/Quelvar"},  // relative: ignored
       {"", "/home/ana/", "/home/ana/.local/share/Quelvar"},
       {"", "/", "/.local/share/Quelvar"},
       {"", "", ""},
       {"", "home/ana", ""},
   };
   for (const auto& c : casos) {
      TAmbienteBase a;
      a.xdgDataHome = c.xdg;
      a.home = c.home;
      EXPECT_EQ(TBaseUsuario::PastaDoUsuario(a), c.esperado) << c.xdg << " | " << c.home;
   }
}

// A tree beside the program that this user may change (the runnable build
// tree, an unpacked archive) is the base directory as it stands; nothing is
// made in the user's folder.
TEST(BaseUsuario, AWritableTreeKeepsItsBaseDirectory) {
   PastaTeste t;
   const Instalacao inst(t, Instalacao::Arvore);
   TInfoset info(inst.ambiente);
   EXPECT_EQ(info.GetDirBase(), inst.arvore);
   EXPECT_EQ(info.AvisoPendente(), "");
   EXPECT_FALSE(fs::exists(t.Arquivo("home")));
}

// The data under share/ belong to the install, which its package manager
// replaces: even a user who could write them (the administrator) works in a
// folder of his own, and the shipped files stay as they were shipped.
TEST(BaseUsuario, AnInstallsDataAreNeverTheBaseDirectory) {
   PastaTeste t;
   const Instalacao inst(t, Instalacao::Share);
   TInfoset info(inst.ambiente);
   EXPECT_EQ(info.GetDirBase(), inst.usuario);
   EXPECT_EQ(info.AvisoPendente(), "");
   EXPECT_EQ(Le(inst.usuario + "/Dat/Arranjo.csv"), kArranjos);
   EXPECT_TRUE(TBaseUsuario::Gravavel(inst.arvore));
}

// A program whose shipped tree nobody may write (an install, a read-only
// copy) works in the user's folder, made on the first start.
TEST(BaseUsuario, FirstStartMakesTheUserFolderFromTheShippedTree) {
   for (const auto tipo : {Instalacao::Arvore, Instalacao::Share}) {
      PastaTeste t;
      const Instalacao inst(t, tipo);
      inst.SomenteLeitura();
      TInfoset info(inst.ambiente);
      const std::string u = inst.usuario;
      ASSERT_EQ(info.GetDirBase(), u) << tipo;
      EXPECT_EQ(info.AvisoPendente(), "") << tipo;
      EXPECT_EQ(Le(u + "/Dat/Arranjo.csv"), kArranjos);
      EXPECT_EQ(fs::status(u).permissions() & fs::perms::all, fs::perms::owner_all);
      EXPECT_EQ(Le(u + "/Estudos/Conversao/exemplo.dat"), "caso exemplo");
      EXPECT_TRUE(DirectoryExists(u + "/Estudos/ValoresPU/VBZ"));
      EXPECT_FALSE(fs::exists(u + "/Estudos/Conversao/.keep"));
      EXPECT_TRUE(DirectoryExists(u + "/Tmp"));
      ASSERT_TRUE(fs::is_symlink(u + "/Help"));
      EXPECT_EQ(fs::read_symlink(u + "/Help"), fs::canonical(inst.arvore + "/Help"));
      EXPECT_EQ(Le(u + "/Help/Livro/Apresentação.qvd"), "documento");
      // The user's folder now holds the only data this user changes.
      EXPECT_TRUE(TBaseUsuario::Gravavel(u));
   }
}

// An install ships no empty study folder: the user's folder is made without
// any, and a window's folder is made when it is first used. A student of an
// older version keeps the cases in the user's folder, and is told once where
// the new ones go.
TEST(BaseUsuario, AShippedTreeWithoutStudyFoldersStillMakesTheUserFolder) {
   PastaTeste t;
   Instalacao inst(t, Instalacao::Share);
   fs::remove_all(inst.arvore + "/Estudos");
   inst.SomenteLeitura();
   inst.ambiente.documentos = t.Arquivo("home/Documentos");
   const std::string u = inst.usuario;
   {
      TInfoset info(inst.ambiente);
      EXPECT_EQ(info.GetDirBase(), u);
      EXPECT_EQ(info.AvisoPendente(), "");
      EXPECT_EQ(info.GetDirCasos(), t.Arquivo("home/Documentos/Quelvar"));
   }
   EXPECT_EQ(Le(u + "/Dat/Arranjo.csv"), kArranjos);
   EXPECT_TRUE(DirectoryExists(u + "/Tmp"));
   EXPECT_TRUE(fs::is_symlink(u + "/Help"));
   EXPECT_FALSE(fs::exists(u + "/Estudos"));
   EXPECT_FALSE(fs::exists(t.Arquivo("home/Documentos")));

   t.Grava("home/.local/share/Quelvar/Estudos/Conversao/antigo.dat", "caso antigo");
   EXPECT_EQ(TInfoset(inst.ambiente).AvisoPendente(),
             "Os casos de estudo agora são salvos na pasta \"" +
                 t.Arquivo("home/Documentos/Quelvar/Estudos") +
                 "\", nos seus documentos. Os casos que você salvou antes continuam em \"" + u +
                 "/Estudos\", de onde podem ser abertos como sempre.");
   EXPECT_EQ(Le(u + "/Estudos/Conversao/antigo.dat"), "caso antigo");
}

// Later starts make again only what is missing: the user's database and
// study files stay as the user left them, a help link that leads nowhere is
// made again, and a help folder of the user's own is left alone.
TEST(BaseUsuario, LaterStartsKeepTheUsersFilesAndMakeWhatIsMissing) {
   PastaTeste t;
   const Instalacao inst(t, Instalacao::Share);
   inst.SomenteLeitura();
   { TInfoset primeiro(inst.ambiente); }
   const std::string u = inst.usuario;
   ASSERT_TRUE(GravaArquivoSeguro(u + "/Dat/Arranjo.csv", "o banco do estudante\n"));
   ASSERT_TRUE(GravaArquivoSeguro(u + "/Estudos/Conversao/exemplo.dat", "caso do estudante"));
   fs::remove_all(u + "/Tmp");
   fs::remove_all(u + "/Estudos/ValoresPU");
   fs::remove(u + "/Help");
   fs::create_directory_symlink(t.Arquivo("instalacao-antiga/Help"), u + "/Help");

   TInfoset segundo(inst.ambiente);
   EXPECT_EQ(segundo.GetDirBase(), u);
   EXPECT_EQ(segundo.AvisoPendente(), "");
   EXPECT_EQ(Le(u + "/Dat/Arranjo.csv"), "o banco do estudante\n");
   EXPECT_EQ(Le(u + "/Estudos/Conversao/exemplo.dat"), "caso do estudante");
   EXPECT_TRUE(DirectoryExists(u + "/Estudos/ValoresPU/VBZ"));
   EXPECT_TRUE(DirectoryExists(u + "/Tmp"));
   EXPECT_EQ(fs::read_symlink(u + "/Help"), fs::canonical(inst.arvore + "/Help"));

   fs::remove(u + "/Help");
   t.Grava("home/.local/share/Quelvar/Help/Livro/meu.qvd", "do estudante");
   TInfoset terceiro(inst.ambiente);
   EXPECT_FALSE(fs::is_symlink(u + "/Help"));
   EXPECT_EQ(Le(u + "/Help/Livro/meu.qvd"), "do estudante");
}

// A user folder that cannot be made is told once, with its reason; the
// program then goes on with the shipped tree, which it cannot change.
TEST(BaseUsuario, AFolderThatCannotBeMadeIsReportedOnceWithItsReason) {
   PastaTeste t;
   Instalacao inst(t, Instalacao::Share);
   inst.SomenteLeitura();
   t.Grava("arquivo", "não é uma pasta");
   inst.ambiente.xdgDataHome = t.Arquivo("arquivo");
   TInfoset info(inst.ambiente);
   EXPECT_EQ(info.GetDirBase(), inst.arvore);
   EXPECT_EQ(info.AvisoPendente(),
             "Não foi possível criar a pasta \"" + t.Arquivo("arquivo") +
                 "\" para os dados deste usuário.\n\nMotivo: já existe ali um arquivo com esse "
                 "nome que não é uma pasta.\n\nO Quelvar usará os dados de \"" +
                 inst.arvore + "\", mas não poderá gravar neles.");
   EXPECT_EQ(info.AvisoPendente(), "");

   // Without any home folder there is nowhere to make one.
   inst.ambiente.xdgDataHome.clear();
   inst.ambiente.home.clear();
   TInfoset semCasa(inst.ambiente);
   EXPECT_EQ(semCasa.GetDirBase(), inst.arvore);
   EXPECT_EQ(semCasa.AvisoPendente().rfind(
                 "Não foi possível encontrar a pasta pessoal deste usuário para os seus dados."
                 "\n\nMotivo: as variáveis de ambiente HOME e XDG_DATA_HOME não indicam uma pasta.",
                 0),
             0u);
}

// ---- the study cases ------------------------------------------------------------

TEST(BaseUsuario, SettingsAndCaseFoldersFollowTheDesktopRule) {
   const struct {
      const char* xdgConfig;
      const char* home;
      const char* documentos;
      const char* config;
      const char* casos;
   } casos[] = {
       {"/cfg/ana", "/home/ana", "/home/ana/Documentos", "/cfg/ana/Quelvar",
        "/home/ana/Documentos/Quelvar"},
       {"", "/home/ana/", "/home/ana/Documentos/", "/home/ana/.config/Quelvar",
        "/home/ana/Documentos/Quelvar"},
       {"cfg", "/home/ana", "Documentos", "/home/ana/.config/Quelvar", ""},  // relative: ignored
       {"", "", "", "", ""},
   };
   for (const auto& c : casos) {
      TAmbienteBase a;
      a.xdgConfigHome = c.xdgConfig;
      a.home = c.home;
      a.documentos = c.documentos;
      EXPECT_EQ(TBaseUsuario::PastaConfiguracao(a), c.config) << c.xdgConfig << " | " << c.home;
      EXPECT_EQ(TBaseUsuario::PastaCasos(a), c.casos) << c.documentos;
   }
}

// The process's documents folder is the one the desktop's user-dirs file
// names, with its localised name.
TEST(BaseUsuario, TheProcessesDocumentsFolderIsTheDesktops) {
   PastaTeste t;
   t.Grava("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
   ForceDirectories(t.Arquivo("Documentos"));
   TAmbienteBase a;
   {
      // The process's environment as the desktop would set it, for as long
      // as the environment is read.
      const TTroca home(
          +[](Valor v) { return TrocaAmbiente("HOME", std::move(v)); }, Valor(t.Caminho()));
      const TTroca config(
          +[](Valor v) { return TrocaAmbiente("XDG_CONFIG_HOME", std::move(v)); },
          Valor(t.Arquivo("config")));
      a = TBaseUsuario::AmbienteDoProcesso(t.Arquivo("bin/Quelvar"));
   }
   EXPECT_EQ(a.documentos, t.Arquivo("Documentos"));
   EXPECT_EQ(a.xdgConfigHome, t.Arquivo("config"));
}

// The home folder from the user database, as a process started without HOME
// finds it.
std::string CasaDoBanco() {
   const passwd* pw = ::getpwuid(::geteuid());
   return pw && pw->pw_dir ? std::string(pw->pw_dir) : std::string();
}

// Started without HOME (from a service, or "env -i"), the home of the user
// database is the one home for the data, the settings and the documents:
// the user-dirs file's "$HOME" is that home too, and no case goes to a
// "/Documents" at the root.
TEST(BaseUsuario, WithoutHomeTheDocumentsAreInTheHomeOfTheUserDatabase) {
   const std::string casa = CasaDoBanco();
   ASSERT_FALSE(casa.empty());
   PastaTeste t;
   t.Grava("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
   ForceDirectories(t.Arquivo("vazia"));
   for (const std::string config : {"config", "vazia"}) {
      TAmbienteBase a;
      {
         const TTroca home(
             +[](Valor v) { return TrocaAmbiente("HOME", std::move(v)); }, Valor(std::nullopt));
         const TTroca dados(
             +[](Valor v) { return TrocaAmbiente("XDG_DATA_HOME", std::move(v)); },
             Valor(std::nullopt));
         const TTroca conf(
             +[](Valor v) { return TrocaAmbiente("XDG_CONFIG_HOME", std::move(v)); },
             Valor(t.Arquivo(config)));
         a = TBaseUsuario::AmbienteDoProcesso(t.Arquivo("bin/Quelvar"));
      }
      const std::string documentos = casa + (config == "config" ? "/Documentos" : "/Documents");
      EXPECT_EQ(a.home, casa);
      EXPECT_EQ(a.documentos, documentos) << config;
      EXPECT_EQ(TBaseUsuario::PastaCasos(a), documentos + "/Quelvar") << config;
      EXPECT_EQ(TBaseUsuario::PastaDoUsuario(a), casa + "/.local/share/Quelvar");
   }
}

// The desktop's user-dirs file, as its format has it: "$HOME/..." or an
// absolute path, quoted, the last line for the folder holding; anything
// else there leaves the desktop's default, "~/Documents".
TEST(BaseUsuario, TheUserDirsFileNamesTheDocumentsFolder) {
   const struct {
      const char* caso;
      std::string arquivo;
      const char* esperado;  // below the home when it starts with "~"
   } casos[] = {
       {"localised", "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n", "~/Documentos"},
       {"absolute, with a slash at the end", "XDG_DOCUMENTS_DIR=\"/dados/docs/\"\n", "/dados/docs"},
       {"among others, with comments and CR LF",
        "# written by xdg-user-dirs-update\r\nXDG_DESKTOP_DIR=\"$HOME/Mesa\"\r\n"
        "  XDG_DOCUMENTS_DIR=\"$HOME/Docs\" # the student's\r\nXDG_MUSIC_DIR=\"$HOME\"\r\n",
        "~/Docs"},
       {"the last line holds",
        "XDG_DOCUMENTS_DIR=\"$HOME/Velhos\"\nXDG_DOCUMENTS_DIR=\"$HOME/Novos\"\n", "~/Novos"},
       {"escaped characters", "XDG_DOCUMENTS_DIR=\"$HOME/Meus \\\"docs\\\" \\$x\"\n",
        "~/Meus \"docs\" $x"},
       {"unquoted", "XDG_DOCUMENTS_DIR=$HOME/Soltos\n", "~/Soltos"},
       {"the home itself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "~"},
       {"a relative path", "XDG_DOCUMENTS_DIR=\"Documentos\"\n", "~/Documents"},
       {"another variable", "XDG_DOCUMENTS_DIR=\"$HOMEPATH/Documentos\"\n", "~/Documents"},
       {"unclosed quotes", "XDG_DOCUMENTS_DIR=\"$HOME/Abertos\n", "~/Documents"},
       {"another folder only", "XDG_DOCUMENTS_DIRS=\"$HOME/Outros\"\n", "~/Documents"},
       {"a control character", std::string("XDG_DOCUMENTS_DIR=\"$HOME/\0\xff\"\n", 29),
        "~/Documents"},
   };
   for (const auto& c : casos) {
      PastaTeste t;
      t.Grava("config/user-dirs.dirs", c.arquivo);
      const std::string casa = t.Arquivo("casa");
      const std::string esperado =
          c.esperado[0] == '~' ? casa + std::string(c.esperado + 1) : std::string(c.esperado);
      EXPECT_EQ(TPastaDocumentos::DoDesktop(casa, t.Arquivo("config")), esperado) << c.caso;
   }
   // The config folder of the desktop's rule: ~/.config when the variable is
   // unset or relative.
   PastaTeste t;
   t.Grava("casa/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
   EXPECT_EQ(TPastaDocumentos::DoDesktop(t.Arquivo("casa"), ""), t.Arquivo("casa/Documentos"));
   EXPECT_EQ(TPastaDocumentos::DoDesktop(t.Arquivo("casa"), "config"),
             t.Arquivo("casa/Documentos"));
   // No home, no folder: nothing below it; an absolute path still holds.
   EXPECT_EQ(TPastaDocumentos::DoDesktop("", ""), "");
   t.Grava("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/dados/docs\"\n");
   EXPECT_EQ(TPastaDocumentos::DoDesktop("", t.Arquivo("config")), "/dados/docs");
   // What is no regular file is not read, and answers at once.
   ForceDirectories(t.Arquivo("fifo"));
   VigiaFifo fifo(t.Arquivo("fifo/user-dirs.dirs"));
   ASSERT_TRUE(fifo.Criada());
   EXPECT_EQ(TPastaDocumentos::DoDesktop(t.Arquivo("casa"), t.Arquivo("fifo")),
             t.Arquivo("casa/Documents"));
   EXPECT_FALSE(fifo.Liberou());
}

// A documents folder the cases cannot go to is told at every start, with
// the reason, and the cases go to the user's data folder, which the program
// has just made: the dialogs never open in a folder that cannot be made.
TEST(BaseUsuario, ADocumentsFolderThatCannotBeUsedIsToldAndTheCasesGoToTheUsersFolder) {
   const struct {
      const char* caso;
      const char* documentos;
      void (*prepara)(const PastaTeste& t);
      const char* culpada;  // the folder the reason names
      bool arquivo;         // a file there, else a folder that may not be written
   } casos[] = {
       {"a file", "home/Documentos", [](const PastaTeste& t) { t.Grava("home/Documentos", "x"); },
        "home/Documentos", true},
       {"a file above it", "home/docs/Documentos",
        [](const PastaTeste& t) { t.Grava("home/docs", "x"); }, "home/docs", true},
       {"a read-only folder", "home/Documentos",
        [](const PastaTeste& t) {
           ForceDirectories(t.Arquivo("home/Documentos"));
           Modo(t.Arquivo("home/Documentos"), 0555);
        },
        "home/Documentos", false},
       {"below a read-only folder", "home/ro/Documentos",
        [](const PastaTeste& t) {
           ForceDirectories(t.Arquivo("home/ro"));
           Modo(t.Arquivo("home/ro"), 0555);
        },
        "home/ro", false},
       {"its Quelvar folder a file", "home/Documentos",
        [](const PastaTeste& t) { t.Grava("home/Documentos/Quelvar", "x"); },
        "home/Documentos/Quelvar", true},
   };
   for (const auto& c : casos) {
      PastaTeste t;
      Instalacao inst(t, Instalacao::Share);
      c.prepara(t);
      inst.ambiente.documentos = t.Arquivo(c.documentos);
      TInfoset info(inst.ambiente);
      const std::string culpada = t.Arquivo(c.culpada);
      const std::string motivo = c.arquivo
                                     ? "\"" + culpada + "\" é um arquivo, não uma pasta."
                                     : "não há permissão para gravar na pasta \"" + culpada + "\".";
      EXPECT_EQ(info.GetDirBase(), inst.usuario) << c.caso;
      EXPECT_EQ(info.GetDirCasos(), inst.usuario) << c.caso;
      EXPECT_TRUE(TBaseUsuario::Gravavel(info.GetDirCasos())) << c.caso;
      EXPECT_EQ(info.AvisoPendente(),
                "A pasta de documentos \"" + t.Arquivo(c.documentos) +
                    "\" não pode receber os casos de estudo.\n\nMotivo: " + motivo +
                    "\n\nOs casos de estudo serão salvos em \"" + inst.usuario + "/Estudos\".")
          << c.caso;
      EXPECT_EQ(TInfoset(inst.ambiente).GetDirCasos(), inst.usuario) << c.caso;
      if (!c.arquivo)
         Modo(culpada, 0755);
   }

   // A folder of the student's own in a read-only documents folder is used.
   PastaTeste t;
   Instalacao inst(t, Instalacao::Share);
   ForceDirectories(t.Arquivo("home/Documentos/Quelvar"));
   Modo(t.Arquivo("home/Documentos"), 0555);
   inst.ambiente.documentos = t.Arquivo("home/Documentos");
   TInfoset info(inst.ambiente);
   EXPECT_EQ(info.GetDirCasos(), t.Arquivo("home/Documentos/Quelvar"));
   EXPECT_EQ(info.AvisoPendente(), "");
   Modo(t.Arquivo("home/Documentos"), 0755);
}

// Installed, the student's cases go to the documents folder; a tree this
// user may change keeps them below its base directory ("build/Estudos").
TEST(BaseUsuario, CasesGoToTheDocumentsFolderOfAnInstall) {
   const struct {
      Instalacao::Tipo tipo;
      bool somenteLeitura;
      bool comDocumentos;
      bool noUsuario;  // else below the tree
   } casos[] = {
       {Instalacao::Share, false, true, false},
       {Instalacao::Arvore, true, true, false},
       {Instalacao::Arvore, false, true, true},
       {Instalacao::Share, false, false, true},
   };
   for (const auto& c : casos) {
      PastaTeste t;
      Instalacao inst(t, c.tipo);
      if (c.somenteLeitura)
         inst.SomenteLeitura();
      if (c.comDocumentos)
         inst.ambiente.documentos = t.Arquivo("home/Documentos");
      TInfoset info(inst.ambiente);
      const std::string base = info.GetDirBase();
      if (c.comDocumentos && base == inst.usuario)
         EXPECT_EQ(info.GetDirCasos(), t.Arquivo("home/Documentos/Quelvar")) << c.tipo;
      else
         EXPECT_EQ(info.GetDirCasos(), base) << c.tipo;
      EXPECT_EQ(base,
                c.tipo == Instalacao::Arvore && !c.somenteLeitura ? inst.arvore : inst.usuario)
          << c.tipo;
      // Nothing is made in the documents folder before it is used.
      EXPECT_FALSE(fs::exists(t.Arquivo("home/Documentos"))) << c.tipo;
      EXPECT_EQ(info.AvisoPendente(), "") << c.tipo;
   }
}

// A student of an older version, whose cases lie in the user's data folder:
// they stay there, and the student is told once where the new folder is.
TEST(BaseUsuario, OldCasesStayWhereTheyAreAndTheNewFolderIsToldOnce) {
   PastaTeste t;
   Instalacao inst(t, Instalacao::Share);
   { TInfoset antigo(inst.ambiente); }  // the older version: no documents folder
   const std::string caso = inst.usuario + "/Estudos/Conversao/meu caso.dat";
   ASSERT_TRUE(GravaArquivoSeguro(caso, "caso do estudante"));

   inst.ambiente.documentos = t.Arquivo("home/Documentos");
   const std::string nova = t.Arquivo("home/Documentos/Quelvar/Estudos");
   TInfoset info(inst.ambiente);
   EXPECT_EQ(info.AvisoPendente(),
             "Os casos de estudo agora são salvos na pasta \"" + nova +
                 "\", nos seus documentos. Os casos que você salvou antes continuam em \"" +
                 inst.usuario + "/Estudos\", de onde podem ser abertos como sempre.");
   EXPECT_TRUE(DirectoryExists(nova));
   EXPECT_EQ(Le(caso), "caso do estudante");
   EXPECT_EQ(TInfoset(inst.ambiente).AvisoPendente(), "");

   // A student with only the shipped files there, and the newer ones put
   // beside them, has nothing to be told.
   PastaTeste t2;
   Instalacao novo(t2, Instalacao::Share);
   { TInfoset antigo(novo.ambiente); }
   for (const char* aoLado : {".novo", ".novo-1.0", ".novo-1.0-2"})
      t2.Grava("home/.local/share/Quelvar/Estudos/Conversao/exemplo.dat" + std::string(aoLado), "");
   novo.ambiente.documentos = t2.Arquivo("home/Documentos");
   EXPECT_EQ(TInfoset(novo.ambiente).AvisoPendente(), "");
   EXPECT_FALSE(fs::exists(t2.Arquivo("home/Documentos")));
}

// ---- as another user ------------------------------------------------------------

constexpr uid_t kNinguem = 65534;

// The base directory and the report that an info set built as nobody
// gives, in a child process (the tests may run as the administrator, whom
// ordinary modes do not bind).
bool ComoNinguem(const TAmbienteBase& ambiente, std::string& base, std::string& aviso) {
   int canal[2];
   if (::pipe(canal) != 0)
      return false;
   const pid_t pid = ::fork();
   if (pid == 0) {
      ::close(canal[0]);
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNinguem) != 0 || ::setuid(kNinguem) != 0)
         ::_exit(2);
      TInfoset info(ambiente);
      const std::string texto = info.GetDirBase() + '\0' + info.AvisoPendente();
      const bool ok =
          ::write(canal[1], texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
      ::_exit(ok ? 0 : 3);
   }
   ::close(canal[1]);
   std::string texto;
   char bloco[512];
   ssize_t n;
   while (pid > 0 && (n = ::read(canal[0], bloco, sizeof bloco)) > 0)
      texto.append(bloco, static_cast<size_t>(n));
   ::close(canal[0]);
   int estado = 0;
   if (pid <= 0 || ::waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado) ||
       WEXITSTATUS(estado) != 0)
      return false;
   const size_t zero = texto.find('\0');
   if (zero == std::string::npos)
      return false;
   base = texto.substr(0, zero);
   aviso = texto.substr(zero + 1);
   return true;
}

// An install as the package manager leaves it: owned by the administrator
// with the ordinary modes, which only its owner may write.
TEST(BaseUsuario, AnInstallOfAnotherUserGivesEachUserAFolderOfTheirOwn) {
   if (::geteuid() != 0)
      GTEST_SKIP() << "needs the administrator, to run as another user";
   PastaTeste t;
   Modo(t.Caminho(), 0755);
   const Instalacao inst(t, Instalacao::Share);
   ASSERT_TRUE(TBaseUsuario::Gravavel(inst.arvore));  // for its owner

   // A home of nobody's own.
   ASSERT_TRUE(ForceDirectories(t.Arquivo("home")));
   ASSERT_EQ(::chown(t.Arquivo("home").c_str(), kNinguem, kNinguem), 0);
   std::string base, aviso;
   ASSERT_TRUE(ComoNinguem(inst.ambiente, base, aviso));
   EXPECT_EQ(base, inst.usuario);
   EXPECT_EQ(aviso, "");
   EXPECT_EQ(Le(inst.usuario + "/Dat/Arranjo.csv"), kArranjos);
   struct stat st {};
   ASSERT_EQ(::stat((inst.usuario + "/Dat/Arranjo.csv").c_str(), &st), 0);
   EXPECT_EQ(st.st_uid, kNinguem);

   // A home nobody may not write: told why, and the install's data in use.
   TAmbienteBase semCasa = inst.ambiente;
   semCasa.home = t.Arquivo("alheia");
   ASSERT_TRUE(ForceDirectories(t.Arquivo("alheia")));
   ASSERT_TRUE(ComoNinguem(semCasa, base, aviso));
   EXPECT_EQ(base, inst.arvore);
   EXPECT_EQ(aviso, "Não foi possível criar a pasta \"" + t.Arquivo("alheia/.local") +
                        "\" para os dados deste usuário.\n\nMotivo: não há permissão para "
                        "criar pastas em \"" +
                        t.Arquivo("alheia") + "\".\n\nO Quelvar usará os dados de \"" +
                        inst.arvore + "\", mas não poderá gravar neles.");
}

}  // namespace
