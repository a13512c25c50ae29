// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An install upgraded under a student's feet: each start brings the user's
// copies of the shipped files up to date, and never loses what the student
// changed. Every test names its own home folder, never the real one.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ArquivoSeguro.h"
#include "PastaTeste.h"
#include "Rtl.h"
#include "TCopiasInstaladas.h"
#include "TInfoset.h"

namespace fs = std::filesystem;

namespace {

// An install under share/ and a student's home.
struct Instalado {
   explicit Instalado(const PastaTeste& t) : t(t) {
      ForceDirectories(t.Arquivo("bin"));
      ambiente.programa = t.Arquivo("bin/Quelvar");
      ambiente.dadosRelativos = "../share/quelvar";
      ambiente.home = t.Arquivo("home");
      ambiente.documentos = t.Arquivo("home/Documentos");
      usuario = t.Arquivo("home/.local/share/Quelvar");
   }
   // A version of the package: its database and one study file.
   void Envia(const std::string& versao) const {
      t.Grava("share/quelvar/Dat/Arranjo.csv", "Tipo;Config\n" + versao + ";1\n");
      t.Grava("share/quelvar/Estudos/Conversao/exemplo.dat", "exemplo " + versao);
   }
   // A start of the program: what it tells the student.
   std::string Inicia() const { return TInfoset(ambiente).AvisoPendente(); }
   // The first version started once, then the student's work in the copies.
   void ComTrabalho(const std::vector<std::string>& nomes) const {
      Envia("v1");
      Inicia();
      for (const std::string& nome : nomes)
         ASSERT_TRUE(GravaArquivoSeguro(Copia(nome), "trabalho do estudante")) << nome;
   }
   std::string Copia(const std::string& nome) const { return usuario + "/" + nome; }
   std::string Le(const std::string& nome) const {
      std::string s;
      return LeArquivoInteiro(Copia(nome), s) ? s : "(nenhum)";
   }

