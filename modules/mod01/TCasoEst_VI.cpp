// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoEst_VI.h"

#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

void TCasoEst_VI::Monta() {
   MontaSequencia(tensaoFase);
   // VAB = VAN - VBN, VBC = VBN - VCN, VCA = VCN - VAN
   MontaDiferencas(tensaoFase, 1, tensaoLinhaMod, tensaoLinhaFas);
   // IA = VAN / Z
   MontaRespostas(tensaoFase[0] / zFase, correnteMod, correnteFas);
}

void TCasoEst_VI::DefineFornecido(double modulo, double fase) {
   vanMod = modulo;
   vanFas = fase;
}

double TCasoEst_VI::SorteiaModuloFornecido() const {
   return RoundTo(RandomDouble(900.0) + 100.0, -g_round_tensao_v);
}

double TCasoEst_VI::ModuloImpedancia(double potenciaFase) const {
   // S = VAN^2 / |Z|
   return vanMod * vanMod / potenciaFase;
}

bool TCasoEst_VI::ImpedanciaAceita() const {
   // A zero impedance has no current; a drawn case never has one.
   return zFase != std::complex<double>(0.0, 0.0);
}

bool TCasoEst_VI::GrandezasFinitas() const {
   return Finitos(tensaoFase) && Finitos(tensaoLinhaMod) && Finitos(tensaoLinhaFas);
}

bool TCasoEst_VI::DadosCabem() const {
   return CabemDados(PainelDados(), g_fmt_tensao_v);
}

std::vector<ConjuntoFasores> TCasoEst_VI::Conjuntos() const {
   return MontaConjuntos(
       {{{GrupoTensoesFase, "Tensões de fase", "V", tensaoLinhaMod[0]},
         {GrupoTensoesLinha, "Tensões de linha", "V", tensaoLinhaMod[0]},
         {GrupoCorrentesLinha, "Correntes de fase/linha", "A", 2.5 * correnteMod[0]}}},
       tensaoFase, tensaoLinhaMod, tensaoLinhaFas);
}
