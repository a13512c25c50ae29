// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Cores.h"
#include "LimiteArquivo.h"
#include "PastaTeste.h"
#include "Rtl.h"
#include "TInfoset.h"

namespace fs = std::filesystem;

namespace {

std::string Le(const std::string& path) {
   std::string s;
   LeArquivoInteiro(path, s);
   return s;
}

// Changes the current folder for one test and restores it.
class NaPasta {
public:
   explicit NaPasta(const std::string& p) : antes_(fs::current_path()) { fs::current_path(p); }
   ~NaPasta() { fs::current_path(antes_); }

private:
   fs::path antes_;
};

}  // namespace

TEST(InfosetBase, DatBesideTheProgramFolderWins) {
   PastaTeste t;
   ForceDirectories(t.Arquivo("Prog/Bin"));
   ForceDirectories(t.Arquivo("Prog/Dat"));
   t.Grava("Prog/Bin/__Quelvar.dat", "dir_base=/outro;\r\n");
   TInfoset info(t.Caminho() + "/Prog/Bin/Quelvar");
   EXPECT_EQ(info.GetDirBase(), t.Caminho() + "/Prog");
}

TEST(InfosetBase, ConfigurationFileRules) {
   struct Caso {
      const char* nome;
      const char* beside;    // __Quelvar.dat beside the program, or null
      const char* current;   // __Quelvar.dat in the current folder, or null
      const char* esperado;  // "" means the parent of the program folder
   };
   const Caso casos[] = {
       {"first line of the program's file", "dir_base= /dados ;\r\nx=1;\r\n", nullptr, "/dados"},
       {"only the first record is asked", "x=1;\r\ndir_base=/dados;\r\n", nullptr, ""},
       {"current folder's file when none beside", nullptr, "dir_base=/corrente;\n", "/corrente"},
       {"current folder's file asked through the first record", "x=1;\n", "dir_base=/corrente;\n",
        ""},
       {"neither file", nullptr, nullptr, ""},
       {"a file with an LF and one with a lone CR", "dir_base=/cr;\rx=2;", nullptr, "/cr"},
   };
   for (const Caso& c : casos) {
      PastaTeste t;
      ForceDirectories(t.Arquivo("Prog/Bin"));
      ForceDirectories(t.Arquivo("cwd"));
      if (c.beside)
         t.Grava("Prog/Bin/__Quelvar.dat", c.beside);
      if (c.current)
         t.Grava("cwd/__Quelvar.dat", c.current);
      NaPasta cwd(t.Caminho() + "/cwd");
      TInfoset info(t.Caminho() + "/Prog/Bin/Quelvar");
      const std::string esperado = *c.esperado ? c.esperado : t.Caminho() + "/Prog";
      EXPECT_EQ(info.GetDirBase(), esperado) << c.nome;
   }
}

TEST(Infoset, AddReplacesByNameIgnoringCase) {
   TInfoset info("/nada/bin/q");
   std::string v;
   EXPECT_FALSE(info.GetInfo("x", v));  // empty set
   EXPECT_TRUE(info.AddInfo("x", 1.5));
   EXPECT_EQ(info.PM_GetCount(), 1);
   ASSERT_TRUE(info.GetInfo("x", v));
   EXPECT_EQ(v, "1.50000000");
   EXPECT_TRUE(info.AddInfo("X", 2));
   ASSERT_TRUE(info.GetInfo("x", v));
   EXPECT_EQ(v, "2");
   info.AddInfo("u", 4294967295u);
   info.GetInfo("u", v);
   EXPECT_EQ(v, "-1");
   unsigned u = 0;
   EXPECT_TRUE(info.GetInfo("u", u));
   EXPECT_EQ(u, 4294967295u);
}

TEST(Infoset, GetInfoOfNumbers) {
   TInfoset info("/nada/bin/q");
   info.AddInfo("texto", std::string("abc"));
   info.AddInfo("grande", std::string("1e300"));
   float f = 7.0f;
   EXPECT_FALSE(info.GetInfo("texto", f));
   EXPECT_EQ(f, 7.0f);  // untouched
   EXPECT_FALSE(info.GetInfo("grande", f));
   EXPECT_EQ(f, 7.0f);
   double d = 7.0;
   EXPECT_FALSE(info.GetInfo("texto", d));
   EXPECT_EQ(d, 0.0);  // what the parse writes
   d = 7.0;
   EXPECT_FALSE(info.GetInfo("ausente", d));
   EXPECT_EQ(d, 7.0);
   int i = 3;
   EXPECT_FALSE(info.GetInfo("texto", i));
   EXPECT_EQ(i, 0);
}

