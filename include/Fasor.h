// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factories of the phasor library.

#include "Forms.h"
#include "VTApl.h"
#include "VTFasores.h"
#include "qv_fasor_export.h"

QV_FASOR_EXPORT VTFasores* DLL_NewObjFasores(VTApl* apl);
// A diagram window that draws the sets of the registry's VTFasores.
QV_FASOR_EXPORT TForm* DLL_NewFormFasor(TComponent* owner, VTApl* apl);
// The same, with the phase sets and the sequence-component sets side by side.
QV_FASOR_EXPORT TForm* DLL_NewFormFasorCsCf(TComponent* owner, VTApl* apl);
