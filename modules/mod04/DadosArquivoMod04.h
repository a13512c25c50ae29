// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The converter's study-case record: the section switches, the six radio
// group choices and the origin sequence and matrix in rectangular form.
// 232 bytes, little-endian, blanks (0x20) wherever no field lies.

#include <complex>
#include <cstddef>
#include <cstdint>

#include "RegistroCaso.h"
#include "TabelaRegistro.h"

struct DadosArquivoMod04 {
   static constexpr size_t Tamanho = 232;
   static constexpr int32_t NumModuloMod04 = 4;
   static constexpr int32_t NumSubmoduloMod04 = 1;

   // The record after the two numbers: the section bytes with two blanks
   // after them, the radio group choices, a gap at 36 to 39, the sequence,
   // then the matrix row by row.
   static constexpr auto Campos = TabelaRegistro(Tamanho, {{"sequencia", 8, TTipoCampo::Byte},
                                                           {"matriz", 9, TTipoCampo::Byte},
                                                           {"formaSeqD", 12, TTipoCampo::Int32},
                                                           {"formaSeqR", 16, TTipoCampo::Int32},
                                                           {"formaMatD", 20, TTipoCampo::Int32},
                                                           {"formaMatR", 24, TTipoCampo::Int32},
                                                           {"compD", 28, TTipoCampo::Int32},
                                                           {"compR", 32, TTipoCampo::Int32},
                                                           {"seq", 40, TTipoCampo::Complexo, 3},
                                                           {"mat", 88, TTipoCampo::Complexo, 9}});
   // The 32-bit word of the two section bytes.
   static constexpr size_t OfsSecoes = Campos.Campo("sequencia").offset;

   int32_t NumModulo = NumModuloMod04;
   int32_t NumSubmodulo = NumSubmoduloMod04;
   uint8_t sequencia = 0;  // 1 when the sequence section is switched on
   uint8_t matriz = 0;     // 1 when the matrix section is switched on
   int32_t formaSeqD = 0;
   int32_t formaSeqR = 0;
   int32_t formaMatD = 0;
   int32_t formaMatR = 0;
   int32_t compD = 0;
   int32_t compR = 0;
   std::complex<double> seq[3] = {};
   std::complex<double> mat[3][3] = {};

   // Writes every field at its offset into a blank record of Tamanho bytes.
   TRegistroCaso MontaRegistro() const;
   // Takes every field from a record of at least Tamanho bytes. False, with
   // nothing taken, when the record is shorter, holds a value that is not a
   // finite number, or a value of a section switched on that would not fit
   // its edits as it stands or once converted (TConversor::CasoCabe).
   bool LeRegistro(const TRegistroCaso& registro);
};
