#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "LeituraArquivo.h"
#include "PastaTeste.h"

namespace {

TEST(LeituraArquivo, LeUmArquivoComumInteiro) {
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
TEST(LeituraArquivo, RecusaOQueNaoEhArquivoComumSemBloquear) {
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

TEST(LeituraArquivo, UmaLigacaoSimbolicaParaUmArquivoComumEhLida) {
   PastaTeste pasta;
   const std::string alvo = pasta.Grava("alvo.dat", "xyz");
   const std::string ligacao = pasta.Arquivo("ligacao.dat");
   ASSERT_EQ(::symlink(alvo.c_str(), ligacao.c_str()), 0);
   std::string lido;
   TFalhaLeitura falha;
   ASSERT_TRUE(LeArquivoRegular(ligacao, lido, falha));
   EXPECT_EQ(lido, "xyz");
}

}  // namespace
