// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Damaged arrangement databases for the tests of their reading, of the
// report at start-up and of the save that replaces them: a file of nine
// arrangements "A1" to "A9" in the writer's format, and the same file with
// one fault each, with the line the report names, what it says is wrong
// there and the arrangements that are read.

#include <string>
#include <vector>

#include "Funcao.h"

namespace arranjos_teste {

inline const std::string kCabecalhoArranjos =
    "TipoRede; ClasseTensao; TipoCondutor; Bitola; Configuracao; Transposicao; R11; X11; R12; X12; "
    "R13; X13; R21; X21; R22; X22; R23; X23; R31; X31; R32; X32; R33; X33";

// The 24 fields of arrangement k: its texts, its flag and R, X pairs that
// tell the elements apart.
inline std::vector<std::string> CamposArranjo(int k) {
   std::vector<std::string> campos{
       "A" + std::to_string(k), "13,8 kV", "CAA Linnet", "336,4 MCM", "Cruzeta", k % 2 ? "1" : "0"};
   for (int e = 0; e < 9; ++e) {
      campos.push_back(DoubleToStr("%9.8f", 0.1 * k + 0.01 * e, '.'));
      campos.push_back(DoubleToStr("%9.8f", 0.3 * k + 0.02 * e, '.'));
   }
   return campos;
}

inline std::string Junta(const std::vector<std::string>& campos) {
   std::string linha;
   for (size_t i = 0; i < campos.size(); ++i)
      linha += (i ? "; " : "") + campos[i];
   return linha;
}

// The nine arrangements, the fifth (line 6) given by quinta when it is not empty.
inline std::string ArquivoArranjos(const std::string& quinta = "", const char* fim = "\n") {
   std::string bytes = kCabecalhoArranjos + fim;
   for (int k = 1; k <= 9; ++k)
      bytes += (k == 5 && !quinta.empty() ? quinta : Junta(CamposArranjo(k))) + fim;
   return bytes;
}

// The fifth arrangement's line with one field replaced.
inline std::string QuintaCom(size_t campo, const std::string& valor) {
   std::vector<std::string> campos = CamposArranjo(5);
   campos[campo] = valor;
   return Junta(campos);
}

inline std::vector<std::string> NomesArranjos(std::initializer_list<int> ks) {
   std::vector<std::string> nomes;
   for (int k : ks)
      nomes.push_back("A" + std::to_string(k));
   return nomes;
}

struct ArquivoDanificado {
   const char* nome;
   std::string bytes;
   int linha;                       // the line the report names
   std::string dano;                // what it says is wrong there
   std::vector<std::string> lidos;  // TipoRede of the arrangements read, in order
};

inline std::vector<ArquivoDanificado> ArquivosDanificados() {
   const std::vector<std::string> semA5 = NomesArranjos({1, 2, 3, 4, 6, 7, 8, 9});
   std::string utf16{"\xFF\xFE", 2};
   for (char c : ArquivoArranjos()) {
      utf16 += c;
      utf16 += '\0';
   }
   const std::string inteiro = ArquivoArranjos();
   // Cut off in the middle of the last arrangement, as a write that stopped.
   const std::string cortado = inteiro.substr(0, inteiro.size() - 100);
   const int camposCortados = [&] {
      const std::string ultima = cortado.substr(cortado.rfind('\n') + 1);
      int n = 1;
      for (char c : ultima)
         n += c == ';';
      return n;
   }();
   return {
       {"a blank line", ArquivoArranjos("\n" + Junta(CamposArranjo(5))), 6, "está em branco",
        NomesArranjos({1, 2, 3, 4, 5, 6, 7, 8, 9})},
       {"a blank line in CR LF", ArquivoArranjos("\r\n" + Junta(CamposArranjo(5)), "\r\n"), 6,
        "está em branco", NomesArranjos({1, 2, 3, 4, 5, 6, 7, 8, 9})},
       {"an extra semicolon", ArquivoArranjos(QuintaCom(4, "Cruzeta; 2 m")), 6,
        "tem 25 campos, mas o cabeçalho tem 24 colunas", semA5},
       {"a cut-off last row", cortado, 10,
        "tem " + std::to_string(camposCortados) + " campos, mas o cabeçalho tem 24 colunas",
        NomesArranjos({1, 2, 3, 4, 5, 6, 7, 8})},
       {"a line beyond the limit", ArquivoArranjos(QuintaCom(4, std::string(3000, 'c'))), 6,
        "tem mais de 2046 caracteres", semA5},
       {"a decimal comma", ArquivoArranjos(QuintaCom(6, "0,18551206")), 6,
        "o valor \"0,18551206\" da coluna R11 não é um número válido", semA5},
       {"a word", ArquivoArranjos(QuintaCom(9, "abc")), 6,
        "o valor \"abc\" da coluna X12 não é um número válido", semA5},
       {"nan", ArquivoArranjos(QuintaCom(22, "nan")), 6,
        "o valor \"nan\" da coluna R33 não é um número válido", semA5},
       {"a value beyond the range", ArquivoArranjos(QuintaCom(23, "1e999")), 6,
        "o valor \"1e999\" da coluna X33 não é um número válido", semA5},
       {"an empty value", ArquivoArranjos(QuintaCom(7, "")), 6, "a coluna X11 está vazia", semA5},
       {"a NUL byte", ArquivoArranjos(QuintaCom(8, std::string("0.1\0", 4))), 6,
        "tem um caractere nulo", semA5},
       {"a flag that is no integer", ArquivoArranjos(QuintaCom(5, "sim")), 6,
        "o valor \"sim\" da coluna Transposicao não é um número inteiro", semA5},
       {"UTF-16", utf16, 1, "o arquivo está gravado em UTF-16; grave-o em UTF-8", {}},
       {"a header of unknown columns",
        "Nome; Valor\n" + inteiro.substr(inteiro.find('\n') + 1),
        1,
        "o cabeçalho não tem nenhuma das colunas dos arranjos (TipoRede, R11...)",
        {}},
   };
}

}  // namespace arranjos_teste
