// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoTri_VI.h"

#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

// Solves the delta load with a given IAB. Monta spreads IAB into the three phase currents and
// forms each line current from one phase current minus the one two steps on. It then takes VAB = Z
// x IAB as the first answer. The other methods give the base the given phasor, its draw, the
// impedance magnitude and the checks.
void TCasoTri_VI::Monta() {
   MontaSequencia(correnteFase);
   // IA = IAB - ICA, IB = IBC - IAB, IC = ICA - IBC
   MontaDiferencas(correnteFase, 2, correnteLinhaMod, correnteLinhaFas);
   // VAB = Z x IAB
   MontaRespostas(zFase * correnteFase[0], tensaoMod, tensaoFas);
}

void TCasoTri_VI::DefineFornecido(double modulo, double fase) {
   iabMod = modulo;
   iabFas = fase;
}

double TCasoTri_VI::SorteiaModuloFornecido() const {
   return RoundTo(RandomDouble(90.0) + 10.0, -g_round_corrente_a);
}

// Example: 1000 VA per phase with IAB at 10 A gives |Z| = 10 ohm.
double TCasoTri_VI::ModuloImpedancia(double potenciaFase) const {
   // S = |Z| IAB^2
   return potenciaFase / (iabMod * iabMod);
}

// The base accepts any impedance here; a zero one only makes the voltages zero.
bool TCasoTri_VI::GrandezasFinitas() const {
   return Finitos(correnteFase) && Finitos(correnteLinhaMod) && Finitos(correnteLinhaFas);
}

bool TCasoTri_VI::DadosCabem() const {
   return CabemDados(PainelDados(), g_fmt_corrente_a);
}

std::vector<ConjuntoFasores> TCasoTri_VI::Conjuntos() const {
   // Both current sets share one scale, so phase and line currents compare directly on the
   // diagram.
   return MontaConjuntos(
       {{{GrupoCorrentesFase, "Correntes de fase", "A", 1.25 * correnteLinhaMod[0]},
         {GrupoCorrentesLinha, "Correntes de linha", "A", 1.25 * correnteLinhaMod[0]},
         {GrupoTensoesLinha, "Tensões de fase/linha", "V", tensaoMod[0]}}},
       correnteFase, correnteLinhaMod, correnteLinhaFas);
}
