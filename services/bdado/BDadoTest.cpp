// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Arranjo.h"
#include "ArranjosDanificados.h"
#include "BDado.h"
#include "Funcao.h"
#include "PastaTeste.h"
#include "TApl.h"
#include "TBDado.h"
#include "TInfosetTeste.h"
#include "TTroca.h"

namespace {

using namespace arranjos_teste;

// The header the writer puts out: names joined by "; ", six text and flag columns, then R and X
// for the nine matrix elements in row order from R11 to X33, and a LF line end.
const std::string kCabecalho =
    "TipoRede; ClasseTensao; TipoCondutor; Bitola; Configuracao; Transposicao; R11; X11; R12; X12; "
    "R13; X13; R21; X21; R22; X22; R23; X23; R31; X31; R32; X32; R33; X33\n";

// A record line in the writer's own format: the texts, the flag and R, X
// pairs whose values are base + the element's position.
std::string Registro(const std::string& nome, int transposicao, double base) {
   std::string linha =
       nome + "; 13,8 kV; CAA Linnet; 336,4 MCM; Cruzeta; " + std::to_string(transposicao);
   // k runs over the nine elements in row order, so element (i, j) has k = 3i + j; with base 10,
   // R[1][2] is 15 and X[1][2] is -5.
   for (int k = 0; k < 9; ++k) {
      linha += "; " + DoubleToStr("%9.8f", base + k, '.');
      // %9.8f gives eight decimals, so X values with repeating decimals come back only to within
      // rounding.
      linha += "; " + DoubleToStr("%9.8f", -(base + k) / 3.0, '.');
   }
   return linha + "\n";
}

// A list that cannot create every second arrangement.
class TArranjosFalhos : public VTArranjos {
   QV_CLASSE(TArranjosFalhos, VTArranjos)

public:
   ~TArranjosFalhos() noexcept(false) override { delete lista; }
   VTArranjo* InsereArranjo() override {
      // Every second call fails: with three records the first and third are created and the second
      // gets nullptr; the other members pass straight to the real list that the destructor
      // deletes.
      return (++chamadas % 2 == 0) ? nullptr : lista->InsereArranjo();
   }
   std::vector<VTArranjo*>* PM_GetLista() override { return lista->PM_GetLista(); }
   bool ExcluiArranjo(VTArranjo* a) override { return lista->ExcluiArranjo(a); }

private:
   VTArranjos* lista = DLL_NewObjArranjos();
   int chamadas = 0;
};

class BDadoArranjos : public ::testing::Test {
protected:
   void SetUp() override {
      // Reading and writing use Dat/Arranjo.csv under the infoset's folder, so the Dat folder must
      // exist before any test writes the file.
      ASSERT_FALSE(pasta.Caminho().empty());
      ASSERT_TRUE(ForceDirectories(pasta.Arquivo("Dat")));
      apl.reset(NewObjApl(nullptr, nullptr));
      apl->Add(new TInfosetTeste(pasta.Caminho()));
      apl->Add(arranjos = DLL_NewObjArranjos());
      // Swaps the program's message function for one that collects into avisos, so the messages of
      // databases made by DLL_NewObjBDado can be checked.
      trocaAviso.emplace(DefineAviso,
                         [this](const std::string& texto) { avisos.push_back(texto); });
   }
   // The swap is reset here, before the fixture's members are destroyed, because its lambda refers
   // to avisos through this.
   void TearDown() override { trocaAviso.reset(); }

