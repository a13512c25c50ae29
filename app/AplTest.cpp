// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Arranjo.h"
#include "Geral.h"
#include "TApl.h"
#include "VTArranjos.h"
#include "VTInfoset.h"

namespace {

// When set, each TObjA destructor appends its name here, so a test can read the order in which the
// registry freed its objects; when null, nothing is recorded.
std::vector<std::string>* g_liberados = nullptr;

// A class between TObject and TObjA, so that a lookup by an ancestor class that is neither the
// root nor the object's own class can be checked.
class VTBase : public TObject {
   QV_CLASSE(VTBase, TObject)
};

class TObjA : public VTBase {
   QV_CLASSE(TObjA, VTBase)

public:
   explicit TObjA(std::string nome, bool falha = false) : nome_(std::move(nome)), falha_(falha) {}
   // Allowed to throw so the registry's freeing loop meets a failing object; the name is recorded
   // before the throw, so a failing object still appears in the list.
   ~TObjA() noexcept(false) override {
      if (g_liberados)
         g_liberados->push_back(nome_);
      if (falha_)
         throw Exception("falha ao liberar " + nome_);
   }

private:
   std::string nome_;
   bool falha_;
};

class TObjB : public TObject {
   QV_CLASSE(TObjB, TObject)
};

// Both overrides refuse everything, so any lookup on this registry returns nullptr even though it
// holds a matching object.
class TAplQueVeta : public TApl {
public:
   using TApl::TApl;
   bool ObjetoProibido(const TMetaClass*) override { return true; }
   bool ObjetoProibido(const std::string&) override { return true; }
};

}  // namespace

TEST(Apl, LookupsByClassAndByName) {
   std::unique_ptr<VTApl> apl(NewObjApl(nullptr, nullptr));
   auto* a = new TObjA("a");
   auto* b = new TObjB();
   apl->Add(b);
   apl->Add(a);

   struct Caso {
      const char* como;
      TObject* achado;
      TObject* esperado;
   };
   // b is added before a, so a root-class lookup, which both match, returns the earlier one; a
   // lookup by name matches only the object's own class name, ignoring case.
   const Caso casos[] = {
       {"root class finds the first registered", apl->GetObjectW(TObject::ClassRef()), b},
       {"own class", apl->GetObjectW(TObjA::ClassRef()), a},
       {"ancestor class", apl->GetObjectW(VTBase::ClassRef()), a},
       {"name of own class", apl->GetObjectW(std::string("TObjA")), a},
       {"name in another case", apl->GetObjectW(std::string("tobja")), a},
       {"name of an ancestor finds nothing", apl->GetObjectW(std::string("VTBase")), nullptr},
       {"unknown name", apl->GetObjectW(std::string("TNada")), nullptr},
   };
   for (const Caso& c : casos)
      EXPECT_EQ(c.achado, c.esperado) << c.como;
   EXPECT_EQ(apl->GetFormW(), nullptr);
}

TEST(Apl, EmptyRegistryAsksItsParent) {
   std::unique_ptr<VTApl> pai(NewObjApl(nullptr, nullptr));
   auto* a = new TObjA("a");
   pai->Add(a);
   std::unique_ptr<VTApl> sozinho(NewObjApl(nullptr, nullptr));
   // Only the parent holds a; the child's empty registry passes both lookups on to it, while the
   // registry without a parent finds nothing.
   std::unique_ptr<VTApl> filho(NewObjApl(nullptr, pai.get()));
   EXPECT_EQ(sozinho->GetObjectW(VTBase::ClassRef()), nullptr);
   EXPECT_EQ(sozinho->GetObjectW(std::string("TObjA")), nullptr);
   EXPECT_EQ(filho->GetObjectW(VTBase::ClassRef()), a);
   EXPECT_EQ(filho->GetObjectW(std::string("TObjA")), a);
}

TEST(Apl, VetoRefusesEveryLookup) {
   TAplQueVeta pai(nullptr, nullptr);
   pai.Add(new TObjB());
   EXPECT_EQ(pai.GetObjectW(TObject::ClassRef()), nullptr);
   EXPECT_EQ(pai.GetObjectW(std::string("TObjB")), nullptr);
}

TEST(Apl, OwnershipAndFreeingOrder) {
   std::vector<std::string> liberados;
   g_liberados = &liberados;
   auto* removido = new TObjA("removido");
   TObjA fora("fora");
   {
      std::unique_ptr<VTApl> apl(NewObjApl(nullptr, nullptr));
      // A null object is accepted but never found afterwards.
      apl->Add(nullptr);
      EXPECT_EQ(apl->GetObjectW(TObject::ClassRef()), nullptr);
      apl->Add(new TObjA("primeiro"));
      apl->Add(new TObjA("falha", true));
      apl->Add(removido);
      apl->Add(new TObjA("ultimo"));
      // Removal hands removido back to the caller, so the registry does not free it and the test
      // deletes it itself.
      apl->Remove(removido);
      apl->Remove(&fora);  // never added: nothing changes
      apl->Remove(nullptr);
      // The record starts just before the registry is destroyed at the closing brace.
      liberados.clear();
   }
   // Last registered first; the one that raised did not stop the others.
   EXPECT_EQ(liberados, (std::vector<std::string>{"ultimo", "falha", "primeiro"}));
   delete removido;
   // Reset before returning, so the global never points at this local vector once it is gone.
   g_liberados = nullptr;
}

// The info set and the arrangement list are made in their own libraries, so
// their class records are those libraries' copies, not this program's. The
// registry still finds them, because it compares names.
TEST(Apl, LookupCrossesSharedLibraries) {
   std::unique_ptr<VTApl> apl(NewObjApl(nullptr, nullptr));
   VTInfoset* info = DLL_NewObjInfoset();
   VTArranjos* arranjos = DLL_NewObjArranjos();
   apl->Add(info);
   apl->Add(arranjos);

   // The object's parent class record differs by pointer from this program's record but carries
   // the same name.
   EXPECT_NE(info->ClassType()->ClassParent(), VTInfoset::ClassRef());
   EXPECT_EQ(info->ClassType()->ClassParent()->ClassName(), VTInfoset::ClassRef()->ClassName());
   EXPECT_NE(arranjos->ClassType()->ClassParent(), VTArranjos::ClassRef());

   EXPECT_EQ(BuscaObjeto<VTInfoset>(apl.get()), info);
   EXPECT_EQ(BuscaObjeto<VTArranjos>(apl.get()), arranjos);
   // Name lookup matches the concrete class "TInfoset" only, not the interface name.
   EXPECT_EQ(apl->GetObjectW(std::string("TInfoset")), info);
   EXPECT_EQ(apl->GetObjectW(std::string("VTInfoset")), nullptr);
}