   const PastaTeste& t;
   TAmbienteBase ambiente;
   std::string usuario;
};

const std::vector<std::string> kCopias = {"Dat/Arranjo.csv", "Estudos/Conversao/exemplo.dat"};

std::string Novidade(const std::string& copia) {
   return "O arquivo \"" + copia +
          "\" difere do que acompanha esta versão do Quelvar e foi mantido como estava. O "
          "arquivo desta versão foi gravado ao lado dele, em \"" +
          copia + ".novo\", para que você compare os dois.";
}

std::string ConteudoEnviado(const std::string& nome, const std::string& versao) {
   return nome == kCopias[0] ? "Tipo;Config\n" + versao + ";1\n" : "exemplo " + versao;
}

TEST(CopiasInstaladas, EachStartFollowsTheShippedFilesAndKeepsTheStudentsWork) {
   // How the copies were left before the start under test.
   enum class Registro {
      Proprio,    // made by this version, which keeps a record
      Ausente,    // made by an older version, which kept none
      Danificado  // a record that is none of the program's
   };
   const struct {
      const char* caso;
      Registro registro;
      bool estudanteMudou;
      bool enviadoMudou;
      bool mantida;  // the copy stays as it was (else it is the new shipped file)
      bool novo;     // the new shipped file beside it, and the student told
   } casos[] = {
       {"untouched copy, new version", Registro::Proprio, false, true, false, false},
       {"changed copy, new version", Registro::Proprio, true, true, true, true},
       {"changed copy, same version", Registro::Proprio, true, false, true, false},
       {"untouched copy, same version", Registro::Proprio, false, false, true, false},
       // An older version's copy that is the shipped file is one of this
       // version; one that differs may hold the student's work: kept.
       {"old copy, same version", Registro::Ausente, false, false, true, false},
       {"old copy, new version", Registro::Ausente, false, true, true, true},
       {"old changed copy, same version", Registro::Ausente, true, false, true, true},
       {"damaged record, new version", Registro::Danificado, false, true, true, true},
   };
   for (const auto& c : casos) {
      PastaTeste t;
      const Instalado inst(t);
      inst.Envia("v1");
      ASSERT_EQ(inst.Inicia(), "") << c.caso;
      if (c.registro == Registro::Ausente)
         fs::remove(inst.Copia(TCopiasInstaladas::NomeRegistro));
      if (c.registro == Registro::Danificado)
         t.Grava("home/.local/share/Quelvar/" + TCopiasInstaladas::NomeRegistro,
                 std::string("\0\t\t\xff\n-\tzz\tDat/Arranjo.csv\n", 25));
      for (const std::string& nome : kCopias) {
         if (c.estudanteMudou) {
            ASSERT_TRUE(GravaArquivoSeguro(inst.Copia(nome), "trabalho do estudante")) << c.caso;
         }
      }
      const std::string versao = c.enviadoMudou ? "v2" : "v1";
      inst.Envia(versao);

      std::string esperado;
      for (const std::string& nome : kCopias)
         if (c.novo)
            esperado += (esperado.empty() ? "" : "\n\n") + Novidade(inst.Copia(nome));
      EXPECT_EQ(inst.Inicia(), esperado) << c.caso;
      for (const std::string& nome : kCopias) {
         const std::string antes =
             c.estudanteMudou ? "trabalho do estudante" : ConteudoEnviado(nome, "v1");
         EXPECT_EQ(inst.Le(nome), c.mantida ? antes : ConteudoEnviado(nome, versao))
             << c.caso << ": " << nome;
         EXPECT_EQ(inst.Le(nome + ".novo"), c.novo ? ConteudoEnviado(nome, versao) : "(nenhum)")
             << c.caso << ": " << nome;
      }
      // Told once: the next start, with nothing new shipped, says nothing and
      // changes nothing, even after the student removed the new file.
      fs::remove(inst.Copia(kCopias[0] + ".novo"));
      EXPECT_EQ(inst.Inicia(), "") << c.caso;
      EXPECT_EQ(inst.Le(kCopias[0] + ".novo"), "(nenhum)") << c.caso;
   }
}

// The new shipped file put beside a copy that the student changed, when the
// student has changed the ".novo" too: kept, with the newer one beside it
// under this version's name.
std::string NovidadeComVersao(const std::string& copia, const std::string& aoLado) {
   return "O arquivo \"" + copia +
          "\" difere do que acompanha esta versão do Quelvar e foi mantido como estava. O "
          "arquivo desta versão foi gravado ao lado dele, em \"" +
          aoLado + "\", para que você compare os dois; \"" + copia +
          ".novo\", que você alterou, também foi mantido.";
}

// A student who edited the ".novo" put beside a changed copy loses nothing
// on the next upgrade: the newer shipped file goes beside them under a name
// with this version ("-2" and on when that name holds the student's work
// too), and the student is told once. A ".novo" the student left as it was
// follows the new version, as ever.
TEST(CopiasInstaladas, AnEditedNewFileIsNeverOverwritten) {
   PastaTeste t;
   const Instalado inst(t);
   inst.ComTrabalho(kCopias);
   inst.Envia("v2");
   ASSERT_NE(inst.Inicia(), "");
   ASSERT_EQ(inst.Le(kCopias[0] + ".novo"), ConteudoEnviado(kCopias[0], "v2"));
   ASSERT_TRUE(GravaArquivoSeguro(inst.Copia(kCopias[0] + ".novo"), "o novo, editado"));

   inst.Envia("v3");
   const std::string comVersao = kCopias[0] + ".novo-" + TCopiasInstaladas::Versao();
   EXPECT_EQ(inst.Inicia(), NovidadeComVersao(inst.Copia(kCopias[0]), inst.Copia(comVersao)) +
                                "\n\n" + Novidade(inst.Copia(kCopias[1])));
   EXPECT_EQ(inst.Le(kCopias[0]), "trabalho do estudante");
   EXPECT_EQ(inst.Le(kCopias[0] + ".novo"), "o novo, editado");
   EXPECT_EQ(inst.Le(comVersao), ConteudoEnviado(kCopias[0], "v3"));
   EXPECT_EQ(inst.Le(kCopias[1] + ".novo"), ConteudoEnviado(kCopias[1], "v3"));
   EXPECT_EQ(inst.Inicia(), "");

   // The file of this version's name edited as well: the next free name.
   ASSERT_TRUE(GravaArquivoSeguro(inst.Copia(comVersao), "também editado"));
   inst.Envia("v4");
   EXPECT_EQ(inst.Inicia(),
             NovidadeComVersao(inst.Copia(kCopias[0]), inst.Copia(comVersao + "-2")) + "\n\n" +
                 Novidade(inst.Copia(kCopias[1])));
   EXPECT_EQ(inst.Le(kCopias[0] + ".novo"), "o novo, editado");
   EXPECT_EQ(inst.Le(comVersao), "também editado");
   EXPECT_EQ(inst.Le(comVersao + "-2"), ConteudoEnviado(kCopias[0], "v4"));
   EXPECT_EQ(inst.Inicia(), "");

   // A ".novo" the student removed is free again.
   fs::remove(inst.Copia(kCopias[0] + ".novo"));
   inst.Envia("v5");
   EXPECT_EQ(inst.Inicia(),
             Novidade(inst.Copia(kCopias[0])) + "\n\n" + Novidade(inst.Copia(kCopias[1])));
   EXPECT_EQ(inst.Le(kCopias[0] + ".novo"), ConteudoEnviado(kCopias[0], "v5"));
}

// A record written before the files put beside the copies had lines of
// their own reads as before: what it says was put beside a copy is what the
// ".novo" held, so an untouched one follows the new version, and an edited
// one stays.
TEST(CopiasInstaladas, AnOlderRecordTellsAnEditedNewFileToo) {
   for (const bool editado : {false, true}) {
      PastaTeste t;
      const Instalado inst(t);
      inst.ComTrabalho({kCopias[0]});
      inst.Envia("v2");
      inst.Inicia();
      // The record as an older version wrote it: a line for each copy only.
      const std::string v1 = TCopiasInstaladas::Resumo(ConteudoEnviado(kCopias[0], "v1"));
      const std::string v2 = TCopiasInstaladas::Resumo(ConteudoEnviado(kCopias[0], "v2"));
      const std::string v2b = TCopiasInstaladas::Resumo(ConteudoEnviado(kCopias[1], "v2"));
      t.Grava("home/.local/share/Quelvar/" + TCopiasInstaladas::NomeRegistro,
              v1 + "\t" + v2 + "\t" + kCopias[0] + "\n" + v2b + "\t-\t" + kCopias[1] + "\n");
      if (editado) {
         ASSERT_TRUE(GravaArquivoSeguro(inst.Copia(kCopias[0] + ".novo"), "o novo, editado"));
      }
      inst.Envia("v3");
      const std::string comVersao = kCopias[0] + ".novo-" + TCopiasInstaladas::Versao();
      EXPECT_EQ(inst.Inicia(),
                editado ? NovidadeComVersao(inst.Copia(kCopias[0]), inst.Copia(comVersao))
                        : Novidade(inst.Copia(kCopias[0])))
          << editado;
      EXPECT_EQ(inst.Le(kCopias[0] + ".novo"),
                editado ? "o novo, editado" : ConteudoEnviado(kCopias[0], "v3"))
          << editado;
      EXPECT_EQ(inst.Le(comVersao), editado ? ConteudoEnviado(kCopias[0], "v3") : "(nenhum)")
          << editado;
      EXPECT_EQ(inst.Le(kCopias[1]), ConteudoEnviado(kCopias[1], "v3")) << editado;
   }
}

// A copy that was kept and then made the new shipped file by the student
// (the ".novo" put in its place), or an older version's copy that is the
// shipped file, is an untouched copy from then on: the next version reaches
// it without a word.
TEST(CopiasInstaladas, ACopyEqualToTheShippedFileFollowsTheNextVersion) {
   PastaTeste t;
   const Instalado inst(t);
   inst.Envia("v1");
   inst.Inicia();
   fs::remove(inst.Copia(TCopiasInstaladas::NomeRegistro));  // an older version's user
   EXPECT_EQ(inst.Inicia(), "");
   inst.Envia("v2");
   EXPECT_EQ(inst.Inicia(), "");
   EXPECT_EQ(inst.Le(kCopias[0]), ConteudoEnviado(kCopias[0], "v2"));

   ASSERT_TRUE(GravaArquivoSeguro(inst.Copia(kCopias[0]), "trabalho do estudante"));
   inst.Envia("v3");
   EXPECT_NE(inst.Inicia(), "");
   fs::rename(inst.Copia(kCopias[0] + ".novo"), inst.Copia(kCopias[0]));
   EXPECT_EQ(inst.Inicia(), "");
   inst.Envia("v4");
   EXPECT_EQ(inst.Inicia(), "");
   EXPECT_EQ(inst.Le(kCopias[0]), ConteudoEnviado(kCopias[0], "v4"));
   EXPECT_EQ(inst.Le(kCopias[0] + ".novo"), "(nenhum)");
}

// Two instances started at once on one user's folder: one of them brings
// the copies up to date and tells the student; the other, waiting for the
// folder's lock, finds it done. Nothing is written twice or half.
TEST(CopiasInstaladas, TwoInstancesStartingAtOnceTellTheStudentOnce) {
   PastaTeste t;
   const Instalado inst(t);
   inst.ComTrabalho({kCopias[0]});
   inst.Envia("v2");

   int partida[2];
   ASSERT_EQ(::pipe(partida), 0);
   std::vector<pid_t> filhos;
   for (int i = 0; i < 2; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
         ::close(partida[1]);
         char c;
         if (::read(partida[0], &c, 1) != 1)
            ::_exit(2);
         const std::string aviso = inst.Inicia();
         std::ofstream(t.Arquivo("aviso" + std::to_string(i))) << aviso;
         ::_exit(0);
      }
      ASSERT_GT(pid, 0);
      filhos.push_back(pid);
   }
   ::close(partida[0]);
   ASSERT_EQ(::write(partida[1], "xx", 2), 2);
   ::close(partida[1]);
   for (const pid_t pid : filhos) {
      int estado = 0;
      ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
      ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
   }
   const std::string avisos = t.Le("aviso0") + t.Le("aviso1");
   EXPECT_EQ(avisos, Novidade(inst.Copia(kCopias[0])));
   EXPECT_EQ(inst.Le(kCopias[0]), "trabalho do estudante");
   EXPECT_EQ(inst.Le(kCopias[0] + ".novo"), ConteudoEnviado(kCopias[0], "v2"));
   EXPECT_EQ(inst.Le(kCopias[1]), ConteudoEnviado(kCopias[1], "v2"));
   EXPECT_EQ(inst.Inicia(), "");
}

}  // namespace
