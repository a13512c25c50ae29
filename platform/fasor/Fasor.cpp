// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fasor.h"

#include "TFasores.h"
#include "TFormFasor.h"

// Builds the phasor-set store; the registry argument is not used.
VTFasores* DLL_NewObjFasores(VTApl*) {
   return new TFasores();
}

TForm* DLL_NewFormFasor(TComponent* owner, VTApl* apl) {
   return new TFormFasor(owner, apl, false);
}

// The true flag is what the window tests pass as cscf, which puts sequence sets in a column of
// their own.
TForm* DLL_NewFormFasorCsCf(TComponent* owner, VTApl* apl) {
   return new TFormFasor(owner, apl, true);
}
