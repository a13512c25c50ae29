#include "TEdicaoArranjo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Arranjo.h"
#include "Funcao.h"

namespace {

// A valid editor content: texts, flag and every cell a number.
TCamposArranjo CamposValidos() {
   TCamposArranjo c;
   c.tipoRede = "Rede nova";
   c.classeTensao = "34,5 kV";
   c.tipoCondutor = "CA Tulip";
   c.bitola = "336,4 MCM";
   c.configuracao = "Cruzeta 2 m";
   c.transposicao = true;
   for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 6; ++k)
         c.celula[i][k] = std::to_string(i) + "." + std::to_string(k) + "25";
   return c;
}

class EdicaoArranjo : public ::testing::Test {
protected:
   void SetUp() override {
      lista.reset(DLL_NewObjArranjos());
      arranjo = lista->InsereArranjo();
      arranjo->TipoRede = "LT 138 kV";
      arranjo->ClasseTensao = "138 kV";
      arranjo->TipoCondutor = "CAA Linnet";
      arranjo->Bitola = "336,4 MCM";
      arranjo->Configuracao = "Triangular";
      arranjo->Transposicao = false;
      for (int i = 0; i < 3; ++i) {
         for (int j = 0; j < 3; ++j) {
            arranjo->R[i][j] = 0.1 * (i + 1) + 0.01 * j;
            arranjo->X[i][j] = -0.123456789 * (3 * i + j + 1);
         }
      }
      anterior = DefineAviso([this](const std::string& t) { avisos.push_back(t); });
   }
   void TearDown() override { DefineAviso(anterior); }

   std::unique_ptr<VTArranjos> lista;
   VTArranjo* arranjo = nullptr;
   std::vector<std::string> avisos;
   AvisoFn anterior;
};

// Every field, byte for byte, so that "as it was" leaves no half change out.
void EsperaIgual(const VTArranjo& a, const VTArranjo& b) {
   EXPECT_EQ(a.TipoRede, b.TipoRede);
   EXPECT_EQ(a.ClasseTensao, b.ClasseTensao);
   EXPECT_EQ(a.TipoCondutor, b.TipoCondutor);
   EXPECT_EQ(a.Bitola, b.Bitola);
   EXPECT_EQ(a.Configuracao, b.Configuracao);
   EXPECT_EQ(a.Transposicao, b.Transposicao);
   EXPECT_EQ(std::memcmp(a.R, b.R, sizeof a.R), 0);
   EXPECT_EQ(std::memcmp(a.X, b.X, sizeof a.X), 0);
}

TEST_F(EdicaoArranjo, ShowsTextsAndValuesInTheGrid) {
   const TCamposArranjo c = TEdicaoArranjo::ExibeDados(*arranjo);
   EXPECT_EQ(c.tipoRede, "LT 138 kV");
   EXPECT_EQ(c.classeTensao, "138 kV");
   EXPECT_EQ(c.tipoCondutor, "CAA Linnet");
   EXPECT_EQ(c.bitola, "336,4 MCM");
   EXPECT_EQ(c.configuracao, "Triangular");
   EXPECT_FALSE(c.transposicao);
   // Column 2j holds R[i][j], column 2j + 1 holds X[i][j], eight decimals.
   EXPECT_EQ(c.celula[0][0], "0.10000000");
   EXPECT_EQ(c.celula[0][1], "-0.12345679");
   EXPECT_EQ(c.celula[1][4], "0.22000000");
   EXPECT_EQ(c.celula[1][5], "-0.74074073");
   EXPECT_EQ(c.celula[2][2], "0.31000000");
   EXPECT_EQ(c.celula[2][5], "-1.11111110");
}

TEST_F(EdicaoArranjo, WritesEverythingWhenEverythingIsValid) {
   TCamposArranjo c = CamposValidos();
   c.celula[1][5] = " -0.5e-1 ";  // blanks around a number are read
   ASSERT_TRUE(TEdicaoArranjo::LeDados(c, *arranjo));
   EXPECT_TRUE(avisos.empty());
   EXPECT_EQ(arranjo->TipoRede, "Rede nova");
   EXPECT_EQ(arranjo->ClasseTensao, "34,5 kV");
   EXPECT_EQ(arranjo->TipoCondutor, "CA Tulip");
   EXPECT_EQ(arranjo->Bitola, "336,4 MCM");
   EXPECT_EQ(arranjo->Configuracao, "Cruzeta 2 m");
   EXPECT_TRUE(arranjo->Transposicao);
   EXPECT_DOUBLE_EQ(arranjo->R[0][0], 0.025);
   EXPECT_DOUBLE_EQ(arranjo->X[0][0], 0.125);
   EXPECT_DOUBLE_EQ(arranjo->R[2][1], 2.225);
   EXPECT_DOUBLE_EQ(arranjo->X[2][2], 2.525);
   EXPECT_DOUBLE_EQ(arranjo->X[1][2], -0.05);
   // What was written shows again as it was typed, at eight decimals.
   EXPECT_EQ(TEdicaoArranjo::ExibeDados(*arranjo).celula[2][3], "2.32500000");
}

