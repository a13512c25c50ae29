// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApl.h"

#include <algorithm>
#include <exception>

#include "Rtl.h"

// Keeps the objects registered with it in lisOBJ, finds them by class, and frees them when it is
// destroyed. A lookup by name matches an object's own class, ignoring case. A lookup by class
// record also matches any ancestor of an object's class. Both lookups ask ObjetoProibido first
// and, when nothing here matches, go on to apl_owner if one is set. The destructor frees the most
// recently registered object first.
VTApl* NewObjApl(TForm* owner, VTApl* parent) {
   return new TApl(owner, parent);
}

TApl::TApl(TForm* owner, VTApl* parent) : VTApl(owner, parent) {}

TApl::~TApl() noexcept(false) {
   // One object that fails to free must not keep the others alive.
   while (!lisOBJ.empty()) {
      // Popped before the delete, so an object whose delete throws is already off the list and the
      // loop still moves on.
      TObject* obj = lisOBJ.back();
      lisOBJ.pop_back();
      try {
         delete obj;
      } catch (const std::exception&) {
      }
   }
}

void TApl::Add(TObject* obj) {
   // A null pointer is ignored, so it is never freed or matched.
   if (obj)
      lisOBJ.push_back(obj);
}

TObject* TApl::GetObjectW(const std::string& class_name) {
   if (ObjetoProibido(class_name))
      return nullptr;
   for (TObject* obj : lisOBJ) {
      if (AnsiCompareIC(obj->ClassName(), class_name) == 0)
         return obj;
   }
   return apl_owner ? apl_owner->GetObjectW(class_name) : nullptr;
}

TObject* TApl::GetObjectW(const TMetaClass* classe) {
   if (!classe)
      return nullptr;
   // Names, not record addresses: each library has its own copy of a class's record.
   const std::string nome = classe->ClassName();
   if (ObjetoProibido(classe))
      return nullptr;
   for (TObject* obj : lisOBJ) {
      // Walking up ClassParent lets an object registered as a derived class answer a lookup for
      // one of its bases.
      for (const TMetaClass* c = obj->ClassType(); c != nullptr; c = c->ClassParent()) {
         if (AnsiCompareIC(c->ClassName(), nome) == 0)
            return obj;
      }
   }
   return apl_owner ? apl_owner->GetObjectW(classe) : nullptr;
}

void TApl::Remove(TObject* obj) {
   if (!obj)
      return;
   const auto it = std::find(lisOBJ.begin(), lisOBJ.end(), obj);
   // Only the first matching entry is taken off, and the object is not freed here.
   if (it != lisOBJ.end())
      lisOBJ.erase(it);
}

TForm* TApl::GetFormW() {
   return form;
}

bool TApl::ObjetoProibido(const std::string&) {
   return false;
}

bool TApl::ObjetoProibido(const TMetaClass*) {
   return false;
}
