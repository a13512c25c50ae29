// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "VTRegistro.h"

class TRegistro : public VTRegistro {
   QV_CLASSE(TRegistro, VTRegistro)

public:
   bool AddInfo(const std::string& nome, const std::string& valor) override;
   bool AddInfo(const std::string& nome, double valor) override;
   bool AddInfo(const std::string& nome, float valor) override;
   bool AddInfo(const std::string& nome, int valor) override;
   bool AddInfo(const std::string& nome, unsigned valor) override;
   bool GetAllInfoAsString(std::string& linha) override;
   bool GetInfo(const std::string& nome, std::string& valor) override;
   bool GetInfo(const std::string& nome, double& valor) override;
   bool GetInfo(const std::string& nome, float& valor) override;
   bool GetInfo(const std::string& nome, int& valor) override;
   bool GetInfo(const std::string& nome, unsigned& valor) override;

private:
   struct Entrada {
      std::string nome;
      std::string valor;
   };
   Entrada* Busca(const std::string& nome);

   // The entries in the order they were first added (the order of a saved
   // line), and beside them the index of each entry by its name in small
   // letters, so that a line of many pairs reads in linear time.
   std::vector<Entrada> entradas_;
   std::unordered_map<std::string, size_t> indice_;
};