   bool Le() {
      // Each call makes a new database through the library's factory, so nothing from an earlier
      // call carries over; a null result counts as a failure.
      std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl.get()));
      return bdado && bdado->LeArranjos();
   }
   bool Grava() {
      std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl.get()));
      return bdado && bdado->GravaArranjos();
   }
   // Returns the list itself by reference, so tests see what was read and can clear it with
   // LimpaTList before reading again.
   std::vector<VTArranjo*>& Lista() { return *arranjos->PM_GetLista(); }
   std::vector<std::string> Nomes() {
      std::vector<std::string> nomes;
      for (const VTArranjo* a : Lista())
         nomes.push_back(a->TipoRede);
      return nomes;
   }
   std::string Caminho() const { return pasta.Arquivo("Dat/Arranjo.csv"); }
   std::string Arquivo() const { return pasta.Le("Dat/Arranjo.csv"); }
   void GravaArquivo(const std::string& bytes) { pasta.Grava("Dat/Arranjo.csv", bytes); }
   // Lists the file names in Dat, so a test can show that no temporary file or copy was left.
   std::vector<std::string> ConteudoDat() const {
      std::vector<std::string> nomes;
      for (const auto& e : std::filesystem::directory_iterator(pasta.Arquivo("Dat")))
         nomes.push_back(e.path().filename().string());
      return nomes;
   }
   VTArranjo* Novo(const std::string& tipoRede) {
      VTArranjo* a = arranjos->InsereArranjo();
      a->TipoRede = tipoRede;
      return a;
   }

   PastaTeste pasta;
   std::unique_ptr<VTApl> apl;
   VTArranjos* arranjos = nullptr;
   std::vector<std::string> avisos;
   std::optional<TTroca<AvisoFn>> trocaAviso;
};

TEST_F(BDadoArranjos, MissingFileIsReportedAndTheListStaysEmpty) {
   EXPECT_FALSE(Le());
   EXPECT_EQ(avisos,
             std::vector<std::string>{"Não foi encontrado o arquivo de configuração de arranjos"});
   EXPECT_TRUE(Lista().empty());
}

// The database itself shows nothing: what its calls have to tell waits, in
// order, for its caller, or goes to the function it was made with, as it
// arises. The library's factory gives it the program's message box.
TEST_F(BDadoArranjos, DatabaseHandsItsMessagesToItsCaller) {
   const std::string semArquivo = "Não foi encontrado o arquivo de configuração de arranjos";
   const std::string semArranjos =
       "O arquivo de configuração de arranjos " + Caminho() + " não tem nenhum arranjo cadastrado.";
   // Made without a function, so the database holds its messages for its caller.
   std::unique_ptr<VTBDado> modelo(NewObjBDado(apl.get()));
   EXPECT_FALSE(modelo->LeArranjos());
   // A header-only file reads without failing but still warns that there are no arrangements.
   GravaArquivo(kCabecalho);
   EXPECT_TRUE(modelo->LeArranjos());
   EXPECT_TRUE(avisos.empty());
   // Both messages come out in the order they arose, and a second call gets nothing, so each
   // message is handed over once.
   EXPECT_EQ(modelo->AvisosPendentes(), (std::vector<std::string>{semArquivo, semArranjos}));
   EXPECT_TRUE(modelo->AvisosPendentes().empty());

   std::vector<std::string> dados;
   std::unique_ptr<VTBDado> comFuncao(
       NewObjBDado(apl.get(), [&](const std::string& texto) { dados.push_back(texto); }));
   EXPECT_TRUE(comFuncao->LeArranjos());
   EXPECT_EQ(dados, std::vector<std::string>{semArranjos});
   EXPECT_TRUE(comFuncao->AvisosPendentes().empty());
   EXPECT_TRUE(avisos.empty());

   // The library's factory sends messages to the program's message box, which SetUp redirected
   // into avisos.
   EXPECT_TRUE(std::unique_ptr<VTBDado>(DLL_NewObjBDado(apl.get()))->LeArranjos());
   EXPECT_EQ(avisos, std::vector<std::string>{semArranjos});
}

// Nothing is lost in such files, but the student is told there are no
// arrangements.
TEST_F(BDadoArranjos, EmptyAndHeaderOnlyFilesAreReported) {
   const std::string vazio = "O arquivo de configuração de arranjos " + Caminho() +
                             " está vazio: não há nenhum arranjo cadastrado.";
   const std::string semArranjos =
       "O arquivo de configuração de arranjos " + Caminho() + " não tem nenhum arranjo cadastrado.";
   // An empty file gets its own message; a header with or without its final LF gets the other one.
   const std::pair<std::string, std::string> casos[] = {
       {"", vazio},
       {kCabecalho, semArranjos},
       {kCabecalho.substr(0, kCabecalho.size() - 1), semArranjos},
   };
   for (const auto& [bytes, aviso] : casos) {
      SCOPED_TRACE(bytes);
      avisos.clear();
      GravaArquivo(bytes);
      EXPECT_TRUE(Le());
      EXPECT_EQ(avisos, std::vector<std::string>{aviso});
      EXPECT_TRUE(Lista().empty());
      // None of these files is damaged, so the read succeeds and leaves no damage text.
      EXPECT_EQ(arranjos->DanoLeitura, "");
   }
}

