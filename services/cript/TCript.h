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

private:
   int LePedaco(std::FILE* arq);
   int LeLinhaHexa(std::FILE* arq);

   std::string chave;
   int lenChave = 0;
   char bufTexto[kTamTexto];
   char bufHexa[kTamHexa];
   std::unique_ptr<unsigned char[]> chaveTrab;
   std::unique_ptr<VTBcd> bcd;
};

VTCript* NewObjCript();
