#pragma once

#include <utility>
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

   std::vector<Entrada> entradas_;
};