// A mark of UTF-8 at the start and CR LF line ends read as the plain file.
TEST_F(BDadoArranjos, ByteOrderMarkAndCrLfReadWhole) {
   for (const std::string& bytes : {"\xEF\xBB\xBF" + ArquivoArranjos(), ArquivoArranjos("", "\r\n"),
                                    "\xEF\xBB\xBF" + ArquivoArranjos("", "\r\n")}) {
      // Reading appends to the list, so the list is cleared before each variant.
      LimpaTList(&Lista());
      GravaArquivo(bytes);
      EXPECT_TRUE(Le());
      EXPECT_EQ(Nomes(), NomesArranjos({1, 2, 3, 4, 5, 6, 7, 8, 9}));
      EXPECT_DOUBLE_EQ(Lista()[4]->R[2][2], 0.58);
      EXPECT_TRUE(Lista()[4]->Transposicao);
   }
   EXPECT_TRUE(avisos.empty());
   EXPECT_EQ(arranjos->DanoLeitura, "");
}

// Each damaged file: one report naming the file, the line and the fault;
// the arrangements of the good lines read; saving first keeps the old bytes
// in a copy beside the file, and after that the list counts as read whole.
TEST_F(BDadoArranjos, DamagedFilesAreReportedAndKeptInACopyOnSave) {
   for (const ArquivoDanificado& caso : ArquivosDanificados()) {
      SCOPED_TRACE(caso.nome);
      // The copy from the previous case is removed, so the check below compares this case's bytes
      // only.
      std::filesystem::remove(pasta.Arquivo("Dat/Arranjo-danificado.csv"));
      LimpaTList(&Lista());
      arranjos->DanoLeitura.clear();
      avisos.clear();
      GravaArquivo(caso.bytes);

      EXPECT_FALSE(Le());
      ASSERT_EQ(avisos.size(), 1u);
      const std::string linha = "Linha " + std::to_string(caso.linha) + ": " + caso.dano + ".\n";
      EXPECT_EQ(avisos[0].rfind("O arquivo de configuração de arranjos " + Caminho() +
                                    " não foi lido por inteiro.\n" + linha,
                                0),
                0u)
          << avisos[0];
      EXPECT_EQ(Nomes(), caso.lidos);
      // The list keeps the same fault in lower case, with no final full stop.
      EXPECT_EQ(
          arranjos->DanoLeitura.rfind("linha " + std::to_string(caso.linha) + ": " + caso.dano, 0),
          0u)
          << arranjos->DanoLeitura;

      // The first save keeps the damaged bytes in Arranjo-danificado.csv before writing, then
      // clears DanoLeitura.
      ASSERT_TRUE(Grava());
      EXPECT_EQ(pasta.Le("Dat/Arranjo-danificado.csv"), caso.bytes);
      EXPECT_EQ(arranjos->DanoLeitura, "");
      const std::string gravado = Arquivo();
      // With DanoLeitura cleared, a second save writes the same bytes and makes no second copy.
      ASSERT_TRUE(Grava());
      EXPECT_EQ(pasta.Le("Dat/Arranjo-danificado.csv"), caso.bytes);
      EXPECT_EQ(Arquivo(), gravado);
      EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("Dat/Arranjo-danificado-2.csv")));
      LimpaTList(&Lista());
      avisos.clear();
      // The rewritten file now reads without fault and holds the arrangements that were read
      // before.
      EXPECT_TRUE(Le());
      EXPECT_EQ(Nomes(), caso.lidos);
   }
}

