// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The database file as other programs leave it: changed, removed or
// replaced since the list read it, something other than a regular file, or
// saved by another process at the same moment.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArquivoSeguro.h"
#include "Arranjo.h"
#include "ArranjosDanificados.h"
#include "BDado.h"
#include "Funcao.h"
#include "PastaTeste.h"
#include "TApl.h"
#include "TInfosetTeste.h"
#include "TTravaPasta.h"
#include "TTroca.h"

namespace {

using namespace arranjos_teste;
using Mudanca = VTBDado::TMudancaExterna;

const std::string kSemCopia =
    "Não foi possível guardar a cópia do arquivo de configuração de arranjos danificado: a base "
    "de dados não foi gravada";

// One instance of the program: its registry and its arrangement list.
struct Instancia {
   explicit Instancia(const std::string& base) : apl(NewObjApl(nullptr, nullptr)) {
      apl->Add(new TInfosetTeste(base));
      apl->Add(arranjos = DLL_NewObjArranjos());
   }
   bool Le() { return std::unique_ptr<VTBDado>(DLL_NewObjBDado(apl.get()))->LeArranjos(); }
   // Saves, and tells what the database said.
   bool Grava(bool porCima = false) {
      bdado.reset(DLL_NewObjBDado(apl.get()));
      return porCima ? bdado->GravaArranjosPorCima() : bdado->GravaArranjos();
   }
   std::vector<VTArranjo*>& Lista() { return *arranjos->PM_GetLista(); }
   void Novo(const std::string& nome) { arranjos->InsereArranjo()->TipoRede = nome; }

   std::unique_ptr<VTApl> apl;
   VTArranjos* arranjos = nullptr;
   std::unique_ptr<VTBDado> bdado;
};

class BDadoVersion : public ::testing::Test {
protected:
   void SetUp() override {
      ASSERT_TRUE(ForceDirectories(pasta.Arquivo("Dat")));
      trocaAviso.emplace(DefineAviso,
                         [this](const std::string& texto) { avisos.push_back(texto); });
   }
   void TearDown() override { trocaAviso.reset(); }

   std::string Caminho() const { return pasta.Arquivo("Dat/Arranjo.csv"); }
   std::string Arquivo() const { return pasta.Le("Dat/Arranjo.csv"); }
   void GravaArquivo(const std::string& bytes) { pasta.Grava("Dat/Arranjo.csv", bytes); }
   bool Existe(const std::string& nome) const {
      return std::filesystem::exists(std::filesystem::symlink_status(pasta.Arquivo("Dat/" + nome)));
   }

