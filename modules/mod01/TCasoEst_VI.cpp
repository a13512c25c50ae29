#include "TCasoEst_VI.h"

#include <cmath>

#include "Complexo.h"
#include "Funcao.h"
#include "Globais.h"
#include "Rtl.h"

namespace {
constexpr double kTolFasor = 1e-10;

std::complex<double> Fasor(double modulo, double graus) {
   const double rad = AngRad(graus);
   return {modulo * std::cos(rad), modulo * std::sin(rad)};
}

bool Finitos(const double* v, size_t n) {
   for (size_t i = 0; i < n; ++i)
      if (!std::isfinite(v[i]))
         return false;
   return true;
}
}  // namespace

void TCasoEst_VI::IniciaExercicio() {
   grandezaFornecida = RandomInt(1);
   seqFase = RandomInt(1);
   vanMod = RoundTo(RandomDouble(900.0) + 100.0, -g_round_tensao_v);
   vanFas = Angulo180(RoundTo(RandomDouble(360.0), -g_round_angulo_grau));
   // The per-phase apparent power lies between 0.8 and 1.2 times 6000 VA.
   const double k = RandomDouble(0.4) + 0.8;
   const double zMod = vanMod * vanMod / (6000.0 * k);
   const double phi = AngRad((RandomDouble(2.0) - 1.0) * 90.0);
   zFase = {RoundTo(zMod * std::cos(phi), -g_round_imped_pu),
            RoundTo(zMod * std::sin(phi), -g_round_imped_pu)};
   Monta();
}

void TCasoEst_VI::Monta() {
   passoFase = seqFase == 0 ? -120.0 : 120.0;
   tensaoFase[0] = Fasor(vanMod, vanFas);
   tensaoFase[1] = Fasor(vanMod, vanFas + passoFase);
   tensaoFase[2] = Fasor(vanMod, vanFas - passoFase);
   for (int i = 0; i < 3; ++i) {
      const std::complex<double> linha = tensaoFase[i] - tensaoFase[(i + 1) % 3];
      tensaoLinhaMod[i] = Abs(linha, kTolFasor);
      tensaoLinhaFas[i] = ArgGrau(linha, kTolFasor);
   }
   const std::complex<double> ia = tensaoFase[0] / zFase;
   const double iaMod = Abs(ia, kTolFasor);
   const double iaFas = ArgGrau(ia, kTolFasor);
   correnteMod = {iaMod, iaMod, iaMod};
   correnteFas = {iaFas, Angulo180(iaFas + passoFase), Angulo180(iaFas - passoFase)};

   valorCalculado[0] = zFase.real();
   valorCalculado[1] = zFase.imag();
   for (int i = 0; i < 3; ++i) {
      valorCalculado[2 + 2 * i] = correnteMod[i];
      valorCalculado[3 + 2 * i] = correnteFas[i];
   }
}

TRegistroCaso TCasoEst_VI::Registro() const {
   TRegistroCaso registro(TamanhoRegistro);
   registro.PutInt32(0, NumModulo);
   registro.PutInt32(4, NumSubmodulo);
   GravaRegistro(registro);
   return registro;
}

void TCasoEst_VI::GravaRegistro(TRegistroCaso& registro) const {
   registro.PutInt32(8, grandezaFornecida);
   registro.PutInt32(12, seqFase);
   registro.PutDouble(16, vanMod);
   registro.PutDouble(24, vanFas);
   registro.PutDouble(32, zFase.real());
   registro.PutDouble(40, zFase.imag());
}

bool TCasoEst_VI::LeRegistro(const TRegistroCaso& registro) {
   if (registro.Tamanho() < TamanhoRegistro)
      return false;
   TCasoEst_VI lido;
   lido.grandezaFornecida = registro.GetInt32(8);
   lido.seqFase = registro.GetInt32(12);
   lido.vanMod = registro.GetDouble(16);
   lido.vanFas = registro.GetDouble(24);
   lido.zFase = {registro.GetDouble(32), registro.GetDouble(40)};
   // A zero impedance has no current; a drawn case never has one.
   if (lido.zFase == std::complex<double>(0.0, 0.0))
      return false;
   lido.Monta();
   if (!lido.Finito())
      return false;
   *this = lido;
   return true;
}

bool TCasoEst_VI::Finito() const {
   const double entrada[] = {vanMod, vanFas, zFase.real(), zFase.imag()};
   if (!Finitos(entrada, std::size(entrada)))
      return false;
   for (const auto& v : tensaoFase)
      if (!std::isfinite(v.real()) || !std::isfinite(v.imag()))
         return false;
   return Finitos(tensaoLinhaMod.data(), 3) && Finitos(tensaoLinhaFas.data(), 3) &&
          Finitos(valorCalculado.data(), valorCalculado.size());
}

std::vector<ConjuntoFasores> TCasoEst_VI::Conjuntos() const {
   std::vector<ConjuntoFasores> conjuntos(3);
   conjuntos[0].grupo = 0;
   conjuntos[0].titulo = "Tensões de fase";
   conjuntos[0].unidade = "V";
   conjuntos[0].escala = tensaoLinhaMod[0];
   conjuntos[1].grupo = 1;
   conjuntos[1].titulo = "Tensões de linha";
   conjuntos[1].unidade = "V";
   conjuntos[1].escala = tensaoLinhaMod[0];
   conjuntos[2].grupo = 11;
   conjuntos[2].titulo = "Correntes de fase/linha";
   conjuntos[2].unidade = "A";
   conjuntos[2].escala = 2.5 * correnteMod[0];
   for (int i = 0; i < 3; ++i) {
      conjuntos[0].fasor[i] = tensaoFase[i];
      conjuntos[1].fasor[i] = Fasor(tensaoLinhaMod[i], tensaoLinhaFas[i]);
      conjuntos[2].fasor[i] = Fasor(valorCalculado[2 + 2 * i], valorCalculado[3 + 2 * i]);
   }
   return conjuntos;
}
