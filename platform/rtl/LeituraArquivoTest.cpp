// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "LeituraArquivo.h"
#include "PastaTeste.h"
#include "RegistroCaso.h"
#include "Rtl.h"
#include "VigiaFifo.h"

namespace {

TEST(LeituraArquivo, ReadsARegularFileWhole) {
   PastaTeste pasta;
   const std::string bytes("a\0b\r\nc", 6);
   const std::string path = pasta.Grava("caso.dat", bytes);
   std::string lido = "velho";
   TFalhaLeitura falha;
   ASSERT_TRUE(LeArquivoRegular(path, lido, falha));
   EXPECT_EQ(lido, bytes);
   EXPECT_EQ(falha.causa, TCausaFalhaLeitura::Nenhuma);
   EXPECT_TRUE(MotivoFalhaLeitura(falha).empty());
}

// Whatever is not a regular file is refused at once, and what the caller
// held stays as it was. A FIFO without a writer would block an ordinary open.
TEST(LeituraArquivo, RefusesWhatIsNoRegularFileWithoutBlocking) {
   PastaTeste pasta;
   const std::string fifo = pasta.Arquivo("fila.dat");
   ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
   ::mkdir(pasta.Arquivo("pasta.dat").c_str(), 0700);
   struct Caso {
      std::string path;
      TCausaFalhaLeitura causa;
   } casos[] = {
       {fifo, TCausaFalhaLeitura::NaoEhArquivoComum},
       {"/dev/zero", TCausaFalhaLeitura::NaoEhArquivoComum},
       {pasta.Arquivo("pasta.dat"), TCausaFalhaLeitura::Pasta},
       {pasta.Arquivo("falta.dat"), TCausaFalhaLeitura::Inexistente},
       {pasta.Arquivo("falta/caso.dat"), TCausaFalhaLeitura::Inexistente},
   };
   for (const Caso& c : casos) {
      std::string lido = "velho";
      TFalhaLeitura falha;
      EXPECT_FALSE(LeArquivoRegular(c.path, lido, falha)) << c.path;
      EXPECT_EQ(falha.causa, c.causa) << c.path;
      EXPECT_EQ(lido, "velho") << c.path;
      EXPECT_FALSE(MotivoFalhaLeitura(falha).empty()) << c.path;
      EXPECT_EQ(AbreLeituraRegular(c.path, falha), -1) << c.path;
   }
}

TEST(LeituraArquivo, ASymbolicLinkToARegularFileIsRead) {
   PastaTeste pasta;
   const std::string alvo = pasta.Grava("alvo.dat", "xyz");
   const std::string ligacao = pasta.Arquivo("ligacao.dat");
   ASSERT_EQ(::symlink(alvo.c_str(), ligacao.c_str()), 0);
   std::string lido;
   TFalhaLeitura falha;
   ASSERT_TRUE(LeArquivoRegular(ligacao, lido, falha));
   EXPECT_EQ(lido, "xyz");
}

// A record of fixed size reads only its own bytes from a longer file, all of
// a shorter one, and nothing from what is no regular file.
TEST(LeituraArquivo, TheStartOfARegularFile) {
   PastaTeste pasta;
   const std::string path = pasta.Grava("caso.dat", "abcdef");
   const struct {
      size_t tamanho;
      const char* esperado;
   } casos[] = {{0, ""}, {4, "abcd"}, {6, "abcdef"}, {100, "abcdef"}};
   for (const auto& c : casos) {
      std::string lido = "velho";
      TFalhaLeitura falha;
      ASSERT_TRUE(LeInicioArquivoRegular(path, c.tamanho, lido, falha)) << c.tamanho;
      EXPECT_EQ(lido, c.esperado) << c.tamanho;
   }
   std::string lido = "velho";
   TFalhaLeitura falha;
   EXPECT_FALSE(LeInicioArquivoRegular(pasta.Caminho(), 4, lido, falha));
   EXPECT_EQ(falha.causa, TCausaFalhaLeitura::Pasta);
   EXPECT_EQ(lido, "velho");
}

// The runtime's readers of whole files and of study-case records answer a
// FIFO without a writer at once, holding what they held.
TEST(LeituraArquivo, TheSystemsReadersNeverWaitOnAFifo) {
   PastaTeste pasta;
   VigiaFifo fifo(pasta.Arquivo("fila.dat"));
   ASSERT_TRUE(fifo.Criada());
   std::string conteudo = "velho";
   EXPECT_FALSE(LeArquivoInteiro(fifo.Path(), conteudo));
   EXPECT_EQ(conteudo, "velho");
   TFalhaLeitura falha;
   EXPECT_FALSE(LeArquivoRegular(fifo.Path(), conteudo, falha));
   EXPECT_EQ(falha.causa, TCausaFalhaLeitura::NaoEhArquivoComum);
   std::vector<std::string> linhas{"velha"};
   EXPECT_FALSE(LeLinhasTexto(fifo.Path(), linhas));
   EXPECT_EQ(linhas, std::vector<std::string>{"velha"});
   TRegistroCaso registro(16);
   registro.PutInt32(0, 7);
   EXPECT_FALSE(registro.Le(fifo.Path(), falha));
   EXPECT_EQ(falha.causa, TCausaFalhaLeitura::NaoEhArquivoComum);
   EXPECT_FALSE(registro.Le("/dev/zero"));
   EXPECT_EQ(registro.NumModulo(), 7);
   EXPECT_FALSE(fifo.Liberou());

   // A record reads its own size from a longer regular file, and refuses a shorter one.
   const std::string longo =
       pasta.Grava("longo.dat", std::string("\x05\0\0\0", 4) + "resto do caso");
   TRegistroCaso curto(8);
   ASSERT_TRUE(curto.Le(longo));
   EXPECT_EQ(curto.Bytes(), std::string("\x05\0\0\0rest", 8));
   TRegistroCaso grande(64);
   EXPECT_FALSE(grande.Le(longo));
   EXPECT_EQ(grande.Bytes(), std::string(64, ' '));
}

}  // namespace
