#pragma once
// The semicolon-separated table file: a header line of column names, then one
// line per record. Only the arrangement database uses it.

#include <string>
#include <vector>

#include "Classes.h"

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
   virtual bool SetFieldNames(const std::vector<std::string>* nomes) = 0;
   virtual bool SetNext(const std::vector<std::string>* valores) = 0;
};

VTArqCsv* NewObjArqCsv();
