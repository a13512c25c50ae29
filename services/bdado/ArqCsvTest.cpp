// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Nucleo.h"
#include "PastaTeste.h"
#include "TArqCsv.h"

namespace {

using Lista = std::vector<std::string>;

// The bytes of a literal, NUL bytes inside it included.
template <size_t N>
std::string Bytes(const char (&texto)[N]) {
   return std::string(texto, N - 1);
}

class BDadoArqCsv : public ::testing::Test {
protected:
   void SetUp() override { ASSERT_FALSE(pasta.Caminho().empty()); }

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
   std::vector<std::string> avisos;
   // What a failed reading has to tell the student comes here.
   std::unique_ptr<VTArqCsv> csv{
       NewObjArqCsv([this](const std::string& texto) { avisos.push_back(texto); })};
};

TEST(BDadoArqCsvFields, SplitsLikeTheFunctionLibrary) {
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

// A damaged line is passed over and the reading goes on with the next; the
// first one is named with its number and what is wrong with it.
TEST_F(BDadoArqCsv, DamagedLinesArePassedOverAndTheFirstIsNamed) {
   const std::string y(2046, 'y');
   const struct {
      const char* nome;
      std::string bytes;
      std::vector<Lista> registros;
      DanoTabela dano;
   } casos[] = {
       {"a short first record",
        "a;b;c\n1;2\n4;5;6\n",
        {{"4", "5", "6"}},
        {2, "tem 2 campos, mas o cabeçalho tem 3 colunas", 1}},
       {"a short and a long record",
        "a;b;c\n1;2;3\n4;5;6\n7;8\n9;10;11\n1;2;3;4\n",
        {{"1", "2", "3"}, {"4", "5", "6"}, {"9", "10", "11"}},
        {4, "tem 2 campos, mas o cabeçalho tem 3 colunas", 2}},
       {"blank lines",
        "a;b\r\n1;2\r\n\r\n \t\r\n3;4\r\n",
        {{"1", "2"}, {"3", "4"}},
        {3, "está em branco", 2}},
       {"a NUL byte", Bytes("a;b\n1;\0;2\n3;4\n"), {{"3", "4"}}, {2, "tem um caractere nulo", 1}},
       {"a line of 2047 characters",
        "a\n" + y + "\n" + y + "x\r\nz\n",
        {{y}, {"z"}},
        {3, "tem mais de 2046 caracteres", 1}},
       {"a line over several read blocks",
        "a\n" + std::string(200000, 'x') + "\nz",
        {{"z"}},
        {2, "tem mais de 2046 caracteres", 1}},
   };
   for (const auto& c : casos) {
      SCOPED_TRACE(c.nome);
      ASSERT_TRUE(Abre(c.bytes));
      EXPECT_EQ(LeTudo(), c.registros);
      EXPECT_TRUE(csv->Eof());
      EXPECT_EQ(csv->Dano().linha, c.dano.linha);
      EXPECT_EQ(csv->Dano().descricao, c.dano.descricao);
      EXPECT_EQ(csv->Dano().numLinhas, c.dano.numLinhas);
      // A second pass finds the same.
      EXPECT_EQ(LeTudo(), c.registros);
      EXPECT_EQ(csv->Dano().numLinhas, c.dano.numLinhas);
   }
   EXPECT_TRUE(avisos.empty());
}

TEST_F(BDadoArqCsv, RecordsKnowTheirLine) {
   ASSERT_TRUE(Abre("a\r\n1\r\n\r\n2\r3"));
   std::vector<int> linhas;
   for (Lista* r = csv->GetFirst(); r != nullptr; r = csv->GetNext())
      linhas.push_back(csv->LinhaDoRegistro());
   EXPECT_EQ(linhas, (std::vector<int>{2, 4, 5}));
}

// A damaged header gives no column, so no record and no second report;
// a UTF-8 byte-order mark is no part of the first name.
TEST_F(BDadoArqCsv, HeaderDamageAndByteOrderMarks) {
   const struct {
      const char* nome;
      std::string bytes;
      Lista nomes;
      std::vector<Lista> registros;
      DanoTabela dano;
   } casos[] = {
       {"UTF-8 mark",
        "\xEF\xBB\xBF"
        "a;b\r\n1;2\r\n",
        {"a", "b"},
        {{"1", "2"}},
        {}},
       {"UTF-16 LE",
        Bytes("\xFF\xFE"
              "a\0;\0b\0\n\0"
              "1\0;\0"
              "2\0\n\0"),
        {},
        {},
        {1, "o arquivo está gravado em UTF-16; grave-o em UTF-8", 1}},
       {"UTF-16 BE",
        Bytes("\xFE\xFF\0a\0;\0b\0\n"),
        {},
        {},
        {1, "o arquivo está gravado em UTF-16; grave-o em UTF-8", 1}},
       {"a NUL in the header", Bytes("a\0;b\n1;2\n"), {}, {}, {1, "tem um caractere nulo", 1}},
       {"a header too long",
        std::string(3000, 'h') + "\n1\n",
        {},
        {},
        {1, "tem mais de 2046 caracteres", 1}},
       // An empty header is no table, so empty lines are no records.
       {"an empty header", "\n\n\n", {}, {}, {}},
   };
   for (const auto& c : casos) {
      SCOPED_TRACE(c.nome);
      ASSERT_TRUE(Abre(c.bytes));
      EXPECT_EQ(*csv->GetFieldNames(), c.nomes);
      EXPECT_EQ(LeTudo(), c.registros);
      EXPECT_EQ(csv->Dano().linha, c.dano.linha);
      EXPECT_EQ(csv->Dano().descricao, c.dano.descricao);
      EXPECT_EQ(csv->Dano().numLinhas, c.dano.numLinhas);
   }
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
   EXPECT_EQ(csv->Dano().linha, 1);
   EXPECT_EQ(csv->Dano().descricao, "não pôde ser lida (erro de leitura do arquivo)");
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
   EXPECT_EQ(csv->Dano().numLinhas, 0);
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
