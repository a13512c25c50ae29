// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyed document scrambler: a text file and its form as lines of
// hexadecimal text. The help documents lie on disk only in that form.

#include <string>

#include "Classes.h"

class VTCript : public TObject {
   QV_CLASSE(VTCript, TObject)

public:
   ~VTCript() noexcept(false) override {}

   // Replaces the key; documents come back only with the key they were scrambled with.
   virtual void DefineChave(const std::string& chave) = 0;
   // Scrambles n bytes in place; the transformation is its own inverse.
   virtual bool DoBuffer(char* buffer, int n) = 0;
   virtual bool DoFile(const std::string& arq_orig, const std::string& arq_dest) = 0;
   virtual bool UndoBuffer(char* buffer, int n) = 0;
   virtual bool UndoFile(const std::string& arq_orig, const std::string& arq_dest) = 0;
};
