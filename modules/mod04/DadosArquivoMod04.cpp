#include "DadosArquivoMod04.h"

#include <cmath>

namespace {
// The record helper writes whole 32-bit words only; the two section bytes
// and the two blanks after them form one little-endian word.
constexpr uint32_t kBrancosAltos = 0x20200000u;

size_t OfsElemento(int i, int j) {
   return DadosArquivoMod04::OfsMatriz + 16u * (3u * i + j);
}

bool LeComplexo(const TRegistroCaso& r, size_t ofs, std::complex<double>& z) {
   const double re = r.GetDouble(ofs);
   const double im = r.GetDouble(ofs + 8);
   if (!std::isfinite(re) || !std::isfinite(im))
      return false;
   z = {re, im};
   return true;
}
}  // namespace

TRegistroCaso DadosArquivoMod04::MontaRegistro() const {
   TRegistroCaso r(Tamanho);
   r.PutInt32(0, NumModulo);
   r.PutInt32(4, NumSubmodulo);
   const uint32_t secoes = kBrancosAltos | (static_cast<uint32_t>(matriz) << 8) | sequencia;
   r.PutInt32(OfsSecoes, static_cast<int32_t>(secoes));
   r.PutInt32(OfsFormaSeqD, formaSeqD);
   r.PutInt32(OfsFormaSeqR, formaSeqR);
   r.PutInt32(OfsFormaMatD, formaMatD);
   r.PutInt32(OfsFormaMatR, formaMatR);
   r.PutInt32(OfsCompD, compD);
   r.PutInt32(OfsCompR, compR);
   for (int i = 0; i < 3; ++i) {
      r.PutDouble(OfsSequencia + 16u * i, seq[i].real());
      r.PutDouble(OfsSequencia + 16u * i + 8, seq[i].imag());
      for (int j = 0; j < 3; ++j) {
         r.PutDouble(OfsElemento(i, j), mat[i][j].real());
         r.PutDouble(OfsElemento(i, j) + 8, mat[i][j].imag());
      }
   }
   return r;
}

bool DadosArquivoMod04::LeRegistro(const TRegistroCaso& r) {
   if (r.Tamanho() < Tamanho)
      return false;
   DadosArquivoMod04 d;
   for (int i = 0; i < 3; ++i) {
      if (!LeComplexo(r, OfsSequencia + 16u * i, d.seq[i]))
         return false;
      for (int j = 0; j < 3; ++j) {
         if (!LeComplexo(r, OfsElemento(i, j), d.mat[i][j]))
            return false;
      }
   }
   d.NumModulo = r.GetInt32(0);
   d.NumSubmodulo = r.GetInt32(4);
   const auto secoes = static_cast<uint32_t>(r.GetInt32(OfsSecoes));
   d.sequencia = static_cast<uint8_t>(secoes & 0xFFu);
   d.matriz = static_cast<uint8_t>((secoes >> 8) & 0xFFu);
   d.formaSeqD = r.GetInt32(OfsFormaSeqD);
   d.formaSeqR = r.GetInt32(OfsFormaSeqR);
   d.formaMatD = r.GetInt32(OfsFormaMatD);
   d.formaMatR = r.GetInt32(OfsFormaMatR);
   d.compD = r.GetInt32(OfsCompD);
   d.compR = r.GetInt32(OfsCompR);
   *this = d;
   return true;
}
