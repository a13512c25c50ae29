/*
 * Serves a fixed base directory, given once at construction, and answers every other info-set call
 * as if nothing were stored. Each add, get, load, save, new-line and select call returns false,
 * Clear does nothing and the count is zero, so code under test can rely on the directory alone.
 */
#pragma once
// Test double of the info set: only the base directory means anything.

#include <string>

#include "VTInfoset.h"

class TInfosetTeste : public VTInfoset {
   QV_CLASSE(TInfosetTeste, VTInfoset)

public:
   // The path is taken by value and moved in, so a temporary passed by the caller is not copied
   // twice.
   explicit TInfosetTeste(std::string base) : base_(std::move(base)) {}

   std::string GetDirBase() override { return base_; }

   bool AddInfo(const std::string&, const std::string&) override { return false; }
   bool AddInfo(const std::string&, double) override { return false; }
   bool AddInfo(const std::string&, float) override { return false; }
   bool AddInfo(const std::string&, int) override { return false; }
   bool AddInfo(const std::string&, unsigned) override { return false; }
   bool InsertNewLine() override { return false; }
   void Clear() override {}
   // Each getter leaves its out-parameter unwritten, so the caller keeps whatever value it held
   // before the call.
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
   // Zero matches the getters, which never find a line.
   int PM_GetCount() override { return 0; }

private:
   std::string base_;
};