   PastaTeste pasta;
   Instancia a{pasta.Caminho()};
   Instancia b{pasta.Caminho()};
   std::vector<std::string> avisos;
   std::optional<TTroca<AvisoFn>> trocaAviso;
};

// A folder, a FIFO or a device in the file's place is named at once at
// start-up, and a save afterwards neither blocks nor writes over it.
TEST_F(BDadoVersion, NoRegularFileIsNamedAtOnceAndNotWrittenOver) {
   const std::string inicio =
       "O arquivo de configuração de arranjos " + Caminho() + " não pôde ser aberto para leitura: ";
   const struct {
      const char* nome;
      std::function<void(const std::string&)> cria;
      std::string motivo;
   } casos[] = {
       {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
        "o nome indicado não é um arquivo comum (é um pipe, um soquete ou um dispositivo)."},
       {"pasta", [](const std::string& p) { ASSERT_TRUE(ForceDirectories(p)); },
        "o nome indicado é uma pasta, não um arquivo."},
       {"dispositivo sem fim",
        [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
        "o nome indicado não é um arquivo comum (é um pipe, um soquete ou um dispositivo)."},
   };
   for (const auto& c : casos) {
      SCOPED_TRACE(c.nome);
      std::filesystem::remove_all(Caminho());
      c.cria(Caminho());
      LimpaTList(&b.Lista());
      b.arranjos->DanoLeitura.clear();
      avisos.clear();
      EXPECT_FALSE(b.Le());
      EXPECT_EQ(avisos, std::vector<std::string>{inicio + c.motivo});
      EXPECT_TRUE(b.Lista().empty());
      EXPECT_EQ(b.arranjos->DanoLeitura, "o arquivo não pôde ser aberto para leitura");

      b.Novo("Nova");
      avisos.clear();
      EXPECT_FALSE(b.Grava());
      EXPECT_EQ(avisos, std::vector<std::string>{kSemCopia});
      EXPECT_FALSE(std::filesystem::is_regular_file(Caminho()));
   }
}

// B holds what it read at start-up when A saves a deletion: B's save writes
// nothing and says the file changed; saving over keeps A's version in the
// copy, and the next save over keeps the next version in the next copy.
TEST_F(BDadoVersion, SaveFindsAnotherInstancesSaveAndCanSaveOverIt) {
   GravaArquivo(ArquivoArranjos());
   ASSERT_TRUE(a.Le());
   ASSERT_TRUE(b.Le());
   ASSERT_TRUE(a.arranjos->ExcluiArranjo(a.Lista()[4]));
   ASSERT_TRUE(a.Grava());
   const std::string daA = Arquivo();

   b.Novo("Nova");
   EXPECT_FALSE(b.Grava());
   EXPECT_EQ(b.bdado->MudancaExterna(), Mudanca::Gravado);
   EXPECT_EQ(b.bdado->MotivoFalhaGravacao(), "");
   EXPECT_EQ(b.bdado->CopiaOutraVersao(), "");
   EXPECT_EQ(Arquivo(), daA);
   EXPECT_FALSE(Existe("Arranjo-outra-versao.csv"));

   ASSERT_TRUE(b.Grava(true));
   EXPECT_EQ(b.bdado->CopiaOutraVersao(), "Arranjo-outra-versao.csv");
   EXPECT_EQ(pasta.Le("Dat/Arranjo-outra-versao.csv"), daA);
   LimpaTList(&a.Lista());
   ASSERT_TRUE(a.Le());
   EXPECT_EQ(a.Lista().size(), 10u);
   EXPECT_EQ(a.Lista()[9]->TipoRede, "Nova");

   // A's list is now B's version: its next save asks nothing. B's own
   // saves never count as a change for B.
   a.Novo("De A");
   ASSERT_TRUE(a.Grava());
   const std::string daA2 = Arquivo();
   b.Novo("Outra");
   EXPECT_FALSE(b.Grava());
   ASSERT_TRUE(b.Grava(true));
   EXPECT_EQ(b.bdado->CopiaOutraVersao(), "Arranjo-outra-versao-2.csv");
   EXPECT_EQ(pasta.Le("Dat/Arranjo-outra-versao-2.csv"), daA2);
   EXPECT_EQ(pasta.Le("Dat/Arranjo-outra-versao.csv"), daA);
   EXPECT_TRUE(b.Grava());
   EXPECT_TRUE(b.Grava());
   EXPECT_TRUE(avisos.empty());
}

// The content decides: the same bytes written again are no change, other
// bytes of the same size are; a file that appeared or went away is one.
TEST_F(BDadoVersion, ChangesAreTheFilesContentAndPresence) {
   ASSERT_FALSE(b.Le());  // no file at start-up
   avisos.clear();
   ASSERT_TRUE(a.Grava());
   EXPECT_FALSE(b.Grava());
   EXPECT_EQ(b.bdado->MudancaExterna(), Mudanca::Gravado);

   const std::string bytes = ArquivoArranjos();
   GravaArquivo(bytes);
   LimpaTList(&b.Lista());
   ASSERT_TRUE(b.Le());
   GravaArquivo(bytes);
   EXPECT_TRUE(b.Grava());
   const std::string salvo = Arquivo();
   std::string mesmoTamanho = salvo;
   mesmoTamanho[mesmoTamanho.size() - 2] = mesmoTamanho[mesmoTamanho.size() - 2] == '1' ? '2' : '1';
   GravaArquivo(mesmoTamanho);
   EXPECT_FALSE(b.Grava());
   EXPECT_EQ(b.bdado->MudancaExterna(), Mudanca::Gravado);

   std::filesystem::remove(Caminho());
   EXPECT_FALSE(b.Grava());
   EXPECT_EQ(b.bdado->MudancaExterna(), Mudanca::Removido);
   ASSERT_TRUE(b.Grava(true));
   EXPECT_EQ(b.bdado->CopiaOutraVersao(), "");
   EXPECT_EQ(Arquivo(), salvo);
   EXPECT_FALSE(Existe("Arranjo-outra-versao.csv"));
   EXPECT_TRUE(avisos.empty());
}

// A file that cannot be read at the save cannot be compared: nothing is
// written over it, the reason is given, and a FIFO does not block.
TEST_F(BDadoVersion, FileThatCannotBeReadAtTheSaveIsNotWrittenOver) {
   GravaArquivo(ArquivoArranjos());
   ASSERT_TRUE(b.Le());
   std::filesystem::remove(Caminho());
   ASSERT_EQ(::mkfifo(Caminho().c_str(), 0600), 0);
   EXPECT_FALSE(b.Grava(true));
   EXPECT_EQ(b.bdado->MotivoFalhaGravacao(),
             "não foi possível ler o arquivo para verificar se outro programa o alterou: o nome "
             "indicado não é um arquivo comum (é um pipe, um soquete ou um dispositivo).");
   EXPECT_EQ(b.bdado->MudancaExterna(), Mudanca::Nenhuma);
   struct stat st {};
   ASSERT_EQ(::lstat(Caminho().c_str(), &st), 0);
   EXPECT_TRUE(S_ISFIFO(st.st_mode));
   EXPECT_TRUE(avisos.empty());
}

// The editor's limits at their widest: five texts of the most characters,
// each of four bytes, and the largest values, negative: the line fits and
// reads back as it was.
TEST_F(BDadoVersion, ArrangementAtTheEditorsLimitsFitsInTheFile) {
   std::string texto;
   for (int k = 0; k < VTBDado::maxCaracteresTexto; ++k)
      texto += "\xF0\x9F\x94\x8C";
   VTArranjo* arranjo = a.arranjos->InsereArranjo();
   for (std::string* t : {&arranjo->TipoRede, &arranjo->ClasseTensao, &arranjo->TipoCondutor,
                          &arranjo->Bitola, &arranjo->Configuracao})
      *t = texto;
   arranjo->Transposicao = true;
   // The widest value within the limit: written as -999999999.99999988.
   const double maior = std::nextafter(-1e9, 0.0);
   ASSERT_EQ(DoubleToStr("%9.8f", maior, '.'), "-999999999.99999988");
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         arranjo->R[i][j] = maior;
         arranjo->X[i][j] = maior;
      }
   }
   ASSERT_TRUE(a.Grava()) << a.bdado->MotivoFalhaGravacao();
   ASSERT_TRUE(b.Le());
   ASSERT_EQ(b.Lista().size(), 1u);
   EXPECT_EQ(b.Lista()[0]->Configuracao, texto);
   EXPECT_EQ(b.Lista()[0]->X[2][2], arranjo->X[2][2]);
   EXPECT_TRUE(avisos.empty());
}