TEST_F(BDadoArranjos, OneReportCountsTheOtherDamagedLines) {
   GravaArquivo(ArquivoArranjos(QuintaCom(6, "abc")) + "\n" + "x; y\n");
   EXPECT_FALSE(Le());
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_NE(avisos[0].find("Linha 6: o valor \"abc\" da coluna R11 não é um número válido.\n"
                            "Mais 2 linhas não foram lidas.\n"),
             std::string::npos)
       << avisos[0];
   // The count of the other damaged lines is part of the damage text, joined to the first fault by
   // "; ".
   EXPECT_EQ(arranjos->DanoLeitura,
             "linha 6: o valor \"abc\" da coluna R11 não é um número válido; mais 2 linhas não "
             "foram lidas");
   EXPECT_EQ(Lista().size(), 8u);
}

// A copy is never written over an earlier one; without a copy nothing is written.
TEST_F(BDadoArranjos, CopiesOfDamagedFilesAreKeptApart) {
   pasta.Grava("Dat/Arranjo-danificado.csv", "antiga");
   const std::string danificado = ArquivoArranjos("\n" + Junta(CamposArranjo(5)));
   GravaArquivo(danificado);
   EXPECT_FALSE(Le());
   ASSERT_TRUE(Grava());
   // An existing copy is never written over: the new one goes to the next free name.
   EXPECT_EQ(pasta.Le("Dat/Arranjo-danificado.csv"), "antiga");
   EXPECT_EQ(pasta.Le("Dat/Arranjo-danificado-2.csv"), danificado);

   for (int n = 1; n <= TBDado::maxCopias; ++n)
      pasta.Grava("Dat/" + TBDado::NomeCopia(n), "ocupado");
   GravaArquivo(danificado);
   // Set by hand: it marks the list as read from a damaged file, so the save must keep a copy
   // first.
   arranjos->DanoLeitura = "linha 6: está em branco";
   avisos.clear();
   // With no free name the save fails, the file keeps its bytes, one message is given and
   // DanoLeitura is left as it was.
   EXPECT_FALSE(Grava());
   EXPECT_EQ(Arquivo(), danificado);
   EXPECT_EQ(avisos, std::vector<std::string>{"Não foi possível guardar a cópia do arquivo de "
                                              "configuração de arranjos danificado: a base de "
                                              "dados não foi gravada"});
   EXPECT_EQ(arranjos->DanoLeitura, "linha 6: está em branco");
}

TEST_F(BDadoArranjos, ReadsEveryFieldInFileOrderAppendingToTheList) {
   // An arrangement already in the list shows that reading appends after it rather than replacing
   // it.
   Novo("já estava");
   GravaArquivo(kCabecalho + Registro("Primeira", 0, 0.1) + Registro("Segunda", 1, 10.0) +
                Registro("Terceira", 0, 100.0));
   EXPECT_TRUE(Le());
   EXPECT_TRUE(avisos.empty());
   ASSERT_EQ(Lista().size(), 4u);
   EXPECT_EQ(Lista()[0]->TipoRede, "já estava");
   EXPECT_EQ(Lista()[1]->TipoRede, "Primeira");
   EXPECT_EQ(Lista()[2]->TipoRede, "Segunda");
   EXPECT_EQ(Lista()[3]->TipoRede, "Terceira");
   // The second record: base 10 and flag 1.
   const VTArranjo* a = Lista()[2];
   EXPECT_EQ(a->ClasseTensao, "13,8 kV");
   EXPECT_EQ(a->TipoCondutor, "CAA Linnet");
   EXPECT_EQ(a->Bitola, "336,4 MCM");
   EXPECT_EQ(a->Configuracao, "Cruzeta");
   EXPECT_TRUE(a->Transposicao);
   EXPECT_FALSE(Lista()[1]->Transposicao);
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         EXPECT_NEAR(a->R[i][j], 10.0 + 3 * i + j, 1e-9) << i << j;
         // X is -(base + k)/3, whose decimals never end, so it is checked only to within the eight
         // written decimals.
         EXPECT_NEAR(a->X[i][j], -(10.0 + 3 * i + j) / 3.0, 1e-8) << i << j;
      }
   }
}

