// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Cript.h"
#include "Rtl.h"
#include "VTBcd.h"
#include "VigiaFifo.h"

namespace fs = std::filesystem;

namespace {

std::string Le(const fs::path& p) {
   std::string s;
   EXPECT_TRUE(LeArquivoInteiro(p.string(), s)) << p;
   return s;
}

void Grava(const fs::path& p, const std::string& bytes) {
   std::ofstream out(p, std::ios::binary | std::ios::trunc);
   out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lines of a document without their line feeds.
std::vector<std::string> Linhas(const std::string& doc) {
   std::vector<std::string> linhas;
   size_t ini = 0;
   for (size_t i = 0; i < doc.size(); ++i) {
      if (doc[i] == '\n') {
         linhas.push_back(doc.substr(ini, i - ini));
         ini = i + 1;
      }
   }
   if (ini < doc.size())
      linhas.push_back(doc.substr(ini));
   return linhas;
}

std::vector<int> Bytes(const char* b, int n) {
   std::vector<int> v;
   for (int i = 0; i < n; ++i)
      v.push_back(static_cast<unsigned char>(b[i]));
   return v;
}

class CriptTest : public ::testing::Test {
protected:
   void SetUp() override {
      std::string modelo = (fs::temp_directory_path() / "qv_cript_XXXXXX").string();
      ASSERT_NE(mkdtemp(modelo.data()), nullptr);
      pasta = modelo;
      cript.reset(DLL_NewObjCript(nullptr));
      ASSERT_NE(cript, nullptr);
   }
   void TearDown() override {
      std::error_code ec;
      fs::remove_all(pasta, ec);
   }

   fs::path pasta;
   std::unique_ptr<VTCript> cript;
};

}  // namespace

TEST_F(CriptTest, BufferIsItsOwnInverseAndEveryCallStartsTheRunningKeyAgain) {
   std::string texto = "Componentes simétricas: V0, V1, V2.\n";
   texto += std::string(300, 'x');  // longer than the key, so the key wraps
   std::string a = texto, b = texto;
   const int n = static_cast<int>(texto.size());
   ASSERT_TRUE(cript->DoBuffer(a.data(), n));
   EXPECT_NE(a, texto);
   ASSERT_TRUE(cript->DoBuffer(b.data(), n));
   EXPECT_EQ(a, b);
   ASSERT_TRUE(cript->UndoBuffer(a.data(), n));
   EXPECT_EQ(a, texto);
}

TEST_F(CriptTest, RunningKeyFollowsItsRules) {
   struct Caso {
      std::string chave;
      int n;
      std::vector<int> esperado;  // the scrambled form of n zero bytes
   };
   const Caso casos[] = {
       // One character: the key byte doubles at every step and 0 becomes 1.
       {"a", 12, {97, 194, 132, 8, 16, 32, 64, 128, 1, 2, 4, 8}},
       // Two characters: the second position adds the first one's new value,
       // and the position times the first key byte is mixed in.
       {"AB", 4, {65, 193, 131, 141}},
   };
   for (const Caso& c : casos) {
      cript->DefineChave(c.chave);
      std::string buf(static_cast<size_t>(c.n), '\0');
      ASSERT_TRUE(cript->DoBuffer(buf.data(), c.n)) << c.chave;
      EXPECT_EQ(Bytes(buf.data(), c.n), c.esperado) << c.chave;
   }
}

TEST_F(CriptTest, BufferRefusesWhatItCannotScramble) {
   char buf[4] = {'a', 'b', 'c', 'd'};
   EXPECT_FALSE(cript->DoBuffer(buf, 0));
   EXPECT_FALSE(cript->DoBuffer(buf, -1));
   EXPECT_FALSE(cript->DoBuffer(nullptr, 4));
   EXPECT_EQ(std::string(buf, 4), "abcd");
   cript->DefineChave("");
   EXPECT_FALSE(cript->DoBuffer(buf, 4));
   EXPECT_EQ(std::string(buf, 4), "abcd");
}

TEST(CriptBcdTest, HexadecimalTextAndItsLimits) {
   std::unique_ptr<VTBcd> bcd(NewObjBcd());
   std::vector<char> bytes(2048, '\x5A');
   std::vector<char> texto(4096, '#');
   EXPECT_TRUE(bcd->BinToHexa(bytes.data(), 2047, texto.data(), 4096));
   EXPECT_EQ(texto[4093], 'A');
   EXPECT_EQ(texto[4094], '\0');
   std::fill(texto.begin(), texto.end(), '#');
   EXPECT_FALSE(bcd->BinToHexa(bytes.data(), 2048, texto.data(), 4096));
   EXPECT_EQ(texto[0], '#');

   const char dois[] = {'\x0a', '\xff'};
   ASSERT_TRUE(bcd->BinToHexa(dois, 2, texto.data(), 5));
   EXPECT_STREQ(texto.data(), "0AFF");

   struct Caso {
      const char* hexa;
      int esperado;
   };
   for (const Caso& c : {Caso{"ff", 0xFF}, Caso{"FF", 0xFF}, Caso{"aB", 0xAB}, Caso{"09", 0x09}}) {
      char b[2] = {'#', '#'};
      ASSERT_TRUE(bcd->HexaToBin(c.hexa, 2, b, 2)) << c.hexa;
      EXPECT_EQ(static_cast<unsigned char>(b[0]), c.esperado) << c.hexa;
      EXPECT_EQ(b[1], '\0');
   }

   // 4094 digits fill 2047 bytes and the zero byte; one digit more does not fit.
   std::vector<char> digitos(4096, '7');
   std::vector<char> saida(2048, '#');
   EXPECT_TRUE(bcd->HexaToBin(digitos.data(), 4094, saida.data(), 2048));
   std::fill(saida.begin(), saida.end(), '#');
   EXPECT_FALSE(bcd->HexaToBin(digitos.data(), 4095, saida.data(), 2048));
   EXPECT_EQ(saida[0], '#');
}

TEST_F(CriptTest, DocumentOfAnEmptySourceIsEmpty) {
   Grava(pasta / "vazio.txt", "");
   ASSERT_TRUE(cript->DoFile((pasta / "vazio.txt").string(), (pasta / "vazio.doc").string()));
   EXPECT_EQ(Le(pasta / "vazio.doc"), "");
   ASSERT_TRUE(cript->UndoFile((pasta / "vazio.doc").string(), (pasta / "volta.txt").string()));
   EXPECT_EQ(Le(pasta / "volta.txt"), "");
}

TEST_F(CriptTest, LongLineIsCutIntoPiecesAndComesBackWhole) {
   std::string linha;
   for (int i = 0; i < 5000; ++i)
      linha += static_cast<char>('a' + i % 26);
   linha += '\n';
   Grava(pasta / "longa.txt", linha);
   ASSERT_TRUE(cript->DoFile((pasta / "longa.txt").string(), (pasta / "longa.doc").string()));
   const std::vector<std::string> linhas = Linhas(Le(pasta / "longa.doc"));
   ASSERT_EQ(linhas.size(), 3u);
   EXPECT_EQ(linhas[0].size(), 4094u);
   EXPECT_EQ(linhas[1].size(), 4094u);
   EXPECT_EQ(linhas[2].size(), 1814u);
   for (const std::string& l : linhas) {
      EXPECT_EQ(l.find_first_not_of("0123456789ABCDEF"), std::string::npos);
   }
   ASSERT_TRUE(cript->UndoFile((pasta / "longa.doc").string(), (pasta / "volta.txt").string()));
   EXPECT_EQ(Le(pasta / "volta.txt"), linha);
}

TEST_F(CriptTest, DocumentsComeBackExactlyThroughAnotherScrambler) {
   const std::string texto =
       "MIME-Version: 1.0\r\n"
       "Tensões de fase e de linha\n"
       "\n"
       "um byte zero \0 no meio\n"
       "última linha sem fim de linha";
   const std::string src(texto.data(), texto.size());
   Grava(pasta / "texto.mht", src);
   ASSERT_TRUE(cript->DoFile((pasta / "texto.mht").string(), (pasta / "texto.doc").string()));
   std::unique_ptr<VTCript> outro(DLL_NewObjCript(nullptr));
   ASSERT_TRUE(outro->UndoFile((pasta / "texto.doc").string(), (pasta / "volta.mht").string()));
   EXPECT_EQ(Le(pasta / "volta.mht"), src);

   // Another key cannot restore it.
   outro->DefineChave("outra chave qualquer");
   ASSERT_TRUE(outro->UndoFile((pasta / "texto.doc").string(), (pasta / "errado.mht").string()));
   EXPECT_NE(Le(pasta / "errado.mht"), src);
}

TEST_F(CriptTest, DocumentWrittenWithCrLfRestoresTheSame) {
   // Lines of every length up to the longest one (4094 digits, which with
   // CR LF is one character more than a line read takes).
   std::string texto(2046, 'v');
   texto += "\n" + std::string(5000, 'i') + "\ncurta\n";
   Grava(pasta / "texto.txt", texto);
   ASSERT_TRUE(cript->DoFile((pasta / "texto.txt").string(), (pasta / "lf.doc").string()));
   std::string crlf;
   for (char c : Le(pasta / "lf.doc")) {
      if (c == '\n')
         crlf += '\r';
      crlf += c;
   }
   Grava(pasta / "crlf.doc", crlf);
   ASSERT_TRUE(cript->UndoFile((pasta / "crlf.doc").string(), (pasta / "volta.txt").string()));
   EXPECT_EQ(Le(pasta / "volta.txt"), texto);
}

TEST_F(CriptTest, ShortLineStopsTheRestoringAfterWhatCameBefore) {
   Grava(pasta / "a.txt", "primeira linha\nsegunda linha\n");
   ASSERT_TRUE(cript->DoFile((pasta / "a.txt").string(), (pasta / "a.doc").string()));
   const std::vector<std::string> linhas = Linhas(Le(pasta / "a.doc"));
   ASSERT_EQ(linhas.size(), 2u);
   for (const std::string meio : {"", "7"}) {
      Grava(pasta / "b.doc", linhas[0] + "\n" + meio + "\n" + linhas[1] + "\n");
      EXPECT_FALSE(cript->UndoFile((pasta / "b.doc").string(), (pasta / "b.txt").string()))
          << '"' << meio << '"';
      EXPECT_EQ(Le(pasta / "b.txt"), "primeira linha\n");
   }
}

TEST_F(CriptTest, MissingOrUnusableFilesAnswerFalse) {
   const std::string ausente = (pasta / "ausente.doc").string();
   EXPECT_FALSE(cript->UndoFile(ausente, (pasta / "alvo.txt").string()));
   EXPECT_FALSE(cript->DoFile(ausente, (pasta / "alvo.txt").string()));
   EXPECT_FALSE(fs::exists(pasta / "alvo.txt"));

   Grava(pasta / "a.txt", "texto\n");
   EXPECT_FALSE(cript->DoFile((pasta / "a.txt").string(), (pasta / "sem" / "pasta.doc").string()));
   EXPECT_FALSE(cript->DoFile(pasta.string(), (pasta / "b.doc").string()));

   // A source that is its own target would be truncated before it is read.
   EXPECT_FALSE(cript->DoFile((pasta / "a.txt").string(), (pasta / "a.txt").string()));
   EXPECT_EQ(Le(pasta / "a.txt"), "texto\n");
   ASSERT_TRUE(cript->DoFile((pasta / "a.txt").string(), (pasta / "a.doc").string()));
   const std::string doc = Le(pasta / "a.doc");
   EXPECT_FALSE(cript->UndoFile((pasta / "a.doc").string(), (pasta / "." / "a.doc").string()));
   EXPECT_EQ(Le(pasta / "a.doc"), doc);
}

// Lines of any length restore whole, also longer than the scrambler writes
// and also the last one without its line end: no digit is lost, however the
// line falls on the blocks the restoring reads.
TEST_F(CriptTest, EveryLineLengthRestoresEveryByte) {
   std::unique_ptr<VTBcd> bcd(NewObjBcd());
   // The scrambled form of a text as a single line, as a scrambler with blocks
   // of any length would write it.
   const auto linha = [&](const std::string& texto) {
      std::string bytes = texto;
      EXPECT_TRUE(cript->DoBuffer(bytes.data(), static_cast<int>(bytes.size())));
      std::vector<char> hexa(2 * bytes.size() + 1);
      EXPECT_TRUE(bcd->BinToHexa(bytes.data(), static_cast<int>(bytes.size()), hexa.data(),
                                 static_cast<int>(hexa.size())));
      return std::string(hexa.data(), 2 * bytes.size());
   };
   const auto texto = [](size_t n, char primeiro) {
      std::string t;
      for (size_t i = 0; i < n; ++i)
         t += static_cast<char>(primeiro + static_cast<char>(i % 23));
      return t;
   };
   // Bytes of the line: 2047 is the longest line DoFile writes (4094 digits);
   // 2048 made 4096 digits, one past what a line read once took.
   for (const size_t bytes : {1u, 2046u, 2047u, 2048u, 2049u, 4094u, 4095u, 5000u}) {
      for (const char* fim : {"\n", "\r\n", ""}) {
         const std::string primeira = texto(bytes, 'a');
         const std::string segunda = texto(3, 'A');
         Grava(pasta / "linha.doc", linha(primeira) + "\n" + linha(segunda) + fim);
         ASSERT_TRUE(
             cript->UndoFile((pasta / "linha.doc").string(), (pasta / "volta.txt").string()))
             << bytes << " '" << fim << "'";
         EXPECT_EQ(Le(pasta / "volta.txt"), primeira + segunda) << bytes << " '" << fim << "'";
      }
   }
}

// Only a regular file is read: a FIFO with no writer is refused at once.
TEST_F(CriptTest, FifoIsRefusedWithoutWaiting) {
   VigiaFifo fifo((pasta / "fifo").string());
   ASSERT_TRUE(fifo.Criada());
   EXPECT_FALSE(cript->UndoFile(fifo.Path(), (pasta / "a.txt").string()));
   EXPECT_FALSE(cript->DoFile(fifo.Path(), (pasta / "b.doc").string()));
   EXPECT_FALSE(fifo.Liberou());
   EXPECT_FALSE(fs::exists(pasta / "a.txt"));
}