// Whether the process is waiting for a lock, as the kernel lists it.
bool EsperaTrava(pid_t pid) {
   std::ifstream travas("/proc/locks");
   const std::string marca = " " + std::to_string(pid) + " ";
   for (std::string linha; std::getline(travas, linha);) {
      if (linha.find("->") != std::string::npos && linha.find(marca) != std::string::npos)
         return true;
   }
   return false;
}

// B, in another process, saves while A is in the middle of its own save
// (A holds the lock, has checked and is writing): B waits, and then finds
// A's version instead of writing over it.
TEST_F(BDadoVersion, CheckAndWriteAreOneStepAgainstAnotherProcess) {
   if (!std::ifstream("/proc/locks"))
      GTEST_SKIP() << "the kernel lists no locks here";
   GravaArquivo(ArquivoArranjos());
   ASSERT_TRUE(b.Le());
   int canal[2];
   ASSERT_EQ(::pipe(canal), 0);
   const pid_t filho = ::fork();
   ASSERT_GE(filho, 0);
   if (filho == 0) {
      ::close(canal[1]);
      char c = 0;
      if (::read(canal[0], &c, 1) != 1)
         ::_exit(10);
      b.Novo("Do outro processo");
      const bool gravou = b.Grava();
      ::_exit(gravou ? 1 : b.bdado->MudancaExterna() == Mudanca::Gravado ? 0 : 2);
   }
   ::close(canal[0]);
   const std::string daA = ArquivoArranjos(Junta(CamposArranjo(50)));
   {
      // Taken after the fork: the child holds no copy of it.
      const TTravaPasta trava(pasta.Arquivo("Dat"));
      EXPECT_TRUE(trava.Ativa());
      EXPECT_EQ(::write(canal[1], "g", 1), 1);
      bool espera = false;
      for (int k = 0; k < 4000 && !espera; ++k) {
         espera = EsperaTrava(filho);
         if (!espera)
            ::usleep(5000);
      }
      EXPECT_TRUE(espera) << "the other process did not wait for the lock";
      EXPECT_TRUE(GravaArquivoSeguro(Caminho(), daA));
   }
   ::close(canal[1]);
   int estado = 0;
   ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
   ASSERT_TRUE(WIFEXITED(estado));
   EXPECT_EQ(WEXITSTATUS(estado), 0) << "1: it wrote over the other version";
   EXPECT_EQ(Arquivo(), daA);
}

}  // namespace
