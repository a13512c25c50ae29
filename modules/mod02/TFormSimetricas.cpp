// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormSimetricas.h"

#include <QAction>
#include <QMenu>

#include "Funcao.h"
#include "Globais.h"

TFormSimetricas::TFormSimetricas(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                                 TWinControl* parent, const TConfigExercicio& config,
                                 TCasoSimetricas::TGrandeza grandeza)
    : TFormCaso(TCasoSimetricas(grandeza), owner, apl, pastaEstudos, parent, config,
                TJanelaFasor::FasorCsCf) {}

void TFormSimetricas::MontaControles(
    const std::array<TEditsLinha, TCasoSimetricas::NumLinhas>& linhas, const TTextos& textos) {
   // The texts are kept for InsereConjuntosFasores, which runs later.
   textos_ = textos;
   for (const TEditsLinha& l : linhas) {
      InsereLinhaFasor(l.usuarioMod, l.usuarioFas, l.calculoMod, l.calculoFas,
                       caso.FormatoModulo());
   }
   // Each drop-down item carries its kind as the tag that NovoCaso receives, 0 to NumTipos-1.
   std::vector<std::pair<int, std::string>> itens;
   for (int tag = 0; tag < TCasoSimetricas::NumTipos; ++tag)
      itens.emplace_back(tag, textos.tiposNovoCaso[static_cast<size_t>(tag)]);
   DefineTiposNovoCaso(itens);
   // The items keep the names the form has always given them.
   int n = 1;
   // Numbering starts at 1 and follows the menu's order.
   for (QAction* item : PopupMenu->actions())
      item->setObjectName(QStringLiteral("GerarNovoCasodeTeste%1").arg(n++));
}

void TFormSimetricas::GeraCasoInicial(bool sorteiaTipo) {
   // SorteiaCaso reads this flag during the base draw; it goes back to true afterwards so that
   // later draws pick the kind at random.
   sorteiaTipo_ = sorteiaTipo;
   TFormExercicioFasor::GeraCasoInicial();
   sorteiaTipo_ = true;
}

void TFormSimetricas::SorteiaCaso() {
   caso.Sorteia(sorteiaTipo_);
}

void TFormSimetricas::NovoCaso(int tag) {
   // The kind chosen in the drop-down is fixed, and only the values are drawn.
   caso.SorteiaComTipo(tag);
   MontaCaso();
}

void TFormSimetricas::CalculaCaso() {
   caso.Monta();
   seqFase = caso.seqFase;
   grandezaFornecida = caso.grandezaFornecida;
   for (int i = 0; i < TCasoSimetricas::NumLinhas; ++i) {
      DefineCalculado(i, caso.modulo[static_cast<size_t>(i)], caso.angulo[static_cast<size_t>(i)]);
   }
}

void TFormSimetricas::PreencheFornecidos() {
   const int tipo = caso.grandezaFornecida;
   if (!TCasoSimetricas::TipoValido(tipo))
      return;
   // Rows come in threes, one group per kind: kind k gives rows 3k to 3k+2, so kind 2 marks rows
   // 6, 7 and 8.
   for (int linha = 3 * tipo; linha < 3 * tipo + 3; ++linha) {
      MarcaFornecida(linha,
                     TextoValor(caso.FormatoModulo(), caso.modulo[static_cast<size_t>(linha)]),
                     TextoValor(g_fmt_angulo_grau, caso.angulo[static_cast<size_t>(linha)]));
   }
   // Kinds 1 and 3 give the line values: the phase zero sequence is given as zero.
   if (caso.SemSequenciaZero()) {
      // Row 6 is the phase zero sequence, which line values alone cannot supply.
      MarcaFornecida(6, TextoValor(caso.FormatoModulo(), 0.0), TextoValor(g_fmt_angulo_grau, 0.0));
   }
}

void TFormSimetricas::InsereConjuntosFasores() {
   // The order must match the titles and groups in textos_, which are indexed the same way.
   const std::array<std::complex<double>, 3>* grupos[] = {&caso.fasorFase, &caso.fasorLinha,
                                                          &caso.simFase, &caso.simLinha};
   for (size_t i = 0; i < 4; ++i) {
      InsereConjunto(textos_.gruposFasores[i], textos_.titulosFasores[i], textos_.unidade,
                     grupos[i]->data(), 0.0);
   }
}