// Each case spoils the valid content in one or more places; the first
// failure in the editor's order gives its message, and the arrangement keeps
// every field as it was.
TEST_F(EdicaoArranjo, RefusesInTheCheckOrderLeavingTheArrangementAsItWas) {
   struct Caso {
      const char* nome;
      std::function<void(TCamposArranjo&)> estraga;
      std::string mensagem;
   };
   const std::vector<Caso> casos = {
       {"tipo de rede vazio", [](TCamposArranjo& c) { c.tipoRede.clear(); },
        "Defina o Tipo de Rede"},
       {"classe vazia", [](TCamposArranjo& c) { c.classeTensao.clear(); },
        "Defina a Classe de Tensão"},
       {"condutor vazio", [](TCamposArranjo& c) { c.tipoCondutor.clear(); },
        "Defina o Tipo de Condutor"},
       {"bitola vazia", [](TCamposArranjo& c) { c.bitola.clear(); }, "Defina a bitola"},
       {"configuração vazia", [](TCamposArranjo& c) { c.configuracao.clear(); },
        "Defina a configuração"},
       {"o primeiro texto vazio vem antes",
        [](TCamposArranjo& c) {
           c.bitola.clear();
           c.tipoCondutor.clear();
           c.celula[0][0].clear();
        },
        "Defina o Tipo de Condutor"},
       {"';' no tipo de rede", [](TCamposArranjo& c) { c.tipoRede = "AB;C"; },
        "O campo Tipo de Rede não pode conter o caractere ';'"},
       {"';' na configuração", [](TCamposArranjo& c) { c.configuracao = "Cruzeta;"; },
        "O campo Configuração não pode conter o caractere ';'"},
       {"';' na classe", [](TCamposArranjo& c) { c.classeTensao = ";"; },
        "O campo Classe de Tensão não pode conter o caractere ';'"},
       {"texto vazio antes de ';'",
        [](TCamposArranjo& c) {
           c.tipoRede = "A;B";
           c.bitola.clear();
        },
        "Defina a bitola"},
       {"';' antes das células",
        [](TCamposArranjo& c) {
           c.bitola = "1;0";
           c.celula[0][0].clear();
        },
        "O campo Bitola não pode conter o caractere ';'"},
       {"R vazio na linha A, coluna B", [](TCamposArranjo& c) { c.celula[0][2].clear(); },
        "Defina o valor da resistência R(Fase A, Fase B)"},
       {"X vazio na linha B, coluna C", [](TCamposArranjo& c) { c.celula[1][5].clear(); },
        "Defina o valor da reatância X(Fase B, Fase C)"},
       {"X sem número na linha B, coluna C", [](TCamposArranjo& c) { c.celula[1][5] = "0,5"; },
        "Valor inválido: reatância X(Fase B, Fase C)"},
       {"R sem número na linha C, coluna A", [](TCamposArranjo& c) { c.celula[2][0] = "abc"; },
        "Valor inválido: resistência R(Fase C, Fase A)"},
       {"célula só com brancos", [](TCamposArranjo& c) { c.celula[0][1] = "  "; },
        "Valor inválido: reatância X(Fase A, Fase A)"},
       {"células vazias antes das inválidas",
        [](TCamposArranjo& c) {
           c.celula[0][0] = "x";
           c.celula[2][5].clear();
        },
        "Defina o valor da reatância X(Fase C, Fase C)"},
       {"a última célula inválida, todas as outras já lidas",
        [](TCamposArranjo& c) { c.celula[2][5] = "1e999"; },
        "Valor inválido: reatância X(Fase C, Fase C)"},
   };
   for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.nome);
      const std::unique_ptr<VTArranjos> copia(DLL_NewObjArranjos());
      VTArranjo* antes = copia->InsereArranjo();
      antes->TipoRede = arranjo->TipoRede;
      antes->ClasseTensao = arranjo->ClasseTensao;
      antes->TipoCondutor = arranjo->TipoCondutor;
      antes->Bitola = arranjo->Bitola;
      antes->Configuracao = arranjo->Configuracao;
      antes->Transposicao = arranjo->Transposicao;
      std::memcpy(antes->R, arranjo->R, sizeof antes->R);
      std::memcpy(antes->X, arranjo->X, sizeof antes->X);

      TCamposArranjo c = CamposValidos();
      caso.estraga(c);
      avisos.clear();
      EXPECT_FALSE(TEdicaoArranjo::LeDados(c, *arranjo));
      EXPECT_EQ(avisos, std::vector<std::string>{caso.mensagem});
      EsperaIgual(*arranjo, *antes);
   }
}

}  // namespace