TEST(Infoset, SaveWritesCrLfLinesAndEmptiesTheSet) {
   PastaTeste t;
   TInfoset info("/nada/bin/q");
   info.AddInfo("a", 1);
   info.AddInfo("b", std::string("x y"));
   info.InsertNewLine();
   info.AddInfo("c", 0.25);
   const std::string arq = t.Caminho() + "/conf.dat";
   ASSERT_TRUE(info.SaveToFile(arq));
   EXPECT_EQ(Le(arq), "a=1;b=x y;\r\nc=0.25000000;\r\n");
   EXPECT_EQ(info.PM_GetCount(), 0);
   std::string v;
   EXPECT_FALSE(info.GetInfo("a", v));

   // Loading appends and makes the first record of the whole set current.
   ASSERT_TRUE(info.LoadFromFile(arq));
   ASSERT_TRUE(info.LoadFromFile(t.Caminho(), "conf.dat"));
   EXPECT_EQ(info.PM_GetCount(), 4);
   ASSERT_TRUE(info.GetInfo("b", v));
   EXPECT_EQ(v, "x y");
   EXPECT_TRUE(info.SelectLine(3));
   EXPECT_TRUE(info.GetInfo("c", v));
   EXPECT_FALSE(info.SelectLine(4));
   EXPECT_FALSE(info.GetInfo("c", v));
}

// A save under a file-size limit (`ulimit -f`) fails part way: the process
// goes on, the save answers false and the old file keeps every byte.
TEST(Infoset, SaveBeyondTheFileSizeLimitFailsAndKeepsTheOldFile) {
   PastaTeste t;
   const std::string arq = t.Grava("conf.dat", "antigo=1;\r\n");
   TInfoset info("/nada/bin/q");
   for (int i = 0; i < 100; ++i)
      info.AddInfo("nome" + std::to_string(i), i);
   bool gravou = true;
   {
      LimiteArquivo limite(64);
      ASSERT_TRUE(limite.Ativo());
      gravou = info.SaveToFile(arq);
   }
   EXPECT_FALSE(gravou);
   EXPECT_EQ(Le(arq), "antigo=1;\r\n");
   EXPECT_EQ(std::distance(fs::directory_iterator(t.Caminho()), fs::directory_iterator()), 1);
}

// Names are found without regard to the case of ASCII letters, and a
// replaced entry keeps the name it was first added with and its place.
TEST(Infoset, ReplacedEntryKeepsItsFirstNameAndPlace) {
   TInfoset info("/nada/bin/q");
   ASSERT_TRUE(info.LoadFromString("Alfa=1;beta=2;ALFA=3;Ção=4;çÃO=5;BETA=6;gama=7;"));
   std::string v;
   ASSERT_TRUE(info.GetInfo("alfa", v));
   EXPECT_EQ(v, "3");
   ASSERT_TRUE(info.GetInfo("Ção", v));  // bytes beyond ASCII compare as they are
   EXPECT_EQ(v, "4");
   ASSERT_TRUE(info.GetInfo("çÃO", v));
   EXPECT_EQ(v, "5");
   EXPECT_FALSE(info.GetInfo("ção", v));
   PastaTeste t;
   ASSERT_TRUE(info.SaveToFile(t.Arquivo("r.dat")));
   EXPECT_EQ(t.Le("r.dat"), "Alfa=3;beta=6;Ção=4;çÃO=5;gama=7;\r\n");
}

TEST(Infoset, SaveNeedsAnExistingFolder) {
   TInfoset info("/nada/bin/q");
   info.AddInfo("a", 1);
   EXPECT_FALSE(info.SaveToFile("semPasta.dat"));
   EXPECT_FALSE(info.SaveToFile("/nao/existe/x.dat"));
   EXPECT_EQ(info.PM_GetCount(), 1);
}

// A save that fails keeps the file that was there and the values still to
// be saved; a link to the file stays a link.
TEST(Infoset, FailedSaveKeepsTheOldFileAndTheValues) {
   PastaTeste t;
   const std::string arq = t.Grava("conf.dat", "antigo=1;\r\n");
   fs::permissions(arq, fs::perms(0444));
   TInfoset info("/nada/bin/q");
   info.AddInfo("a", 1);
   EXPECT_FALSE(info.SaveToFile(arq));
   EXPECT_EQ(Le(arq), "antigo=1;\r\n");
   EXPECT_EQ(info.PM_GetCount(), 1);
   EXPECT_EQ(std::distance(fs::directory_iterator(t.Caminho()), fs::directory_iterator()), 1);

   fs::permissions(arq, fs::perms(0644));
   fs::create_symlink("conf.dat", t.Arquivo("link.dat"));
   ASSERT_TRUE(info.SaveToFile(t.Arquivo("link.dat")));
   EXPECT_TRUE(fs::is_symlink(t.Arquivo("link.dat")));
   EXPECT_EQ(Le(arq), "a=1;\r\n");
}

