// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "VTArqCsv.h"

class TArqCsv : public VTArqCsv {
   QV_CLASSE(TArqCsv, VTArqCsv)

public:
   // A line is read whole when it holds fewer than 2047 characters (the
   // buffer of 2048 bytes with its terminating zero, less the line end); a
   // longer line is damaged and passed over.
   static constexpr size_t tamBufferLinha = 2048;
   static constexpr size_t maxLinha = tamBufferLinha - 1;

   // The fields of a line exactly as ExtraiCampos(texto, ";", lista) gives
   // them, written into the strings the list already holds, so that reading
   // a record allocates nothing once the first one is read.
   static void SeparaCampos(const std::string& texto, std::vector<std::string>& lista);
   // Appends one line in the file's format (fields joined by "; ", then a
   // line end); false, with nothing appended, for no field or a line too long
   // to be read back as one. Writers build a whole file with it in memory.
   static bool AcrescentaLinha(const std::vector<std::string>& textos, std::string& saida);

   explicit TArqCsv(std::function<void(const std::string& texto)> avisa = {});
   ~TArqCsv() noexcept(false) override;

   bool Active() override;
   void Close() override;
   bool Eof() override;
   std::string FieldByIndex(int i) override;
   std::string FieldByName(const std::string& nome) override;
   std::vector<std::string>* GetFieldNames() override;
   std::vector<std::string>* GetFirst() override;
   std::vector<std::string>* GetNext() override;
   bool Open(const std::string& path, int modo) override;
   const TFalhaLeitura& FalhaAbertura() override;
   bool SetFieldNames(const std::vector<std::string>* nomes) override;
   bool SetNext(const std::vector<std::string>* valores) override;
   const DanoTabela& Dano() override;
   int LinhaDoRegistro() override;
   bool ResumoDoArquivo(TResumoBytes& resumo) override;

private:
   bool LeNomesDasColunas();
   bool LeCabecalho();
   void MarcaPrimeirasColunas();
   bool Rebobina();
   bool EncheBloco();
   bool LeLinha();
   std::string DanoDaLinha() const;
   std::vector<std::string>* ProximoRegistro();
   void MarcaDano(int numero, const std::string& descricao);
   void MarcaErroLeitura();
   bool EscreveLinha(const std::vector<std::string>* textos);

   // Where a failed reading's message goes: the table tells, its owner shows.
   std::function<void(const std::string& texto)> avisa;
   std::FILE* arquivo = nullptr;
   bool escrita = false;
   std::vector<std::string> nomesColunas;
   // For each column, whether no column before it has the same name.
   std::vector<bool> primeiraDeCadaNome;
   size_t dicaColuna = 0;
   std::vector<std::string> campos;
   bool fimRegistros = false;
   // Set once a read found no more bytes, like the stream's own end indicator.
   bool fimFluxo = false;
   std::string linha;
   // The line last read was longer than maxLinha - 1 characters; only its
   // start is in the buffer.
   bool linhaLonga = false;
   // Lines read since the rewind, the header included.
   int numLinha = 0;
   int linhaRegistro = 0;
   DanoTabela dano;
   TFalhaLeitura falhaAbertura;
   // The bytes read since the last rewind.
   TResumoBytes resumoLido;
   bool resumoDoInicio = false;
   std::vector<char> bloco;
   size_t posBloco = 0;
   size_t tamBloco = 0;
};
