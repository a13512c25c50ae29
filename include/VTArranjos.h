// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conductor arrangements of line sections and the list that owns them.

#include <cstdint>
#include <string>
#include <vector>

#include "Classes.h"

class VTArranjo : public TObject {
   QV_CLASSE(VTArranjo, TObject)

public:
   ~VTArranjo() noexcept(false) override {}

   std::string TipoRede;
   std::string ClasseTensao;
   std::string TipoCondutor;
   std::string Bitola;
   std::string Configuracao;
   bool Transposicao = false;
   double R[3][3] = {};  // ohm/km, row-major
   double X[3][3] = {};  // ohm/km, row-major
};

// What the database file held when the list was last read from it or written
// to it: a save first compares it with the file, so that another program's
// change in between is never written over unnoticed.
struct TVersaoArquivoArranjos {
   enum class Estado {
      Desconhecida,  // never read or written by this list: nothing to compare
      Ausente,       // there was no file
      Presente       // a regular file of these bytes
   };
   Estado estado = Estado::Desconhecida;
   uint64_t resumo = 0;   // the bytes' 64-bit FNV-1a digest
   uint64_t tamanho = 0;  // and their count
   bool operator==(const TVersaoArquivoArranjos&) const = default;
};

class VTArranjos : public TObject {
   QV_CLASSE(VTArranjos, TObject)

public:
   ~VTArranjos() noexcept(false) override {}

   // Creates an arrangement, appends it to the list and returns it; null when it could not.
   virtual VTArranjo* InsereArranjo() = 0;
   // The list's own arrangements, in order; they stay owned by the list.
   virtual std::vector<VTArranjo*>* PM_GetLista() = 0;
   // Removes the arrangement from the list and frees it; false when it is not in the list.
   virtual bool ExcluiArranjo(VTArranjo* arranjo) = 0;

   // What the reading of the database left unread ("linha 6: está em branco"),
   // or "" when the file was read whole. While it is set the list holds less
   // than the file, and the file is not written over without the student's
   // consent and a copy of its bytes.
   std::string DanoLeitura;
   // What the database file held when this list last read or wrote it.
   TVersaoArquivoArranjos VersaoArquivo;
};