TEST_F(BDadoArranjos, ColumnsAreFoundInAnyOrderAndCase) {
   // Every name differs in case, there are no blanks after the semicolons, the order is scrambled
   // and most columns are missing.
   GravaArquivo(
       "x33;R33;x12;r12;TRANSPOSICAO;configuracao;BITOLA;tipocondutor;classetensao;tiporede\r\n"
       "9.5; 0.25; 3; 0.75; 1; Vertical; 1/0 AWG; CA Poppy; 220/127 V; Secundária\r\n");
   EXPECT_TRUE(Le());
   ASSERT_EQ(Lista().size(), 1u);
   const VTArranjo* a = Lista()[0];
   EXPECT_EQ(a->TipoRede, "Secundária");
   EXPECT_EQ(a->ClasseTensao, "220/127 V");
   EXPECT_EQ(a->TipoCondutor, "CA Poppy");
   EXPECT_EQ(a->Bitola, "1/0 AWG");
   EXPECT_EQ(a->Configuracao, "Vertical");
   EXPECT_TRUE(a->Transposicao);
   EXPECT_DOUBLE_EQ(a->R[2][2], 0.25);
   EXPECT_DOUBLE_EQ(a->X[2][2], 9.5);
   EXPECT_DOUBLE_EQ(a->R[0][1], 0.75);
   EXPECT_DOUBLE_EQ(a->X[0][1], 3.0);
   // Columns the file does not have read as 0.
   EXPECT_EQ(a->R[0][0], 0.0);
   EXPECT_EQ(a->X[1][0], 0.0);
}

TEST_F(BDadoArranjos, FlagsAndNumbersThatRead) {
   struct Caso {
      const char* transposicao;
      const char* r11;
      bool transposta;
      double valorR11;
   };
   // From these cases, any flag other than zero counts as transposed ("2" and "-1"), while "0" and
   // "00" do not; R11 takes signs, exponents and the smallest denormal.
   const Caso casos[] = {{"2", "0", true, 0.0},
                         {"0", "-1.5", false, -1.5},
                         {"1", "1e3", true, 1000.0},
                         {"-1", "+0.25", true, 0.25},
                         {"00", "5e-324", false, 5e-324}};
   std::string bytes = "Transposicao; R11\n";
   for (const Caso& c : casos)
      bytes += std::string(c.transposicao) + "; " + c.r11 + "\n";
   GravaArquivo(bytes);
   EXPECT_TRUE(Le());
   EXPECT_TRUE(avisos.empty());
   ASSERT_EQ(Lista().size(), std::size(casos));
   for (size_t k = 0; k < std::size(casos); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(Lista()[k]->Transposicao, casos[k].transposta);
      EXPECT_EQ(Lista()[k]->R[0][0], casos[k].valorR11);
   }
}

TEST_F(BDadoArranjos, SkipsRecordsTheListCannotCreate) {
   auto* falhos = new TArranjosFalhos();
   // The list is removed from the registry before it is deleted, so the registry never holds a
   // deleted list; arranjos then points at the failing list for the helpers.
   apl->Remove(arranjos);
   delete arranjos;
   apl->Add(arranjos = falhos);
   GravaArquivo(kCabecalho + Registro("1", 0, 1.0) + Registro("2", 0, 2.0) + Registro("3", 0, 3.0));
   // What the list could not take is not in it, and so is not read whole.
   EXPECT_FALSE(Le());
   ASSERT_EQ(Lista().size(), 2u);
   EXPECT_EQ(Lista()[0]->TipoRede, "1");
   EXPECT_EQ(Lista()[1]->TipoRede, "3");
   EXPECT_EQ(arranjos->DanoLeitura,
             "linha 3: o arranjo não pôde ser criado na lista (falta de memória)");
   EXPECT_EQ(avisos.size(), 1u);
}

// The table file shows the error itself; the report then names the line,
// and as no copy of the bytes can be kept, nothing is written over them.
TEST_F(BDadoArranjos, ReadErrorIsReportedAndNothingWrittenOverTheFile) {
   // A database file that cannot be read from its first byte on.
   std::filesystem::create_symlink("/proc/self/mem", pasta.Arquivo("Dat/Arranjo.csv"));
   EXPECT_FALSE(Le());
   ASSERT_EQ(avisos.size(), 2u);
   EXPECT_EQ(avisos[0].rfind("TArqCsv::First(): ", 0), 0u) << avisos[0];
   EXPECT_NE(avisos[1].find("Linha 1: não pôde ser lida (erro de leitura do arquivo)."),
             std::string::npos)
       << avisos[1];
   EXPECT_TRUE(Lista().empty());
   Novo("Nova");
   // The damaged file cannot be copied, so the save fails and the link is left in place.
   EXPECT_FALSE(Grava());
   EXPECT_TRUE(std::filesystem::is_symlink(pasta.Arquivo("Dat/Arranjo.csv")));
   EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("Dat/Arranjo-danificado.csv")));
}

