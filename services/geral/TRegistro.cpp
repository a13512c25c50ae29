// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRegistro.h"

#include <cmath>
#include <exception>
#include <limits>

#include "Funcao.h"
#include "Rtl.h"

VTRegistro* NewObjRegistro() {
   return new TRegistro();
}

namespace {
// The key under which AnsiCompareIC finds a name: two names compare equal
// exactly when their keys are equal.
std::string Chave(const std::string& nome) {
   std::string chave = nome;
   for (char& c : chave)
      c = rtl_detalhe::Minuscula(static_cast<unsigned char>(c));
   return chave;
}
}  // namespace

TRegistro::Entrada* TRegistro::Busca(const std::string& nome) {
   const auto it = indice_.find(Chave(nome));
   return it == indice_.end() ? nullptr : &entradas_[it->second];
}

bool TRegistro::AddInfo(const std::string& nome, const std::string& valor) {
   // A name keeps the case in which it was first added.
   auto [it, nova] = indice_.try_emplace(Chave(nome), entradas_.size());
   if (nova)
      entradas_.push_back({nome, valor});
   else
      entradas_[it->second].valor = valor;
   return true;
}

bool TRegistro::AddInfo(const std::string& nome, double valor) {
   return AddInfo(nome, DoubleToStr("%9.8f", valor, '.'));
}

bool TRegistro::AddInfo(const std::string& nome, float valor) {
   return AddInfo(nome, static_cast<double>(valor));
}

bool TRegistro::AddInfo(const std::string& nome, int valor) {
   return AddInfo(nome, std::to_string(valor));
}

bool TRegistro::AddInfo(const std::string& nome, unsigned valor) {
   // Written as the signed 32-bit number with the same bits.
   return AddInfo(nome, static_cast<int>(valor));
}

bool TRegistro::GetAllInfoAsString(std::string& linha) {
   linha.clear();
   for (const Entrada& e : entradas_)
      linha += e.nome + "=" + e.valor + ";";
   return true;
}

bool TRegistro::GetInfo(const std::string& nome, std::string& valor) {
   const Entrada* e = Busca(nome);
   if (!e)
      return false;
   valor = e->valor;
   return true;
}

bool TRegistro::GetInfo(const std::string& nome, double& valor) {
   try {
      const Entrada* e = Busca(nome);
      if (!e)
         return false;
      return StrToDouble(e->valor, valor);
   } catch (const std::exception&) {
      return false;
   }
}

bool TRegistro::GetInfo(const std::string& nome, float& valor) {
   try {
      const Entrada* e = Busca(nome);
      double lido = 0.0;
      if (!e || !StrToDouble(e->valor, lido))
         return false;
      // A double beyond the range of float has no float value to give.
      if (std::fabs(lido) > std::numeric_limits<float>::max())
         return false;
      valor = static_cast<float>(lido);
      return true;
   } catch (const std::exception&) {
      return false;
   }
}

bool TRegistro::GetInfo(const std::string& nome, int& valor) {
   try {
      const Entrada* e = Busca(nome);
      if (!e)
         return false;
      return StrToInteger(e->valor, valor);
   } catch (const std::exception&) {
      return false;
   }
}

bool TRegistro::GetInfo(const std::string& nome, unsigned& valor) {
   try {
      const Entrada* e = Busca(nome);
      int lido = 0;
      if (!e || !StrToInteger(e->valor, lido))
         return false;
      valor = static_cast<unsigned>(lido);
      return true;
   } catch (const std::exception&) {
      return false;
   }
}
