// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An info set for tests and benchmarks whose base directory is a folder of
// the test's own; the libraries ask an info set only for that, so everything
// else answers trivially.

#include <string>

#include "VTApl.h"
#include "VTInfoset.h"

class TInfosetTeste : public VTInfoset {
   QV_CLASSE(TInfosetTeste, VTInfoset)

public:
   explicit TInfosetTeste(std::string dirBase) : dirBase_(std::move(dirBase)) {}

   bool AddInfo(const std::string&, const std::string&) override { return false; }
   bool AddInfo(const std::string&, double) override { return false; }
   bool AddInfo(const std::string&, float) override { return false; }
   bool AddInfo(const std::string&, int) override { return false; }
   bool AddInfo(const std::string&, unsigned) override { return false; }
   bool InsertNewLine() override { return false; }
   void Clear() override {}
   std::string GetDirBase() override { return dirBase_; }
   bool GetInfo(const std::string&, std::string&) override { return false; }
   bool GetInfo(const std::string&, double&) override { return false; }
   bool GetInfo(const std::string&, float&) override { return false; }
   bool GetInfo(const std::string&, int&) override { return false; }
   bool GetInfo(const std::string&, unsigned&) override { return false; }
   bool LoadFromFile(const std::string&) override { return false; }
   bool LoadFromFile(const std::string&, const std::string&) override { return false; }
   bool LoadFromFile(const std::string&, TForm*) override { return false; }
   bool LoadFromString(const std::string&) override { return false; }
   bool SaveToFile(const std::string&) override { return false; }
   bool SaveToFile(const std::string&, const std::string&) override { return false; }
   bool SaveToFile(const std::string&, TForm*) override { return false; }
   bool SelectLine(int) override { return false; }
   int PM_GetCount() override { return 0; }

private:
   std::string dirBase_;
};

// Puts an info set on the test's folder in the place of the one the registry
// holds (the main window's, on the user's folder), so that what a window
// reads and writes stays in that folder.
inline void TrocaPorInfosetTeste(VTApl* apl, const std::string& dirBase) {
   VTInfoset* original = BuscaObjeto<VTInfoset>(apl);
   apl->Remove(original);
   delete original;
   apl->Add(new TInfosetTeste(dirBase));
}
