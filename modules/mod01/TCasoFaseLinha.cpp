#include "TCasoFaseLinha.h"

#include "Funcao.h"
#include "Globais.h"
#include "Rtl.h"
#include "TProtocoloCaso.h"

void TCasoFaseLinha::Sorteia() {
   seqFase = RandomInt(1);
   grandezaFornecida = RandomInt(NumLinhas - 1);
   SorteiaValorFornecido();
}

void TCasoFaseLinha::SorteiaComLinha(int linha) {
   seqFase = RandomInt(1);
   grandezaFornecida = linha;
   SorteiaValorFornecido();
}

void TCasoFaseLinha::SorteiaValorFornecido() {
   if (ligacao_ == TLigacao::Estrela) {
      moduloFornecido = RoundTo(RandomDouble(900.0) + 100.0, -g_round_tensao_v);
   } else {
      moduloFornecido = RoundTo(RandomDouble(90.0) + 10.0, -g_round_corrente_a);
   }
   faseFornecida = Angulo180(RoundTo(RandomDouble(360.0), -g_round_angulo_grau));
}

int TCasoFaseLinha::DecimaisModulo() const {
   return ligacao_ == TLigacao::Estrela ? g_round_tensao_v : g_round_corrente_a;
}

const std::string& TCasoFaseLinha::FormatoModulo() const {
   return ligacao_ == TLigacao::Estrela ? g_fmt_tensao_v : g_fmt_corrente_a;
}

void TCasoFaseLinha::Calcula() {
   const bool direta = seqFase == 0;
   passoFase = direta ? -120.0 : 120.0;
   // A star's line voltage leads its phase voltage in direct sequence; a
   // delta's line current lags its phase current.
   const double passoEstrela = direta ? 30.0 : -30.0;
   passoLinha = ligacao_ == TLigacao::Estrela ? passoEstrela : -passoEstrela;

   const double A = passoFase;
   const double B = passoLinha;
   const double theta = faseFornecida;
   const int g = grandezaFornecida;
   double phi;
   switch (g) {
      case 0:
         phi = theta;
         break;
      case 1:
         phi = theta - A;
         break;
      case 2:
         phi = theta + A;
         break;
      case 3:
         phi = theta - B;
         break;
      case 4:
         phi = theta - B - A;
         break;
      default:
         phi = theta - B + A;
         break;
   }
   faseReferencia = Angulo180(phi);

   const double M = moduloFornecido;
   const int dec = DecimaisModulo();
   if (g < 3) {
      moduloFase = M;
      moduloLinha = RoundTo(Raiz3() * M, -dec);
   } else {
      moduloFase = RoundTo(M / Raiz3(), -dec);
      moduloLinha = M;
   }

   const double f = faseReferencia;
   const double ang[NumLinhas] = {f, f + A, f - A, f + B, f + B + A, f + B - A};
   for (int i = 0; i < NumLinhas; ++i) {
      modulo[i] = i < 3 ? moduloFase : moduloLinha;
      angulo[i] = Angulo180(ang[i]);
   }
}

void TCasoFaseLinha::GravaRegistro(TRegistroCaso& registro) const {
   registro.PutInt32(8, seqFase);
   registro.PutInt32(12, grandezaFornecida);
   registro.PutDouble(16, moduloFornecido);
   registro.PutDouble(24, faseFornecida);
}

bool TCasoFaseLinha::LeRegistro(const TRegistroCaso& registro) {
   double modulo_lido = 0.0;
   double fase_lida = 0.0;
   if (!TProtocoloCaso::LeDoubleFinito(registro, 16, modulo_lido))
      return false;
   if (!TProtocoloCaso::LeDoubleFinito(registro, 24, fase_lida))
      return false;
   seqFase = registro.GetInt32(8);
   grandezaFornecida = registro.GetInt32(12);
   moduloFornecido = modulo_lido;
   faseFornecida = fase_lida;
   return true;
}