TEST_F(BDadoArranjos, UnreadableFileIsReported) {
   GravaArquivo(ArquivoArranjos());
   std::filesystem::permissions(Caminho(), std::filesystem::perms::none);
   // A user who reads files regardless of permissions cannot test this, so the test is skipped
   // once the permissions are restored.
   if (std::FILE* teste = std::fopen(Caminho().c_str(), "rb")) {
      std::fclose(teste);
      std::filesystem::permissions(Caminho(), std::filesystem::perms(0644));
      GTEST_SKIP() << "this user reads files without read permission";
   }
   EXPECT_FALSE(Le());
   // Restored right after the read and before any check, so no check can leave the file
   // unreadable.
   std::filesystem::permissions(Caminho(), std::filesystem::perms(0644));
   EXPECT_EQ(avisos, std::vector<std::string>{"O arquivo de configuração de arranjos " + Caminho() +
                                              " não pôde ser aberto para leitura."});
   EXPECT_EQ(arranjos->DanoLeitura, "o arquivo não pôde ser aberto para leitura");
   EXPECT_TRUE(Lista().empty());
}

TEST_F(BDadoArranjos, WritesTheWritersFormat) {
   VTArranjo* a = Novo("LT 138 kV");
   a->ClasseTensao = "138 kV";
   a->TipoCondutor = "CAA Linnet";
   a->Bitola = "336,4 MCM";
   a->Configuracao = "Triangular";
   a->Transposicao = true;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         a->R[i][j] = (j == 0 ? 0.123456784 : 0.123456786) + i;  // rounded down, then up
         // For example, i = 1 and j = 2 gives 10.50000003.
         a->X[i][j] = 0.5 + 1e-8 * (j + 1) + 10 * i;
      }
   }
   // An arrangement left at its defaults writes empty texts, flag 0 and zeros.
   Novo("Vazio");
   EXPECT_TRUE(Grava());
   EXPECT_TRUE(avisos.empty());
   EXPECT_EQ(Arquivo(),
             kCabecalho +
                 "LT 138 kV; 138 kV; CAA Linnet; 336,4 MCM; Triangular; 1; "
                 "0.12345678; 0.50000001; 0.12345679; 0.50000002; 0.12345679; 0.50000003; "
                 "1.12345678; 10.50000001; 1.12345679; 10.50000002; 1.12345679; 10.50000003; "
                 "2.12345678; 20.50000001; 2.12345679; 20.50000002; 2.12345679; 20.50000003\n"
                 "Vazio; ; ; ; ; 0; 0.00000000; 0.00000000; 0.00000000; 0.00000000; 0.00000000; "
                 "0.00000000; 0.00000000; 0.00000000; 0.00000000; 0.00000000; 0.00000000; "
                 "0.00000000; 0.00000000; 0.00000000; 0.00000000; 0.00000000; 0.00000000; "
                 "0.00000000\n");
   // Only the database remains: no temporary file, and no copy, since the list was not read from a
   // damaged file.
   EXPECT_EQ(ConteudoDat(), std::vector<std::string>{"Arranjo.csv"});
}

