// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The semicolon-separated table file: a header line of column names, then one
// line per record. Only the arrangement database uses it.
//
// Reading passes over a damaged line and goes on with the next: a line of
// another field count (a blank one included), a line longer than the reader
// takes, a line holding a NUL byte, and a line that could not be read (the
// reading then ends). A damaged header, or a file in UTF-16, gives no column
// and so no record. A UTF-8 byte-order mark at the start is skipped.

#include <functional>
#include <string>
#include <vector>

#include "Classes.h"
#include "LeituraArquivo.h"
#include "TResumoBytes.h"

// What the reading passed over since the file was opened or rewound by GetFirst.
struct DanoTabela {
   int linha = 0;          // the first damaged line, counted from 1 (the header is 1); 0 while none
   std::string descricao;  // what is wrong with that line, in Portuguese
   int numLinhas = 0;      // how many lines were passed over
};

class VTArqCsv : public TObject {
   QV_CLASSE(VTArqCsv, TObject)

public:
   static constexpr int modoLeitura = 1;
   static constexpr int modoEscrita = 2;

   ~VTArqCsv() noexcept(false) override {}

   virtual bool Active() = 0;
   virtual void Close() = 0;
   virtual bool Eof() = 0;
   // "" for an index outside the record last read.
   virtual std::string FieldByIndex(int i) = 0;
   // The column is found without regard to letter case; "" when there is none.
   virtual std::string FieldByName(const std::string& nome) = 0;
   virtual std::vector<std::string>* GetFieldNames() = 0;
   // The table file's own field list, valid until the next read; null at the end.
   virtual std::vector<std::string>* GetFirst() = 0;
   virtual std::vector<std::string>* GetNext() = 0;
   virtual bool Open(const std::string& path, int modo) = 0;
   // Why the last Open for reading failed (Nenhuma when it did not).
   virtual const TFalhaLeitura& FalhaAbertura() = 0;
   virtual bool SetFieldNames(const std::vector<std::string>* nomes) = 0;
   virtual bool SetNext(const std::vector<std::string>* valores) = 0;
   virtual const DanoTabela& Dano() = 0;
   // The line, counted from 1, that the record last read came from.
   virtual int LinhaDoRegistro() = 0;
   // Reads what is left of the file open for reading and gives the digest of
   // all its bytes, from the first; false (resumo untouched) when the file
   // could not be read to its end. Ends the reading of records.
   virtual bool ResumoDoArquivo(TResumoBytes& resumo) = 0;
};

// A table file; what a reading that failed has to tell the student goes to
// avisa (nowhere when none is given).
VTArqCsv* NewObjArqCsv(std::function<void(const std::string& texto)> avisa = {});
