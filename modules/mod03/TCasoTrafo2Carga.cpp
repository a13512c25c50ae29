#include "TCasoTrafo2Carga.h"

#include <cmath>

#include "Complexo.h"
#include "Funcao.h"
#include "Globais.h"
#include "Rtl.h"

namespace {

constexpr int kMaxSorteios = 1000;
constexpr double kTol = 1e-10;

std::complex<double> Unitario(double graus) {
   const double rad = AngRad(graus);
   return {std::cos(rad), std::sin(rad)};
}

bool Finito(std::complex<double> z) {
   return std::isfinite(z.real()) && std::isfinite(z.imag());
}

}  // namespace

int TCasoTrafo2Carga::SorteiaIndiceSecundario(int indicePrimario,
                                              const std::function<int(int)>& sorteio) {
   const int n = static_cast<int>(TensaoNominal.size());
   for (int k = 0; k < kMaxSorteios; ++k) {
      const int j = sorteio(n - 1);
      if (j != indicePrimario && j >= 0 && j < n)
         return j;
   }
   return (indicePrimario + 1) % n;
}

void TCasoTrafo2Carga::SorteiaDadosTransformador() {
   Ligacao = RandomInt(1);
   Snom = PotenciaNominal[static_cast<size_t>(RandomInt(10))];
   const int i = RandomInt(12);
   VnomPri = TensaoNominal[static_cast<size_t>(i)];
   VnomSec = TensaoNominal[static_cast<size_t>(SorteiaIndiceSecundario(i, RandomInt))];
   Resist = RoundTo(RandomDouble(0.015) + 0.005, -g_round_imped_pu);
   Reat = RoundTo(RandomDouble(0.06) + 0.02, -g_round_imped_pu);
}

void TCasoTrafo2Carga::SorteiaDadosCaso() {
   seqFase = RandomInt(1);
   Sbase = RoundTo(RandomDouble(99.0) + 1.0, 0);
   EnrolVbase = RandomInt(1);
   const double k = RandomDouble(0.7) + 0.5;
   const int kv = -g_round_tensao_kv;
   if (VbaseDadaNoPrimario()) {
      VbasePri = RoundTo(k * VnomPri, kv);
      VbaseSec = RoundTo(VbasePri * VnomSec / VnomPri, kv);
   } else {
      VbaseSec = RoundTo(k * VnomSec, kv);
      VbasePri = RoundTo(VbaseSec * VnomPri / VnomSec, kv);
   }
   const double p = (RandomDouble(0.5) + 0.7) * Snom;
   double q = (RandomDouble(1.0) + 0.15) * p;
   if (RandomDouble(1.0) > 0.65)
      q = -q;
   Pcarga = RoundTo(p, -g_round_pot_carga_mva);
   Qcarga = RoundTo(q, -g_round_pot_carga_mva);
   EnrolVaplic = RandomInt(1);
   if (AplicadaNoSecundario())
      VabAplic = RoundTo((RandomDouble(0.35) + 0.7) * VnomSec, kv);
   else
      VabAplic = RoundTo((RandomDouble(0.4) + 0.7) * VnomPri, kv);
}

void TCasoTrafo2Carga::IniciaExercicio() {
   SorteiaDadosTransformador();
   SorteiaDadosCaso();
   CalculaRespostas();
}