TEST_F(BDadoArranjos, WriteThenReadGivesTheSameArrangements) {
   VTArranjo* a = Novo("Rede primária 13,8 kV");
   a->ClasseTensao = "13,8 kV";
   a->TipoCondutor = "CAA Raven";
   a->Bitola = "1/0 AWG";
   a->Configuracao = "Cruzeta 2 m";
   a->Transposicao = true;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         // Values with endless decimals, such as 0.7/3 and 1234/7, are checked to within 5e-9,
         // which is half of the last written decimal.
         a->R[i][j] = 0.7 / (1 + i + j) - 0.3 * j;
         a->X[i][j] = 1234.0 / 7.0 * (i - j);
      }
   }
   Novo("Segunda")->Transposicao = false;
   ASSERT_TRUE(Grava());
   const std::string gravado = Arquivo();

   LimpaTList(&Lista());
   ASSERT_TRUE(Le());
   ASSERT_EQ(Lista().size(), 2u);
   const VTArranjo* b = Lista()[0];
   EXPECT_EQ(b->TipoRede, "Rede primária 13,8 kV");
   EXPECT_EQ(b->ClasseTensao, "13,8 kV");
   EXPECT_EQ(b->TipoCondutor, "CAA Raven");
   EXPECT_EQ(b->Bitola, "1/0 AWG");
   EXPECT_EQ(b->Configuracao, "Cruzeta 2 m");
   EXPECT_TRUE(b->Transposicao);
   EXPECT_FALSE(Lista()[1]->Transposicao);
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         EXPECT_NEAR(b->R[i][j], 0.7 / (1 + i + j) - 0.3 * j, 5e-9);
         EXPECT_NEAR(b->X[i][j], 1234.0 / 7.0 * (i - j), 5e-9);
      }
   }
   // And writing what was read gives the same bytes.
   ASSERT_TRUE(Grava());
   EXPECT_EQ(Arquivo(), gravado);
}

TEST_F(BDadoArranjos, EmptyListWritesTheHeaderOnly) {
   GravaArquivo(kCabecalho + Registro("Antiga", 0, 1.0));
   // Saving an empty list replaces the old record with the header alone.
   EXPECT_TRUE(Grava());
   EXPECT_EQ(Arquivo(), kCabecalho);
   EXPECT_TRUE(Le());
   EXPECT_TRUE(Lista().empty());
}

TEST_F(BDadoArranjos, TextsCannotBreakTheFile) {
   VTArranjo* a = Novo("Rede; rural");
   a->Bitola = "1/0\r\nAWG";
   Novo("Depois");
   ASSERT_TRUE(Grava());
   LimpaTList(&Lista());
   ASSERT_TRUE(Le());
   ASSERT_EQ(Lista().size(), 2u);
   // The semicolon inside a text comes back as a comma and CR LF as two blanks, so the file keeps
   // one record per line and the same fields.
   EXPECT_EQ(Lista()[0]->TipoRede, "Rede, rural");
   EXPECT_EQ(Lista()[0]->Bitola, "1/0  AWG");
   EXPECT_EQ(Lista()[1]->TipoRede, "Depois");
}

TEST_F(BDadoArranjos, MissingDatFolderIsReportedAndNothingWritten) {
   // Dat is still empty here, so removing it succeeds.
   std::filesystem::remove(pasta.Arquivo("Dat"));
   Novo("Uma");
   EXPECT_FALSE(Grava());
   EXPECT_EQ(
       avisos,
       std::vector<std::string>{
           "Não foi encontrado a pasta para gravação do arquivo de configuração de arranjos"});
   // The failed save does not create the folder again.
   EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("Dat")));
}