TEST(Infoset, LinesAndFields) {
   PastaTeste t;
   t.Grava("l.dat", "nome=v;sozinho\r\nunico\r\n\r\n  k = 1 ;\n");
   TInfoset info("/nada/bin/q");
   ASSERT_TRUE(info.LoadFromFile(t.Caminho() + "/l.dat"));
   EXPECT_EQ(info.PM_GetCount(), 2);  // the single-field and empty lines give no record
   std::string v;
   EXPECT_TRUE(info.GetInfo("nome", v));
   EXPECT_FALSE(info.GetInfo("sozinho", v));
   info.SelectLine(1);
   EXPECT_TRUE(info.GetInfo("k", v));
   EXPECT_EQ(v, "1");
   EXPECT_FALSE(info.LoadFromFile(t.Caminho() + "/nao.dat"));

   EXPECT_TRUE(info.LoadFromString("p=1;q=2;"));
   EXPECT_EQ(info.PM_GetCount(), 1);
   EXPECT_FALSE(info.LoadFromString("sozinho"));
   EXPECT_EQ(info.PM_GetCount(), 0);
}

// A window colour read from a file is a background: the window's texts keep
// their colour where it reads on it, and take one that does where it does not
// (a file written under a light palette, read under a dark one).
TEST(Infoset, AWindowColourReadBringsATextColourThatReadsOnIt) {
   PastaTeste t;
   TInfoset info("/nada/bin/q");
   struct Caso {
      const char* cor;  // 0x00BBGGRR
      QColor texto;     // the window's own text colour
      bool mantem;
   };
   const Caso casos[] = {
       {"15790320", QColor(238, 238, 238), false},  // (240, 240, 240) under light text
       {"2960685", QColor(238, 238, 238), true},    // (45, 45, 45)
       {"15790320", QColor(Qt::black), true},
   };
   for (const Caso& c : casos) {
      std::ofstream(t.Caminho() + "/QWidget", std::ios::binary | std::ios::trunc)
          << "Left=0;Top=0;Height=20;Width=30;Color=" << c.cor << ";\r\n";
      QWidget janela;
      QPalette p = janela.palette();
      p.setColor(QPalette::WindowText, c.texto);
      janela.setPalette(p);
      ASSERT_TRUE(info.LoadFromFile(t.Caminho(), &janela));
      const QColor fundo = janela.palette().color(QPalette::Window);
      const QColor texto = janela.palette().color(QPalette::WindowText);
      EXPECT_EQ(fundo.red() | (fundo.green() << 8) | (fundo.blue() << 16), std::stoi(c.cor));
      EXPECT_GE(Contraste(texto, fundo), kContrasteMinimo) << c.cor;
      EXPECT_EQ(texto == c.texto, c.mantem) << c.cor;
   }
}

TEST(Infoset, WindowGeometryRoundTrip) {
   PastaTeste t;
   TInfoset info("/nada/bin/q");
   QWidget janela;
   janela.setGeometry(40, 50, 300, 200);
   ASSERT_TRUE(info.SaveToFile(t.Caminho(), &janela));
   const std::string arq = t.Caminho() + "/QWidget";
   EXPECT_EQ(Le(arq).rfind("Align=0;Left=40;Top=50;Height=200;Width=300;Color=", 0), 0u);

   QWidget outra;
   outra.setGeometry(0, 0, 10, 10);
   ASSERT_TRUE(info.LoadFromFile(t.Caminho(), &outra));
   EXPECT_EQ(outra.x(), 40);
   EXPECT_EQ(outra.y(), 50);
   EXPECT_EQ(outra.width(), 300);
   EXPECT_EQ(outra.height(), 200);
   EXPECT_EQ(info.PM_GetCount(), 0);

   // A place outside the screen comes back to 0.
   std::ofstream(arq, std::ios::binary) << "Left=-5;Top=100000;Height=20;Width=30;\r\n";
   ASSERT_TRUE(info.LoadFromFile(t.Caminho(), &outra));
   EXPECT_EQ(outra.x(), 0);
   EXPECT_EQ(outra.y(), 0);
   EXPECT_FALSE(info.LoadFromFile(t.Caminho() + "/nada", &outra));
   EXPECT_FALSE(info.SaveToFile("", &outra));
}
