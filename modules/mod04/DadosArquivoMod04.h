#pragma once
// The converter's study-case record: the section switches, the six radio
// group choices and the origin sequence and matrix in rectangular form.
// 232 bytes, little-endian, blanks (0x20) wherever no field lies.

#include <complex>
#include <cstddef>
#include <cstdint>

#include "RegistroCaso.h"

struct DadosArquivoMod04 {
   static constexpr size_t Tamanho = 232;
   static constexpr int32_t NumModuloMod04 = 4;
   static constexpr int32_t NumSubmoduloMod04 = 1;

   // Offsets of the fields.
   static constexpr size_t OfsSecoes = 8;  // byte 8 sequence, byte 9 matrix
   static constexpr size_t OfsFormaSeqD = 12;
   static constexpr size_t OfsFormaSeqR = 16;
   static constexpr size_t OfsFormaMatD = 20;
   static constexpr size_t OfsFormaMatR = 24;
   static constexpr size_t OfsCompD = 28;
   static constexpr size_t OfsCompR = 32;
   static constexpr size_t OfsSequencia = 40;
   static constexpr size_t OfsMatriz = 88;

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
   // nothing taken, when the record is shorter or holds a value that is not
   // a finite number: such a file was never written by the program.
   bool LeRegistro(const TRegistroCaso& registro);
};
