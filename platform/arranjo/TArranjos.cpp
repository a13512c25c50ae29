// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <new>

#include "Arranjo.h"

namespace {

// The only concrete arrangement; InsereArranjo creates arrangements of this type.
class TArranjo : public VTArranjo {
   QV_CLASSE(TArranjo, VTArranjo)
};

// The list owns its arrangements and frees them with itself.
class TArranjos : public VTArranjos {
   QV_CLASSE(TArranjos, VTArranjos)

public:
   // Deletes every arrangement still in the list, so pointers handed out by InsereArranjo are
   // invalid once the list is gone.
   ~TArranjos() noexcept(false) override {
      for (VTArranjo* a : lista_)
         delete a;
   }

   VTArranjo* InsereArranjo() override {
      // The nothrow allocation turns an allocation failure into a null return instead of an
      // exception, and the list is left unchanged.
      VTArranjo* a = new (std::nothrow) TArranjo();
      if (!a)
         return nullptr;
      lista_.push_back(a);
      return a;
   }

   // Hands out the internal vector itself, so callers see later insertions and removals.
   std::vector<VTArranjo*>* PM_GetLista() override { return &lista_; }

   // Searches first, then rejects null or a pointer not found here, so only arrangements this list
   // owns are ever deleted.
   bool ExcluiArranjo(VTArranjo* arranjo) override {
      const auto it = std::find(lista_.begin(), lista_.end(), arranjo);
      if (arranjo == nullptr || it == lista_.end())
         return false;
      // Erasing the entry as well as deleting it keeps the destructor from freeing this
      // arrangement a second time.
      lista_.erase(it);
      delete arranjo;
      return true;
   }

private:
   std::vector<VTArranjo*> lista_;
};

}  // namespace

// The caller owns the returned list and frees it, as the tests do with unique_ptr.
VTArranjos* DLL_NewObjArranjos() {
   return new TArranjos();
}
