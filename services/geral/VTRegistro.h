// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One record of an info set: named values, in insertion order, kept as text.

#include <string>

#include "Classes.h"

class VTRegistro : public TObject {
   QV_CLASSE(VTRegistro, TObject)

public:
   ~VTRegistro() noexcept(false) override {}

   // In TRegistro, adding a name already present, in any letter case, replaces its value and keeps
   // the first spelling; the numeric overloads store the number as text.
   virtual bool AddInfo(const std::string& nome, const std::string& valor) = 0;
   virtual bool AddInfo(const std::string& nome, double valor) = 0;
   virtual bool AddInfo(const std::string& nome, float valor) = 0;
   virtual bool AddInfo(const std::string& nome, int valor) = 0;
   virtual bool AddInfo(const std::string& nome, unsigned valor) = 0;
   virtual bool GetAllInfoAsString(std::string& linha) = 0;
   // The GetInfo overloads return false when the name is absent or its text does not read as the
   // asked type.
   virtual bool GetInfo(const std::string& nome, std::string& valor) = 0;
   virtual bool GetInfo(const std::string& nome, double& valor) = 0;
   virtual bool GetInfo(const std::string& nome, float& valor) = 0;
   virtual bool GetInfo(const std::string& nome, int& valor) = 0;
   virtual bool GetInfo(const std::string& nome, unsigned& valor) = 0;
};

// Returns a new TRegistro; TInfoset keeps each one in its record list and frees them in Clear.
VTRegistro* NewObjRegistro();
