// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEdicaoArranjo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Arranjo.h"
#include "VTBDado.h"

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
   }

   // Reads the fields into the arrangement; the message it answers is kept,
   // as the editor shows it.
   bool LeDados(const TCamposArranjo& campos) {
      const std::string mensagem = TEdicaoArranjo::LeDados(campos, *arranjo);
      if (!mensagem.empty())
         avisos.push_back(mensagem);
      return mensagem.empty();
   }

   std::unique_ptr<VTArranjos> lista;
   VTArranjo* arranjo = nullptr;
   std::vector<std::string> avisos;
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
   ASSERT_TRUE(LeDados(c));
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
      EXPECT_FALSE(LeDados(c));
      EXPECT_EQ(avisos, std::vector<std::string>{caso.mensagem});
      EsperaIgual(*arranjo, *antes);
   }
}

// What the database file cannot hold: each text field with a character the
// file has no room for, or longer than the limit; each refusal names the
// field and the limit, and the arrangement stays as it was.
TEST_F(EdicaoArranjo, RefusesTextsTheFileCannotHold) {
   const struct {
      const char* nome;
      std::string TCamposArranjo::*campo;
   } campos[] = {
       {"Tipo de Rede", &TCamposArranjo::tipoRede},
       {"Classe de Tensão", &TCamposArranjo::classeTensao},
       {"Tipo de Condutor", &TCamposArranjo::tipoCondutor},
       {"Bitola", &TCamposArranjo::bitola},
       {"Configuração", &TCamposArranjo::configuracao},
   };
   const std::string controle =
       " não pode conter quebras de linha nem outros caracteres de controle";
   const struct {
      const char* nome;
      std::string texto;
      std::string depoisDoCampo;  // the message after "O campo <name>"
   } textos[] = {
       {"2100 caracteres", std::string(2100, 'c'), " pode ter no máximo 80 caracteres (tem 2100)"},
       {"81 caracteres", std::string(81, 'c'), " pode ter no máximo 80 caracteres (tem 81)"},
       {"81 letras acentuadas",
        [] {
           std::string t;
           for (int k = 0; k < 81; ++k)
              t += "ç";
           return t;
        }(),
        " pode ter no máximo 80 caracteres (tem 81)"},
       {"quebra de linha", "Cruzeta\nnova", controle},
       {"retorno de carro", "Cruze\rta", controle},
       {"CR LF no meio", "a\r\nb", controle},
       {"tabulação", "a\tb", controle},
       {"byte nulo", std::string("a\0b", 3), controle},
       {"DEL", "a\x7F", controle},
       {"';' vem antes do tamanho", std::string(90, ';'), " não pode conter o caractere ';'"},
   };
   for (const auto& campo : campos) {
      for (const auto& t : textos) {
         SCOPED_TRACE(std::string(campo.nome) + ": " + t.nome);
         TCamposArranjo c = CamposValidos();
         c.*campo.campo = t.texto;
         const TCamposArranjo antes = TEdicaoArranjo::ExibeDados(*arranjo);
         avisos.clear();
         EXPECT_FALSE(LeDados(c));
         EXPECT_EQ(avisos, std::vector<std::string>{"O campo " + std::string(campo.nome) +
                                                    t.depoisDoCampo});
         EXPECT_EQ(TEdicaoArranjo::ExibeDados(*arranjo).configuracao, antes.configuracao);
         EXPECT_EQ(TEdicaoArranjo::ExibeDados(*arranjo).tipoRede, antes.tipoRede);
      }
   }
}

// At the limits everything is taken: 80 characters of four bytes each, and
// blanks around a text, which the file would drop, are dropped at once; a
// text of blanks only is empty.
TEST_F(EdicaoArranjo, TakesTextsAtTheLimitWithoutTheBlanksAroundThem) {
   std::string longo;
   for (int k = 0; k < VTBDado::maxCaracteresTexto; ++k)
      longo += "\xF0\x9F\x94\x8C";  // a character of four bytes
   TCamposArranjo c = CamposValidos();
   c.tipoRede = longo;
   c.bitola = "  1/0 AWG \t";
   c.configuracao = "\n" + std::string(VTBDado::maxCaracteresTexto, 'c') + " ";
   ASSERT_TRUE(LeDados(c));
   EXPECT_TRUE(avisos.empty());
   EXPECT_EQ(arranjo->TipoRede, longo);
   EXPECT_EQ(arranjo->Bitola, "1/0 AWG");
   EXPECT_EQ(arranjo->Configuracao, std::string(VTBDado::maxCaracteresTexto, 'c'));

   c.classeTensao = " \t ";
   EXPECT_FALSE(LeDados(c));
   EXPECT_EQ(avisos, std::vector<std::string>{"Defina a Classe de Tensão"});
}

// A value the file would write with more digits before the point than it
// holds; the text as the file writes it decides, rounding included.
TEST_F(EdicaoArranjo, RefusesValuesTooLargeForTheFile) {
   const std::string limite =
       " (o arquivo de arranjos aceita no máximo 9 algarismos antes do ponto decimal)";
   const struct {
      const char* texto;
      bool aceito;
   } valores[] = {
       // The largest doubles below 10^9 in size, written as 999999999.99999988.
       {"999999999.9999998", true},
       {"-999999999.9999998", true},
       {"1e9", false},
       {"-1e9", false},
       {"999999999.99999999", false},  // the nearest double is 10^9
       {"999999999.999999994", false},
       {"1e300", false},
       {"1e-300", true},
   };
   for (const auto& v : valores) {
      SCOPED_TRACE(v.texto);
      TCamposArranjo c = CamposValidos();
      c.celula[2][3] = v.texto;  // X(Fase C, Fase B)
      c.celula[0][0] = v.texto;  // R(Fase A, Fase A): the first in the order
      avisos.clear();
      EXPECT_EQ(LeDados(c), v.aceito);
      if (v.aceito)
         EXPECT_TRUE(avisos.empty());
      else
         EXPECT_EQ(avisos, std::vector<std::string>{
                               "Valor grande demais: resistência R(Fase A, Fase A)" + limite});
   }
   TCamposArranjo c = CamposValidos();
   c.celula[2][3] = "-5e10";
   c.celula[0][0] = "abc";  // a cell that holds no number comes first
   EXPECT_FALSE(LeDados(c));
   c.celula[0][0] = "1";
   avisos.clear();
   EXPECT_FALSE(LeDados(c));
   EXPECT_EQ(avisos,
             std::vector<std::string>{"Valor grande demais: reatância X(Fase C, Fase B)" + limite});
}

}  // namespace
