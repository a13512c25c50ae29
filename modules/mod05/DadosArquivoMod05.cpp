#include "DadosArquivoMod05.h"

#include <cmath>

namespace {
size_t OfsCelula(int i, int j) {
   return DadosArquivoMod05::OfsZRede + 16u * (3u * i + j);
}

void PoeComplexo(TRegistroCaso& r, size_t ofs, std::complex<double> z) {
   r.PutDouble(ofs, z.real());
   r.PutDouble(ofs + 8, z.imag());
}

bool LeDouble(const TRegistroCaso& r, size_t ofs, double& valor) {
   const double lido = r.GetDouble(ofs);
   if (!std::isfinite(lido))
      return false;
   valor = lido;
   return true;
}

bool LeComplexo(const TRegistroCaso& r, size_t ofs, std::complex<double>& z) {
   double re = 0.0, im = 0.0;
   if (!LeDouble(r, ofs, re) || !LeDouble(r, ofs + 8, im))
      return false;
   z = {re, im};
   return true;
}

bool FaseDeCorrente(int32_t fase) {
   return fase >= 0 && fase <= 2;
}
}  // namespace

TRegistroCaso DadosArquivoMod05::MontaRegistro() const {
   TRegistroCaso r(Tamanho);
   r.PutInt32(0, NumModulo);
   r.PutInt32(4, NumSubmodulo);
   r.PutInt32(OfsSeqFase, seqFase);
   r.PutInt32(OfsLigacaoCarga, ligacaoCarga);
   r.PutInt32(OfsNumTrechos, numTrechos);
   for (int k = 0; k < 3; ++k)
      r.PutInt32(OfsFaseBobina + 4u * k, faseBobina[k]);
   r.PutDouble(OfsVanMod, vanMod);
   r.PutDouble(OfsVanFas, vanFas);
   for (int k = 0; k < 4; ++k)
      PoeComplexo(r, OfsZCarga + 16u * k, zCarga[k]);
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         PoeComplexo(r, OfsCelula(i, j), zRede[i][j]);
   }
   return r;
}

bool DadosArquivoMod05::LeRegistro(const TRegistroCaso& r) {
   if (r.Tamanho() < Tamanho)
      return false;
   DadosArquivoMod05 d;
   d.NumModulo = r.GetInt32(0);
   d.NumSubmodulo = r.GetInt32(4);
   d.seqFase = r.GetInt32(OfsSeqFase);
   d.ligacaoCarga = r.GetInt32(OfsLigacaoCarga);
   d.numTrechos = r.GetInt32(OfsNumTrechos);
   for (int k = 0; k < 3; ++k)
      d.faseBobina[k] = r.GetInt32(OfsFaseBobina + 4u * k);
   if (!LeDouble(r, OfsVanMod, d.vanMod) || !LeDouble(r, OfsVanFas, d.vanFas))
      return false;
   for (int k = 0; k < 4; ++k) {
      if (!LeComplexo(r, OfsZCarga + 16u * k, d.zCarga[k]))
         return false;
   }
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         if (!LeComplexo(r, OfsCelula(i, j), d.zRede[i][j]))
            return false;
      }
   }
   if (!d.Valido())
      return false;
   *this = d;
   return true;
}

bool DadosArquivoMod05::Valido() const {
   if (seqFase < 0 || seqFase > 1 || ligacaoCarga < 0 || ligacaoCarga > 2 || numTrechos < 0 ||
       numTrechos > TRedeTrifasica::MaxTrechos)
      return false;
   const int32_t w1 = faseBobina[0], w2 = faseBobina[1], w3 = faseBobina[2];
   if (!FaseDeCorrente(w1) || !FaseDeCorrente(w2) || w1 == w2)
      return false;
   const int32_t restante = 3 - w1 - w2;
   if (ligacaoCarga == 1)
      return w3 == restante;
   return w3 == -1 || w3 == restante;
}
