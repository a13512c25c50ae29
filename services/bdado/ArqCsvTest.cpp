#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Funcao.h"
#include "PastaTeste.h"
#include "TArqCsv.h"

namespace {

using Lista = std::vector<std::string>;

class BDadoArqCsv : public ::testing::Test {
protected:
   void SetUp() override {
      ASSERT_FALSE(pasta.Caminho().empty());
      avisoAnterior = DefineAviso([this](const std::string& texto) { avisos.push_back(texto); });
   }
   void TearDown() override { DefineAviso(avisoAnterior); }

   // Opens a file of the given bytes for reading.
   bool Abre(const std::string& bytes) {
      return csv->Open(pasta.Grava("t.csv", bytes), VTArqCsv::modoLeitura);
   }

   // Every record, from GetFirst until the end.
   std::vector<Lista> LeTudo() {
      std::vector<Lista> registros;
      for (Lista* r = csv->GetFirst(); r != nullptr; r = csv->GetNext())
         registros.push_back(*r);
      return registros;
   }

   PastaTeste pasta;
   std::unique_ptr<VTArqCsv> csv{NewObjArqCsv()};
   std::vector<std::string> avisos;
   AvisoFn avisoAnterior;
};

TEST(BDadoArqCsvCampos, SplitsLikeTheFunctionLibrary) {
   // The reader's own splitter must give what ExtraiCampos gives, also when
   // the list it fills held more or fewer (and longer) strings before.
   const char* linhas[] = {
       "",     ";",     "a",   "a;",       ";a",     " a ; b ;c ", "\t",
       "a;;b", " ; ; ", "x\r", "1; 2\r\n", "çã; é ", "a\x01",      "longo demais para o SSO; z"};
   const Lista anteriores[] = {{}, {"um texto bem mais longo que o campo", "b", "c", "d", "e"}};
   for (const char* linha : linhas) {
      for (const Lista& anterior : anteriores) {
         Lista esperado{"lixo"}, obtido = anterior;
         ExtraiCampos(linha, ";", &esperado);
         TArqCsv::SeparaCampos(linha, obtido);
         EXPECT_EQ(obtido, esperado) << testing::PrintToString(std::string(linha));
      }
   }
}

TEST_F(BDadoArqCsv, NoRecordInEmptyOrHeaderOnlyFiles) {
   for (const char* bytes : {"", "a; b; c", "a; b; c\n", "a; b; c\r\n", "a; b; c\r"}) {
      SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
      ASSERT_TRUE(Abre(bytes));
      EXPECT_TRUE(csv->Active());
      EXPECT_FALSE(csv->Eof());
      EXPECT_EQ(csv->GetFirst(), nullptr);
      EXPECT_TRUE(csv->Eof());
      EXPECT_EQ(csv->GetNext(), nullptr);
   }
   EXPECT_TRUE(avisos.empty());
}

TEST_F(BDadoArqCsv, ReadsHeaderAndRecordsWhateverTheLineEnds) {
   const std::vector<Lista> esperado{{"1", "x y", "3"}, {"4", "", "6"}};
   for (const char* fim : {"\n", "\r\n", "\r"}) {
      SCOPED_TRACE(testing::PrintToString(std::string(fim)));
      const std::string f = fim;
      ASSERT_TRUE(Abre(" Um ;Dois;  Tres " + f + "1; x y ;3" + f + "4;;6" + f));
      EXPECT_EQ(*csv->GetFieldNames(), (Lista{"Um", "Dois", "Tres"}));
      EXPECT_EQ(LeTudo(), esperado);
      EXPECT_TRUE(csv->Eof());
   }
}

TEST_F(BDadoArqCsv, FieldAccessByNameIgnoresCase) {
   ASSERT_TRUE(Abre("TipoRede; R11\nLT 138 kV; 0.5\n"));
   ASSERT_NE(csv->GetFirst(), nullptr);
   EXPECT_EQ(csv->FieldByName("tiporede"), "LT 138 kV");
   EXPECT_EQ(csv->FieldByName("r11"), "0.5");
   EXPECT_EQ(csv->FieldByName("X11"), "");
   EXPECT_EQ(csv->FieldByIndex(1), "0.5");
   EXPECT_EQ(csv->FieldByIndex(-1), "");
   EXPECT_EQ(csv->FieldByIndex(2), "");
}

TEST_F(BDadoArqCsv, FieldByNameFindsTheFirstColumnOfANameInAnyOrderOfAsking) {
   ASSERT_TRUE(Abre("a; b; A; c\n1; 2; 3; 4\n"));
   ASSERT_NE(csv->GetFirst(), nullptr);
   const std::pair<const char*, const char*> pedidos[] = {{"a", "1"}, {"A", "1"}, {"c", "4"},
                                                          {"b", "2"}, {"a", "1"}, {"b", "2"},
                                                          {"A", "1"}, {"C", "4"}};
   for (const auto& [nome, valor] : pedidos)
      EXPECT_EQ(csv->FieldByName(nome), valor) << nome;
}

TEST_F(BDadoArqCsv, RecordWithOtherFieldCountEndsTheReading) {
   // A short first record gives nothing; a short third stops after two,
   // and the good line after it is not read.
   ASSERT_TRUE(Abre("a;b;c\n1;2\n4;5;6\n"));
   EXPECT_EQ(csv->GetFirst(), nullptr);
   EXPECT_TRUE(csv->Eof());

   ASSERT_TRUE(Abre("a;b;c\n1;2;3\n4;5;6\n7;8\n9;10;11\n"));
   EXPECT_EQ(LeTudo(), (std::vector<Lista>{{"1", "2", "3"}, {"4", "5", "6"}}));
   EXPECT_TRUE(csv->Eof());

   // An empty header is no table, so empty lines are no records.
   ASSERT_TRUE(Abre("\n\n\n"));
   EXPECT_EQ(csv->GetFirst(), nullptr);
}

TEST_F(BDadoArqCsv, LastRecordWithoutLineEndIsRead) {
   ASSERT_TRUE(Abre("a;b\n1;2\n3;4"));
   ASSERT_NE(csv->GetFirst(), nullptr);
   Lista* r = csv->GetNext();
   ASSERT_NE(r, nullptr);
   EXPECT_EQ(*r, (Lista{"3", "4"}));
   EXPECT_FALSE(csv->Eof());
   EXPECT_EQ(csv->GetNext(), nullptr);
   EXPECT_TRUE(csv->Eof());
}

TEST_F(BDadoArqCsv, LongLinesComeInPiecesOf2047Characters) {
   // One column, so each piece is a record of its own.
   const std::string longa(3000, 'x');
   ASSERT_TRUE(Abre("a\n" + longa + "\n" + std::string(2046, 'y') + "\r\nz\n"));
   EXPECT_EQ(
       LeTudo(),
       (std::vector<Lista>{
           {std::string(2047, 'x')}, {std::string(953, 'x')}, {std::string(2046, 'y')}, {"z"}}));
}

TEST_F(BDadoArqCsv, CrLfSplitAcrossReadBlocksIsOneLineEnd) {
   // A header of 17 bytes and records of 16 put a CR as the last byte of
   // every 64 KiB read block (65536 - 17 = 4094 x 16 + 15).
   std::string bytes = "coluna_unica000\r\n";
   const int n = 10000;
   for (int i = 0; i < n; ++i)
      bytes += "00000000000000\r\n";
   ASSERT_TRUE(Abre(bytes));
   const auto registros = LeTudo();
   ASSERT_EQ(registros.size(), static_cast<size_t>(n));
   for (const Lista& r : registros)
      ASSERT_EQ(r, Lista{"00000000000000"});
}

TEST_F(BDadoArqCsv, GetFirstStartsAgainFromTheTop) {
   ASSERT_TRUE(Abre("a\n1\n2\n"));
   EXPECT_EQ(LeTudo().size(), 2u);
   EXPECT_TRUE(csv->Eof());
   EXPECT_EQ(LeTudo().size(), 2u);
}

TEST_F(BDadoArqCsv, ReadErrorIsShownAndEndsTheReading) {
   // Reading the process's own memory file at offset 0 fails with an I/O error.
   ASSERT_TRUE(csv->Open("/proc/self/mem", VTArqCsv::modoLeitura));
   EXPECT_TRUE(csv->GetFieldNames()->empty());
   EXPECT_EQ(csv->GetFirst(), nullptr);
   EXPECT_TRUE(csv->Eof());
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_EQ(avisos[0].rfind("TArqCsv::First(): ", 0), 0u) << avisos[0];
   EXPECT_GT(avisos[0].size(), std::string("TArqCsv::First(): ").size());
}

TEST_F(BDadoArqCsv, OpenFailuresLeaveTheFileClosed) {
   EXPECT_FALSE(csv->Open(pasta.Arquivo("falta.csv"), VTArqCsv::modoLeitura));
   EXPECT_FALSE(csv->Open(pasta.Caminho(), VTArqCsv::modoLeitura));
   EXPECT_FALSE(csv->Open(pasta.Arquivo("nao/existe/t.csv"), VTArqCsv::modoEscrita));
   EXPECT_FALSE(csv->Active());
   const Lista xyz{"x", "y", "z"};
   EXPECT_FALSE(csv->SetNext(&xyz));

   ASSERT_TRUE(Abre("a\n1\n"));
   EXPECT_FALSE(csv->Open(pasta.Arquivo("t.csv"), 3));
   EXPECT_FALSE(csv->Active());
   EXPECT_TRUE(csv->Eof());
   EXPECT_EQ(csv->GetFirst(), nullptr);
   EXPECT_EQ(csv->GetNext(), nullptr);
}

TEST_F(BDadoArqCsv, WritesFieldsJoinedBySemicolonAndBlank) {
   const std::string path = pasta.Arquivo("w.csv");
   ASSERT_TRUE(csv->Open(path, VTArqCsv::modoEscrita));
   const Lista nomes{"A", "B", "C"}, xyz{"x", "y", "z"}, vazia;
   EXPECT_TRUE(csv->SetFieldNames(&nomes));
   EXPECT_TRUE(csv->GetFieldNames()->empty());
   EXPECT_TRUE(csv->SetNext(&xyz));
   EXPECT_FALSE(csv->SetNext(&vazia));
   EXPECT_FALSE(csv->SetNext(nullptr));
   // Flushed line by line: the bytes are there before the file is closed.
   EXPECT_EQ(pasta.Le("w.csv"), "A; B; C\nx; y; z\n");
   EXPECT_EQ(csv->GetFirst(), nullptr);
   csv->Close();
   EXPECT_FALSE(csv->Active());
   EXPECT_FALSE(csv->SetNext(&xyz));
   EXPECT_EQ(pasta.Le("w.csv"), "A; B; C\nx; y; z\n");
}

TEST_F(BDadoArqCsv, RefusesALineTooLongToBeReadBack) {
   ASSERT_TRUE(csv->Open(pasta.Arquivo("w.csv"), VTArqCsv::modoEscrita));
   // The reader takes 2046 characters and the line end as one line.
   const Lista cabe{std::string(2043, 'a'), "b"};   // 2043 + "; " + 1 = 2046
   const Lista longa{std::string(2044, 'a'), "b"};  // 2047: one character too many
   EXPECT_TRUE(csv->SetNext(&cabe));
   EXPECT_FALSE(csv->SetNext(&longa));
   csv->Close();

   ASSERT_TRUE(Abre("a;b\n" + pasta.Le("w.csv") + pasta.Le("w.csv")));
   EXPECT_EQ(LeTudo().size(), 2u);
}

// A table of one column whose value is empty would be an empty line, which
// reads back as no field at all: the header would be lost, or every record
// after that one.
TEST_F(BDadoArqCsv, RefusesALineOfOneEmptyField) {
   ASSERT_TRUE(csv->Open(pasta.Arquivo("w.csv"), VTArqCsv::modoEscrita));
   const Lista nome{"A"}, vazio{""}, x{"x"}, duasVazias{"", ""};
   EXPECT_TRUE(csv->SetFieldNames(&nome));
   EXPECT_TRUE(csv->SetNext(&x));
   EXPECT_FALSE(csv->SetNext(&vazio));
   EXPECT_FALSE(csv->SetFieldNames(&vazio));
   csv->Close();
   EXPECT_EQ(pasta.Le("w.csv"), "A\nx\n");

   ASSERT_TRUE(csv->Open(pasta.Arquivo("w2.csv"), VTArqCsv::modoEscrita));
   EXPECT_TRUE(csv->SetNext(&duasVazias));  // "; " reads back as two empty fields
   csv->Close();
   ASSERT_TRUE(Abre("a;b\n" + pasta.Le("w2.csv")));
   EXPECT_EQ(LeTudo(), (std::vector<Lista>{{"", ""}}));
}

}  // namespace
