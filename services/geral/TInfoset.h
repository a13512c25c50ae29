// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "TBaseUsuario.h"
#include "VTInfoset.h"
#include "VTRegistro.h"

class TInfoset : public VTInfoset {
   QV_CLASSE(TInfoset, VTInfoset)

public:
   // programa: full path of the executable; the base directory is found from
   // it and from this process's environment.
   explicit TInfoset(const std::string& programa);
   // The same from an environment given whole (the tests' own home folders).
   explicit TInfoset(const TAmbienteBase& ambiente);
   ~TInfoset() noexcept(false) override;

   bool AddInfo(const std::string& nome, const std::string& valor) override;
   bool AddInfo(const std::string& nome, double valor) override;
   bool AddInfo(const std::string& nome, float valor) override;
   bool AddInfo(const std::string& nome, int valor) override;
   bool AddInfo(const std::string& nome, unsigned valor) override;
   bool InsertNewLine() override;
   void Clear() override;
   std::string GetDirBase() override;
   bool GetInfo(const std::string& nome, std::string& valor) override;
   bool GetInfo(const std::string& nome, double& valor) override;
   bool GetInfo(const std::string& nome, float& valor) override;
   bool GetInfo(const std::string& nome, int& valor) override;
   bool GetInfo(const std::string& nome, unsigned& valor) override;
   bool LoadFromFile(const std::string& path) override;
   bool LoadFromFile(const std::string& pasta, const std::string& nome) override;
   bool LoadFromFile(const std::string& pasta, TForm* form) override;
   bool LoadFromString(const std::string& linha) override;
   bool SaveToFile(const std::string& path) override;
   bool SaveToFile(const std::string& pasta, const std::string& nome) override;
   bool SaveToFile(const std::string& pasta, TForm* form) override;
   bool SelectLine(int i) override;
   int PM_GetCount() override;
   std::string AvisoPendente() override;
   std::string GetDirCasos() override;
   std::string PastaRecente(const std::string& chave) override;
   bool LembraPastaRecente(const std::string& chave, const std::string& pasta) override;

private:
   void DefineDiretorios(const TAmbienteBase& ambiente);
   void DefineDiretorioDaRegra(const std::string& programa);
   void LeCampos(const std::string& linha);
   bool AddCampos();
   template <class T>
   bool AddInfoAtual(const std::string& nome, const T& valor);

   std::string dirBase_;
   std::string dirCasos_;   // "" for the base directory
   std::string dirConfig_;  // the user's settings folder; "" for none
   std::string aviso_;      // what the base directory's making could not do, until asked
   std::vector<VTRegistro*> registros_;
   std::vector<std::string> linhas_;  // lines of a file being read or written
   std::vector<std::string> campos_;  // fields of the line being read
   VTRegistro* atual_ = nullptr;
};

// The info set of this process: the executable's own path fixes the base directory.
VTInfoset* NewObjInfoset();
