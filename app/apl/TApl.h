// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object registry of the main program.

#include <string>
#include <vector>

#include "VTApl.h"

class TApl : public VTApl {
   QV_CLASSE(TApl, VTApl)

public:
   TApl(TForm* owner, VTApl* parent);
   // Frees the registered objects, last registered first.
   ~TApl() noexcept(false) override;

   void Add(TObject* obj) override;
   TObject* GetObjectW(const std::string& class_name) override;
   TObject* GetObjectW(const TMetaClass* classe) override;
   void Remove(TObject* obj) override;
   TForm* GetFormW() override;

   // The veto every lookup asks first; this registry refuses nothing.
   virtual bool ObjetoProibido(const std::string& class_name);
   virtual bool ObjetoProibido(const TMetaClass* classe);

private:
   std::vector<TObject*> lisOBJ;  // the registered objects; owned, freed by the destructor
};

VTApl* NewObjApl(TForm* owner, VTApl* parent);
