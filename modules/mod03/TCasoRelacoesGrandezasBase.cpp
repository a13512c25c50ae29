// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoRelacoesGrandezasBase.h"

#include <cmath>

#include "CasoMod03.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"

namespace {
double Arredonda(double valor) {
   return RoundToString(valor, g_fmt_floating_point);
}

bool LinhaValida(int32_t linha) {
   return linha >= 0 && linha < TCasoRelacoesGrandezasBase::numLinhas;
}
}  // namespace

bool TCasoRelacoesGrandezasBase::ParValido(int32_t primeira, int32_t segunda) {
   if (!LinhaValida(primeira) || !LinhaValida(segunda) || primeira == segunda)
      return false;
   // Impedance and admittance together say the same thing twice.
   const bool zy = (primeira == LinhaZbase && segunda == LinhaYbase) ||
                   (primeira == LinhaYbase && segunda == LinhaZbase);
   return !zy;
}

int32_t TCasoRelacoesGrandezasBase::SorteiaSegundaFornecida(
    int32_t primeira, const std::function<int(int)>& sorteio) {
   for (int n = 0; n < CasoMod03::kMaxSorteios; ++n) {
      const int32_t segunda = sorteio(numLinhas - 1);
      if (ParValido(primeira, segunda))
         return segunda;
   }
   for (int32_t segunda = 0; segunda < numLinhas; ++segunda) {
      if (ParValido(primeira, segunda))
         return segunda;
   }
   return primeira == LinhaSbase ? LinhaVbase : LinhaSbase;
}

void TCasoRelacoesGrandezasBase::IniciaExercicio() {
   tipoSistema = RandomInt(1);
   linhaFornecida[0] = RandomInt(numLinhas - 1);
   linhaFornecida[1] = SorteiaSegundaFornecida(linhaFornecida[0], RandomInt);
   // 1 kVA up to 100 MVA and 10 V up to 500 kV, to five significant digits.
   sBase = Arredonda((RandomDouble(99999.0) + 1.0) * 1000.0);
   vBase = Arredonda(RandomDouble(499990.0) + 10.0);
}

void TCasoRelacoesGrandezasBase::CalculaGrandezasDerivadas() {
   double i = sBase / vBase;
   if (tipoSistema == Trifasico)
      i /= Raiz3();
   iBase = Arredonda(i);
   zBase = Arredonda(vBase * vBase / sBase);
   // From the impedance as shown, so the two agree to the digits shown.
   yBase = Arredonda(1.0 / zBase);
   valorCalculado = {sBase, vBase, iBase, zBase, yBase};
}

bool TCasoRelacoesGrandezasBase::TemFornecidas() const {
   return LinhaValida(linhaFornecida[0]) && LinhaValida(linhaFornecida[1]);
}

TRegistroCaso TCasoRelacoesGrandezasBase::Registro() const {
   return CasoMod03::RegistroCompleto(*this);
}

void TCasoRelacoesGrandezasBase::GravaRegistro(TRegistroCaso& registro) const {
   GravaCampos<Campos>(registro, tipoSistema, linhaFornecida, sBase, vBase);
}

bool TCasoRelacoesGrandezasBase::LeRegistro(const TRegistroCaso& registro) {
   return CasoMod03::LeCaso(*this, registro, [&registro](TCasoRelacoesGrandezasBase& lido) {
      LeCampos<Campos>(registro, lido.tipoSistema, lido.linhaFornecida, lido.sBase, lido.vBase);
      // Another type would show "TRIFÁSICO" beside a single-phase current.
      if (lido.tipoSistema != Monofasico && lido.tipoSistema != Trifasico)
         return false;
      // Both divide: the current by the voltage, the impedance by the power.
      if (!CasoMod03::NenhumZero({lido.sBase, lido.vBase}))
         return false;
      lido.CalculaGrandezasDerivadas();
      // The admittance divides by the impedance as shown.
      return CasoMod03::Finitos(lido.valorCalculado) && lido.zBase != 0.0 && lido.Cabe();
   });
}

bool TCasoRelacoesGrandezasBase::Cabe() const {
   // Every base quantity is shown in floating point.
   for (double v : valorCalculado)
      if (!CabeNoFormato(v, g_fmt_floating_point))
         return false;
   return true;
}
