// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network window's study-case record: sequence, load connection, number
// of sections, the current-coil phases, the generator voltage, the typed load
// impedances and the network impedance matrix. 264 bytes, little-endian,
// blanks (0x20) wherever no field lies.

#include <complex>
#include <cstddef>
#include <cstdint>

#include "RegistroCaso.h"
#include "TRedeTrifasica.h"
#include "TabelaRegistro.h"

struct DadosArquivoMod05 {
   using Complexo = std::complex<double>;

   static constexpr size_t Tamanho = 264;
   static constexpr int32_t NumModuloMod05 = 5;
   static constexpr int32_t NumSubmoduloMod05 = 1;

   // The record after the two numbers; bytes 20 to 23 and 36 to 39 are
   // blank. The coils W1, W2, W3; the load zA, zB, zC, zN; the network
   // matrix row by row.
   static constexpr auto Campos =
       TabelaRegistro(Tamanho, {{"seqFase", 8, TTipoCampo::Int32},
                                {"ligacaoCarga", 12, TTipoCampo::Int32},
                                {"numTrechos", 16, TTipoCampo::Int32},
                                {"faseBobina", 24, TTipoCampo::Int32, 3},
                                {"vanMod", 40, TTipoCampo::Double},
                                {"vanFas", 48, TTipoCampo::Double},
                                {"zCarga", 56, TTipoCampo::Complexo, 4},
                                {"zRede", 120, TTipoCampo::Complexo, 9}});

   int32_t NumModulo = NumModuloMod05;
   int32_t NumSubmodulo = NumSubmoduloMod05;
   int32_t seqFase = 0;       // 0 direct, 1 inverse
   int32_t ligacaoCarga = 0;  // a TLigacaoCarga's code
   int32_t numTrechos = 0;
   int32_t faseBobina[3] = {0, 1, -1};  // W3 is -1 with two wattmeters
   double vanMod = 0.0;                 // V
   double vanFas = 0.0;                 // degrees
   Complexo zCarga[4] = {};             // zA, zB, zC, zN as typed, ohm
   Complexo zRede[3][3] = {};           // ohm

   // Writes every field at its offset into a blank record of Tamanho bytes.
   TRegistroCaso MontaRegistro() const;
   // Takes every field from a record of at least Tamanho bytes. False, with
   // nothing taken, when the record is shorter, holds a value that is not a
   // finite number, a choice the window could never have saved (see Valido)
   // or a value wider than the edit that shows it (see Cabe).
   bool LeRegistro(const TRegistroCaso& registro);
   // Sequence 0 or 1, a connection's code (TLigacaoCarga), a section count from 0 to the most
   // a network holds (TRedeTrifasica::MaxTrechos), W1 and W2 distinct phases
   // A to C, W3 the remaining phase or -1 (with two wattmeters only: the
   // grounded star's third coil must be on a phase).
   bool Valido() const;
   // The generator's voltage and the load's eight parts fit their edits, as
   // the window sizes them (up to -999999.999 V, -99999.99999 ohm, the
   // angle's "%7.2f"): the window shows them as read.
   bool Cabe() const;
};