void TCasoTrafo2Carga::CalculaRespostas() {
   delta = seqFase == 0 ? 30.0 : -30.0;
   const bool dy = Ligacao == 0;
   const double zb = VbaseSec * VbaseSec / Sbase;
   const double zn = VnomSec * VnomSec / Snom;
   Rs = Resist * zn / zb;
   Xs = Reat * zn / zb;
   const std::complex<double> z(Rs, Xs);
   const std::complex<double> carga(Pcarga, Qcarga);
   // No load: an open secondary.
   const std::complex<double> zl =
       (IsComplexZero(carga, kTol) ? std::complex<double>(1e10, 0.0)
                                   : VnomSec * VnomSec / std::conj(carga)) /
       zb;
   if (AplicadaNoSecundario()) {
      Vs = (VabAplic / VbaseSec) * Unitario(-delta);
      Is = Vs / zl;
      const std::complex<double> giro = Unitario(dy ? -delta : delta);
      Vp = (Vs + z * Is) * giro;
      Ip = Is * giro;
   } else {
      Vp = (VabAplic / VbasePri) * Unitario(-delta);
      Ip = Vp / (z + zl);
      const std::complex<double> giro = Unitario(dy ? delta : -delta);
      Vs = zl * Ip * giro;
      Is = Ip * giro;
   }

   const int kv = -g_round_tensao_kv;
   const int grau = -g_round_angulo_grau;
   const int ka = -g_round_corrente_ka;
   const double r3 = Raiz3();
   auto& v = valorCalculado;
   v[0] = VbaseDadaNoPrimario() ? VbaseSec : VbasePri;
   v[1] = RoundTo(Rs, -g_round_imped_pu);
   v[2] = RoundTo(Xs, -g_round_imped_pu);
   const double angVs = ArgGrau(Vs, kTol);
   const double angVp = ArgGrau(Vp, kTol);
   v[3] = RoundTo(Abs(Vs, kTol) * VbaseSec / r3, kv);
   v[4] = RoundTo(angVs, grau);
   // The applied side's VAB is the given one; the other side's angle is its
   // VAN's plus the shift, not folded back.
   v[5] = AplicadaNoSecundario() ? VabAplic : RoundTo(Abs(Vs, kTol) * VbaseSec, kv);
   v[6] = AplicadaNoSecundario() ? 0.0 : RoundTo(angVs + delta, grau);
   v[7] = RoundTo(Abs(Vp, kTol) * VbasePri / r3, kv);
   v[8] = RoundTo(angVp, grau);
   v[9] = AplicadaNoSecundario() ? RoundTo(Abs(Vp, kTol) * VbasePri, kv) : VabAplic;
   v[10] = AplicadaNoSecundario() ? RoundTo(angVp + delta, grau) : 0.0;
   v[11] = RoundTo(Abs(Is, kTol) * Sbase / (r3 * VbaseSec), ka);
   v[12] = RoundTo(ArgGrau(Is, kTol), grau);
   v[13] = RoundTo(Abs(Ip, kTol) * Sbase / (r3 * VbasePri), ka);
   v[14] = RoundTo(ArgGrau(Ip, kTol), grau);
}

TRegistroCaso TCasoTrafo2Carga::Registro() const {
   TRegistroCaso registro(TamanhoRegistro);
   registro.PutInt32(0, NumModulo);
   registro.PutInt32(4, NumSubmodulo);
   GravaRegistro(registro);
   return registro;
}

void TCasoTrafo2Carga::GravaRegistro(TRegistroCaso& registro) const {
   registro.PutInt32(8, seqFase);
   registro.PutInt32(12, EnrolVbase);
   registro.PutInt32(16, EnrolVaplic);
   registro.PutDouble(24, Sbase);
   registro.PutDouble(32, VbasePri);
   registro.PutDouble(40, VbaseSec);
   registro.PutDouble(48, VabAplic);
   registro.PutDouble(56, Pcarga);
   registro.PutDouble(64, Qcarga);
   registro.PutInt32(72, Ligacao);
   registro.PutDouble(80, Snom);
   registro.PutDouble(88, VnomPri);
   registro.PutDouble(96, VnomSec);
   registro.PutDouble(104, Resist);
   registro.PutDouble(112, Reat);
}

bool TCasoTrafo2Carga::LeRegistro(const TRegistroCaso& registro) {
   if (registro.Tamanho() < TamanhoRegistro)
      return false;
   TCasoTrafo2Carga lido;
   lido.seqFase = registro.GetInt32(8);
   lido.EnrolVbase = registro.GetInt32(12);
   lido.EnrolVaplic = registro.GetInt32(16);
   lido.Ligacao = registro.GetInt32(72);
   struct Campo {
      size_t offset;
      double* valor;
      bool divide;  // zero would divide
   };
   const Campo campos[] = {
       {24, &lido.Sbase, true},     {32, &lido.VbasePri, true}, {40, &lido.VbaseSec, true},
       {48, &lido.VabAplic, false}, {56, &lido.Pcarga, false},  {64, &lido.Qcarga, false},
       {80, &lido.Snom, true},      {88, &lido.VnomPri, false}, {96, &lido.VnomSec, true},
       {104, &lido.Resist, false},  {112, &lido.Reat, false}};
   for (const Campo& c : campos) {
      *c.valor = registro.GetDouble(c.offset);
      if (!std::isfinite(*c.valor) || (c.divide && *c.valor == 0.0))
         return false;
   }
   lido.CalculaRespostas();
   for (std::complex<double> z : {lido.Vp, lido.Vs, lido.Ip, lido.Is})
      if (!Finito(z))
         return false;
   for (double v : lido.valorCalculado)
      if (!std::isfinite(v))
         return false;
   *this = lido;
   return true;
}
