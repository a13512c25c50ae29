// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Info set: records of named values, their text files and the base directory.

#include <string>

#include "Classes.h"
#include "Forms.h"

class VTInfoset : public TObject {
   QV_CLASSE(VTInfoset, TObject)

public:
   ~VTInfoset() noexcept(false) override {}

   virtual bool AddInfo(const std::string& nome, const std::string& valor) = 0;
   virtual bool AddInfo(const std::string& nome, double valor) = 0;
   virtual bool AddInfo(const std::string& nome, float valor) = 0;
   virtual bool AddInfo(const std::string& nome, int valor) = 0;
   virtual bool AddInfo(const std::string& nome, unsigned valor) = 0;
   virtual bool InsertNewLine() = 0;
   virtual void Clear() = 0;
   virtual std::string GetDirBase() = 0;
   virtual bool GetInfo(const std::string& nome, std::string& valor) = 0;
   virtual bool GetInfo(const std::string& nome, double& valor) = 0;
   virtual bool GetInfo(const std::string& nome, float& valor) = 0;
   virtual bool GetInfo(const std::string& nome, int& valor) = 0;
   virtual bool GetInfo(const std::string& nome, unsigned& valor) = 0;
   virtual bool LoadFromFile(const std::string& path) = 0;
   virtual bool LoadFromFile(const std::string& pasta, const std::string& nome) = 0;
   virtual bool LoadFromFile(const std::string& pasta, TForm* form) = 0;
   virtual bool LoadFromString(const std::string& linha) = 0;
   virtual bool SaveToFile(const std::string& path) = 0;
   virtual bool SaveToFile(const std::string& pasta, const std::string& nome) = 0;
   virtual bool SaveToFile(const std::string& pasta, TForm* form) = 0;
   virtual bool SelectLine(int i) = 0;
   virtual int PM_GetCount() = 0;

   // What could not be done while the base directory was fixed (a folder of
   // the user's that could not be made, with its reason), to be shown once by
   // the main window: the first call answers it, later ones "". An info set
   // that makes no folders has nothing to tell.
   virtual std::string AvisoPendente() { return {}; }

   // The folder under which the study-case folders ("/Estudos/...") lie:
   // the base directory, or, when the base directory is the user's data
   // folder (an install), "Quelvar" in the user's documents folder, where
   // the student finds the cases. Cases saved there before stay readable
   // under the base directory. An info set with no documents folder answers
   // the base directory.
   virtual std::string GetDirCasos() { return GetDirBase(); }

   // The folder the file dialogs that chave names ("/Estudos/Conversao")
   // last chose a file in, kept across runs in the user's settings; "" when
   // none is kept. An info set without settings keeps none.
   virtual std::string PastaRecente(const std::string& chave) {
      (void)chave;
      return {};
   }
   // Keeps it; false when it could not be kept (the run goes on without).
   virtual bool LembraPastaRecente(const std::string& chave, const std::string& pasta) {
      (void)chave;
      (void)pasta;
      return false;
   }
};