// Each case makes the write fail a different way; the old database must
// stay as it was and no temporary file may be left behind.
TEST_F(BDadoArranjos, FailedWriteKeepsTheOldFile) {
   const std::string antigo = kCabecalho + Registro("Antiga", 1, 5.0);
   // 200 records of about 240 bytes each make the file far larger than the 8192-byte limit set
   // below, so the write stops part way.
   for (int i = 0; i < 200; ++i)
      Novo("Arranjo " + std::to_string(i));

   {
      SCOPED_TRACE("the file system refuses to grow the file part way");
      GravaArquivo(antigo);
      rlimit anterior{};
      ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
      rlimit limite = anterior;
      limite.rlim_cur = 8192;
      // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending
      // the process.
      const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
      const bool ok = Grava();
      // The limit and the signal are restored before any check, so a failing check cannot leave
      // them set for later tests.
      setrlimit(RLIMIT_FSIZE, &anterior);
      std::signal(SIGXFSZ, sinalAnterior);
      EXPECT_FALSE(ok);
      EXPECT_EQ(Arquivo(), antigo);
      EXPECT_EQ(ConteudoDat(), std::vector<std::string>{"Arranjo.csv"});
   }
   {
      SCOPED_TRACE("a record too long to be read back");
      // A field of 3000 characters makes a line longer than the 2046 that the reader accepts, so
      // the whole save is refused.
      Lista()[150]->Configuracao = std::string(3000, 'c');
      EXPECT_FALSE(Grava());
      EXPECT_EQ(Arquivo(), antigo);
      EXPECT_EQ(ConteudoDat(), std::vector<std::string>{"Arranjo.csv"});
      Lista()[150]->Configuracao.clear();
   }
   {
      SCOPED_TRACE("a read-only database");
      // The database is made read-only, while the Dat folder stays writable.
      std::filesystem::permissions(pasta.Arquivo("Dat/Arranjo.csv"), std::filesystem::perms(0444));
      EXPECT_FALSE(Grava());
      EXPECT_EQ(Arquivo(), antigo);
      EXPECT_EQ(ConteudoDat(), std::vector<std::string>{"Arranjo.csv"});
      std::filesystem::permissions(pasta.Arquivo("Dat/Arranjo.csv"), std::filesystem::perms(0644));
   }
   {
      SCOPED_TRACE("a folder in the place of the file");
      std::filesystem::remove(pasta.Arquivo("Dat/Arranjo.csv"));
      // A folder with a file inside stands where the database should be; the file in it must
      // survive the failed save.
      pasta.Grava("Dat/Arranjo.csv/dentro.txt", "x");
      EXPECT_FALSE(Grava());
      EXPECT_EQ(pasta.Le("Dat/Arranjo.csv/dentro.txt"), "x");
      EXPECT_EQ(ConteudoDat(), std::vector<std::string>{"Arranjo.csv"});
   }
   // None of these failed saves gives a message.
   EXPECT_TRUE(avisos.empty());
}

TEST_F(BDadoArranjos, ReplacedFileKeepsItsPermissions) {
   GravaArquivo(kCabecalho);
   // 0640 makes a change in permissions visible after the file is replaced.
   std::filesystem::permissions(pasta.Arquivo("Dat/Arranjo.csv"), std::filesystem::perms(0640));
   Novo("Uma");
   ASSERT_TRUE(Grava());
   EXPECT_EQ(std::filesystem::status(pasta.Arquivo("Dat/Arranjo.csv")).permissions(),
             std::filesystem::perms(0640));
}

TEST_F(BDadoArranjos, RegistryWithoutInfosetAnswersFalse) {
   // With a registry that has no infoset, or with no registry at all, both calls answer false and
   // give no message.
   std::unique_ptr<VTApl> vazio(NewObjApl(nullptr, nullptr));
   vazio->Add(DLL_NewObjArranjos());
   std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(vazio.get()));
   ASSERT_NE(bdado, nullptr);
   EXPECT_FALSE(bdado->LeArranjos());
   EXPECT_FALSE(bdado->GravaArranjos());
   std::unique_ptr<VTBDado> semRegistro(DLL_NewObjBDado(nullptr));
   EXPECT_FALSE(semRegistro->LeArranjos());
   EXPECT_TRUE(avisos.empty());
}

TEST_F(BDadoArranjos, ShippedDatabaseReadsAndWritesBackByteForByte) {
   std::string original;
   ASSERT_TRUE(LeArquivoInteiro(std::string(QV_TEST_DATA) + "/Arranjo.csv", original));
   GravaArquivo(original);
   ASSERT_TRUE(Le());
   EXPECT_TRUE(avisos.empty());
   // The shipped database has at least six arrangements, a positive diagonal in R and X, and both
   // flag values.
   ASSERT_GE(Lista().size(), 6u);
   bool transposta = false, naoTransposta = false;
   for (const VTArranjo* a : Lista()) {
      (a->Transposicao ? transposta : naoTransposta) = true;
      for (int i = 0; i < 3; ++i) {
         EXPECT_GT(a->R[i][i], 0.0) << a->TipoRede;
         EXPECT_GT(a->X[i][i], 0.0) << a->TipoRede;
      }
   }
   EXPECT_TRUE(transposta && naoTransposta);
   ASSERT_TRUE(Grava());
   // Writing it back gives the same bytes, so the shipped file is already in the writer's exact
   // format.
   EXPECT_EQ(Arquivo(), original);
}

}  // namespace
