// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "VTBcd.h"
#include "VTCript.h"

class TCript : public VTCript {
   QV_CLASSE(TCript, VTCript)

public:
   TCript();
   ~TCript() noexcept(false) override;

   void DefineChave(const std::string& chave) override;
   bool DoBuffer(char* buffer, int n) override;
   bool DoFile(const std::string& arq_orig, const std::string& arq_dest) override;
   bool UndoBuffer(char* buffer, int n) override;
   bool UndoFile(const std::string& arq_orig, const std::string& arq_dest) override;

   static constexpr int kTamTexto = 2048;
   static constexpr int kTamHexa = 4096;
   // The digits of a line that are decoded at a time: the longest line that
   // the scrambler writes. A longer line is restored block by block, its
   // running key going on from one block to the next.
   static constexpr int kDigitosPedaco = 2 * (kTamTexto - 1);

private:
   int LePedaco(std::FILE* arq);
   // One block of a line of the scrambled document, into the hexadecimal
   // buffer; fimLinha tells whether the line ended with it.
   int LePedacoHexa(std::FILE* arq, bool& fimLinha);
   // Scrambles n bytes going on from position p of the running key, as one
   // call of DoBuffer over all the bytes before them and these would.
   void Continua(unsigned char* b, int n, int& p);
   void ReiniciaChave();

   std::string chave;
   int lenChave = 0;
   char bufTexto[kTamTexto];
   char bufHexa[kTamHexa];
   std::unique_ptr<unsigned char[]> chaveTrab;
   std::unique_ptr<VTBcd> bcd;
};

VTCript* NewObjCript();
