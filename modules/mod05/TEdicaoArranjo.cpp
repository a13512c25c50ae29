// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEdicaoArranjo.h"

#include <algorithm>
#include <cstdio>

#include "Nucleo.h"
#include "Rtl.h"
#include "VTArranjos.h"
#include "VTBDado.h"

namespace {

// The file separates its fields with ';': a text holding one would cut the
// database short at the next reading and lose every arrangement after it.
constexpr char kSeparador = ';';

std::string Formata(const char* formato, const std::string& linha, const std::string& coluna) {
   char texto[160];
   std::snprintf(texto, sizeof texto, formato, linha.c_str(), coluna.c_str());
   return texto;
}

// A line end would cut the arrangement's line in two, a NUL byte makes it
// unreadable; no other control character has a place in a name either.
bool TemControle(const std::string& texto) {
   return std::any_of(texto.begin(), texto.end(), [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return u < ' ' || u == 0x7F;
   });
}

// Characters as the student counts them: the bytes that begin one in UTF-8.
size_t NumCaracteres(const std::string& texto) {
   return static_cast<size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
   }));
}

// The digits before the point of the value as the file writes it.
bool CabeNoArquivo(double valor) {
   const std::string texto = DoubleToStr("%9.8f", valor, '.');
   const size_t ponto = texto.find('.');
   const size_t sinal = texto.starts_with("-") ? 1 : 0;
   return ponto != std::string::npos &&
          ponto - sinal <= static_cast<size_t>(VTBDado::maxAlgarismosInteiros);
}

}  // namespace

std::string TEdicaoArranjo::NomeFase(int k) {
   static const char* const nomes[] = {"Fase A", "Fase B", "Fase C"};
   return (k >= 0 && k < 3) ? nomes[k] : "";
}

TCamposArranjo TEdicaoArranjo::ExibeDados(const VTArranjo& arranjo) {
   TCamposArranjo c;
   c.tipoRede = arranjo.TipoRede;
   c.classeTensao = arranjo.ClasseTensao;
   c.tipoCondutor = arranjo.TipoCondutor;
   c.bitola = arranjo.Bitola;
   c.configuracao = arranjo.Configuracao;
   c.transposicao = arranjo.Transposicao;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         c.celula[i][2 * j] = DoubleToStrTela("%9.8f", arranjo.R[i][j], '.');
         c.celula[i][2 * j + 1] = DoubleToStrTela("%9.8f", arranjo.X[i][j], '.');
      }
   }
   return c;
}

std::string TEdicaoArranjo::Valida(const TCamposArranjo& c, double (&R)[3][3], double (&X)[3][3]) {
   // The file keeps no blanks around a text, so none are taken.
   const struct {
      std::string texto;
      const char* vazio;
      const char* nome;
   } textos[] = {
       {Trim(c.tipoRede), "Defina o Tipo de Rede", "Tipo de Rede"},
       {Trim(c.classeTensao), "Defina a Classe de Tensão", "Classe de Tensão"},
       {Trim(c.tipoCondutor), "Defina o Tipo de Condutor", "Tipo de Condutor"},
       {Trim(c.bitola), "Defina a bitola", "Bitola"},
       {Trim(c.configuracao), "Defina a configuração", "Configuração"},
   };
   for (const auto& t : textos) {
      if (t.texto.empty())
         return t.vazio;
   }
   for (const auto& t : textos) {
      if (t.texto.find(kSeparador) != std::string::npos)
         return std::string("O campo ") + t.nome + " não pode conter o caractere ';'";
   }
   for (const auto& t : textos) {
      if (TemControle(t.texto))
         return std::string("O campo ") + t.nome +
                " não pode conter quebras de linha nem outros caracteres de controle";
   }
   for (const auto& t : textos) {
      if (const size_t n = NumCaracteres(t.texto); n > VTBDado::maxCaracteresTexto)
         return std::string("O campo ") + t.nome + " pode ter no máximo " +
                std::to_string(VTBDado::maxCaracteresTexto) + " caracteres (tem " +
                std::to_string(n) + ")";
   }
   // Row i names the phase of the row, pair j the phase of the matrix column.
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         if (c.celula[i][2 * j].empty())
            return Formata("Defina o valor da resistência R(%s, %s)", NomeFase(i), NomeFase(j));
         if (c.celula[i][2 * j + 1].empty())
            return Formata("Defina o valor da reatância X(%s, %s)", NomeFase(i), NomeFase(j));
      }
   }
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         if (!StrToDouble(c.celula[i][2 * j], R[i][j]))
            return Formata("Valor inválido: resistência R(%s, %s)", NomeFase(i), NomeFase(j));
         if (!StrToDouble(c.celula[i][2 * j + 1], X[i][j]))
            return Formata("Valor inválido: reatância X(%s, %s)", NomeFase(i), NomeFase(j));
      }
   }
   const std::string limite = " (o arquivo de arranjos aceita no máximo " +
                              std::to_string(VTBDado::maxAlgarismosInteiros) +
                              " algarismos antes do ponto decimal)";
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         if (!CabeNoArquivo(R[i][j]))
            return Formata("Valor grande demais: resistência R(%s, %s)", NomeFase(i), NomeFase(j)) +
                   limite;
         if (!CabeNoArquivo(X[i][j]))
            return Formata("Valor grande demais: reatância X(%s, %s)", NomeFase(i), NomeFase(j)) +
                   limite;
      }
   }
   return "";
}

std::string TEdicaoArranjo::LeDados(const TCamposArranjo& c, VTArranjo& arranjo) {
   double R[3][3] = {};
   double X[3][3] = {};
   const std::string erro = Valida(c, R, X);
   if (!erro.empty())
      return erro;
   arranjo.TipoRede = Trim(c.tipoRede);
   arranjo.ClasseTensao = Trim(c.classeTensao);
   arranjo.TipoCondutor = Trim(c.tipoCondutor);
   arranjo.Bitola = Trim(c.bitola);
   arranjo.Configuracao = Trim(c.configuracao);
   arranjo.Transposicao = c.transposicao;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         arranjo.R[i][j] = R[i][j];
         arranjo.X[i][j] = X[i][j];
      }
   }
   return "";
}
