#include "TCasoTri_VI.h"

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

void TCasoTri_VI::IniciaExercicio() {
   grandezaFornecida = RandomInt(1);
   seqFase = RandomInt(1);
   iabMod = RoundTo(RandomDouble(90.0) + 10.0, -g_round_corrente_a);
   iabFas = Angulo180(RoundTo(RandomDouble(360.0), -g_round_angulo_grau));
   // The per-phase apparent power lies between 0.8 and 1.2 times 6000 VA.
   const double k = RandomDouble(0.4) + 0.8;
   const double zMod = 6000.0 * k / (iabMod * iabMod);
   const double phi = AngRad((RandomDouble(2.0) - 1.0) * 90.0);
   zFase = {RoundTo(zMod * std::cos(phi), -g_round_imped_pu),
            RoundTo(zMod * std::sin(phi), -g_round_imped_pu)};
   Monta();
}

void TCasoTri_VI::Monta() {
   passoFase = seqFase == 0 ? -120.0 : 120.0;
   correnteFase[0] = Fasor(iabMod, iabFas);
   correnteFase[1] = Fasor(iabMod, iabFas + passoFase);
   correnteFase[2] = Fasor(iabMod, iabFas - passoFase);
   for (int i = 0; i < 3; ++i) {
      // IA = IAB - ICA, IB = IBC - IAB, IC = ICA - IBC
      const std::complex<double> linha = correnteFase[i] - correnteFase[(i + 2) % 3];
      correnteLinhaMod[i] = Abs(linha, kTolFasor);
      correnteLinhaFas[i] = ArgGrau(linha, kTolFasor);
   }
   const std::complex<double> vab = zFase * correnteFase[0];
   const double vabMod = Abs(vab, kTolFasor);
   const double vabFas = ArgGrau(vab, kTolFasor);
   tensaoMod = {vabMod, vabMod, vabMod};
   tensaoFas = {vabFas, Angulo180(vabFas + passoFase), Angulo180(vabFas - passoFase)};

   valorCalculado[0] = zFase.real();
   valorCalculado[1] = zFase.imag();
   for (int i = 0; i < 3; ++i) {
      valorCalculado[2 + 2 * i] = tensaoMod[i];
      valorCalculado[3 + 2 * i] = tensaoFas[i];
   }
}

TRegistroCaso TCasoTri_VI::Registro() const {
   TRegistroCaso registro(TamanhoRegistro);
   registro.PutInt32(0, NumModulo);
   registro.PutInt32(4, NumSubmodulo);
   GravaRegistro(registro);
   return registro;
}

void TCasoTri_VI::GravaRegistro(TRegistroCaso& registro) const {
   registro.PutInt32(8, grandezaFornecida);
   registro.PutInt32(12, seqFase);
   registro.PutDouble(16, iabMod);
   registro.PutDouble(24, iabFas);
   registro.PutDouble(32, zFase.real());
   registro.PutDouble(40, zFase.imag());
}

bool TCasoTri_VI::LeRegistro(const TRegistroCaso& registro) {
   if (registro.Tamanho() < TamanhoRegistro)
      return false;
   TCasoTri_VI lido;
   lido.grandezaFornecida = registro.GetInt32(8);
   lido.seqFase = registro.GetInt32(12);
   lido.iabMod = registro.GetDouble(16);
   lido.iabFas = registro.GetDouble(24);
   lido.zFase = {registro.GetDouble(32), registro.GetDouble(40)};
   lido.Monta();
   if (!lido.Finito())
      return false;
   *this = lido;
   return true;
}

bool TCasoTri_VI::Finito() const {
   const double entrada[] = {iabMod, iabFas, zFase.real(), zFase.imag()};
   if (!Finitos(entrada, std::size(entrada)))
      return false;
   for (const auto& i : correnteFase)
      if (!std::isfinite(i.real()) || !std::isfinite(i.imag()))
         return false;
   return Finitos(correnteLinhaMod.data(), 3) && Finitos(correnteLinhaFas.data(), 3) &&
          Finitos(valorCalculado.data(), valorCalculado.size());
}

std::vector<ConjuntoFasores> TCasoTri_VI::Conjuntos() const {
   std::vector<ConjuntoFasores> conjuntos(3);
   conjuntos[0].grupo = 10;
   conjuntos[0].titulo = "Correntes de fase";
   conjuntos[0].unidade = "A";
   conjuntos[0].escala = 1.25 * correnteLinhaMod[0];
   conjuntos[1].grupo = 11;
   conjuntos[1].titulo = "Correntes de linha";
   conjuntos[1].unidade = "A";
   conjuntos[1].escala = 1.25 * correnteLinhaMod[0];
   conjuntos[2].grupo = 1;
   conjuntos[2].titulo = "Tensões de fase/linha";
   conjuntos[2].unidade = "V";
   conjuntos[2].escala = tensaoMod[0];
   for (int i = 0; i < 3; ++i) {
      conjuntos[0].fasor[i] = correnteFase[i];
      conjuntos[1].fasor[i] = Fasor(correnteLinhaMod[i], correnteLinhaFas[i]);
      conjuntos[2].fasor[i] = Fasor(valorCalculado[2 + 2 * i], valorCalculado[3 + 2 * i]);
   }
   return conjuntos;
}
