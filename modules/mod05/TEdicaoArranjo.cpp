#include "TEdicaoArranjo.h"

#include <cstdio>

#include "Funcao.h"
#include "VTArranjos.h"

namespace {

// The file separates its fields with ';': a text holding one would cut the
// database short at the next reading and lose every arrangement after it.
constexpr char kSeparador = ';';

std::string Formata(const char* formato, const std::string& linha, const std::string& coluna) {
   char texto[160];
   std::snprintf(texto, sizeof texto, formato, linha.c_str(), coluna.c_str());
   return texto;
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
   const struct {
      const std::string& texto;
      const char* vazio;
      const char* nome;
   } textos[] = {
       {c.tipoRede, "Defina o Tipo de Rede", "Tipo de Rede"},
       {c.classeTensao, "Defina a Classe de Tensão", "Classe de Tensão"},
       {c.tipoCondutor, "Defina o Tipo de Condutor", "Tipo de Condutor"},
       {c.bitola, "Defina a bitola", "Bitola"},
       {c.configuracao, "Defina a configuração", "Configuração"},
   };
   for (const auto& t : textos) {
      if (t.texto.empty())
         return t.vazio;
   }
   for (const auto& t : textos) {
      if (t.texto.find(kSeparador) != std::string::npos)
         return std::string("O campo ") + t.nome + " não pode conter o caractere ';'";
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
   return "";
}

bool TEdicaoArranjo::LeDados(const TCamposArranjo& c, VTArranjo& arranjo) {
   double R[3][3] = {};
   double X[3][3] = {};
   const std::string erro = Valida(c, R, X);
   if (!erro.empty()) {
      Aviso(erro);
      return false;
   }
   arranjo.TipoRede = c.tipoRede;
   arranjo.ClasseTensao = c.classeTensao;
   arranjo.TipoCondutor = c.tipoCondutor;
   arranjo.Bitola = c.bitola;
   arranjo.Configuracao = c.configuracao;
   arranjo.Transposicao = c.transposicao;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         arranjo.R[i][j] = R[i][j];
         arranjo.X[i][j] = X[i][j];
      }
   }
   return true;
}
