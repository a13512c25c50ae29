// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object registry through which every library finds the shared objects.

#include <string>

#include "Classes.h"
#include "Forms.h"

class VTApl : public TObject {
   QV_CLASSE(VTApl, TObject)

public:
   VTApl(TForm* owner, VTApl* parent) : form(owner), apl_owner(parent) {}
   ~VTApl() noexcept(false) override {}

   virtual void Add(TObject* obj) = 0;
   virtual TObject* GetObjectW(const std::string& class_name) = 0;
   virtual TObject* GetObjectW(const TMetaClass* classe) = 0;
   virtual void Remove(TObject* obj) = 0;
   virtual TForm* GetFormW() = 0;

protected:
   TForm* const form;       // owner window, not owned
   VTApl* const apl_owner;  // parent registry asked when nothing matches here; not owned
};

// The registered object of class T (found by name through T's ancestor
// chain), or null. The cast is static: the name rule already proved that the
// object derives from T, and T's type record differs between libraries.
template <class T>
T* BuscaObjeto(VTApl* apl) {
   return apl ? static_cast<T*>(apl->GetObjectW(T::ClassRef())) : nullptr;
}
