// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormFaseLinha.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "Funcao.h"
#include "Globais.h"

// The case is built in place with the twin's connection.
TFormFaseLinha::TFormFaseLinha(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                               TWinControl* parent, const TConfigExercicio& config,
                               TLigacaoCarga ligacao)
    : TFormCaso(TCasoFaseLinha(ligacao), owner, apl, pastaEstudos, parent, config,
                TJanelaFasor::Fasor) {}

// Every row shows its magnitude in the case's format. The seven captions become menu items tagged
// 0 to 6, the tags NovoCaso takes. A null drop-down is allowed: no signal is connected and
// CalculaCaso skips it.
void TFormFaseLinha::MontaControles(QComboBox* cboxSeqFase,
                                    const std::array<TEditsLinha, 6>& linhas,
                                    const TTextos& textos) {
   CBoxSeqFase = cboxSeqFase;
   textos_ = textos;
   for (const TEditsLinha& l : linhas) {
      InsereLinhaFasor(l.usuarioMod, l.usuarioFas, l.calculoMod, l.calculoFas,
                       caso.FormatoModulo());
   }
   std::vector<std::pair<int, std::string>> itens;
   for (int tag = 0; tag < 7; ++tag)
      itens.emplace_back(tag, textos.tiposNovoCaso[tag]);
   DefineTiposNovoCaso(itens);
   // Only a changed choice recomputes: picking the sequence already shown
   // keeps the typed answers, and setting the index from the case (signals
   // blocked) does not come back here.
   if (CBoxSeqFase) {
      connect(CBoxSeqFase, &QComboBox::currentIndexChanged, this,
              &TFormFaseLinha::CBoxSeqFaseChange);
   }
}

// Only draws; NovoCaso is the path that also calls MontaCaso.
void TFormFaseLinha::SorteiaCaso() {
   caso.Sorteia();
}

// Tag 4, for instance, fixes row 3 (VAB in the star twin). Any other tag leaves the case as it
// was, after the warning.
void TFormFaseLinha::NovoCaso(int tag) {
   if (tag == 0) {
      caso.Sorteia();
   } else if (tag >= 1 && tag <= 6) {
      caso.SorteiaComLinha(tag - 1);
   } else {
      Aviso("Opção inválida.");
      return;
   }
   MontaCaso();
}

void TFormFaseLinha::CBoxSeqFaseChange() {
   // The phasor window is hidden first, since its sets belong to the old sequence.
   EscondeFasores();
   // Index 0, or no drop-down at all, gives direct; any other index gives inverse.
   caso.seqFase = (CBoxSeqFase && CBoxSeqFase->currentIndex() != 0) ? 1 : 0;
   MontaCaso();
}

void TFormFaseLinha::CalculaCaso() {
   seqFase = caso.seqFase;
   grandezaFornecida = caso.grandezaFornecida;
   if (CBoxSeqFase) {
      // QSignalBlocker restores the drop-down's signals when it leaves scope.
      const QSignalBlocker bloqueio(CBoxSeqFase);
      // Any nonzero seqFase, such as 7 from a record, shows as inverse.
      CBoxSeqFase->setCurrentIndex(caso.seqFase != 0 ? 1 : 0);
   }
   caso.Calcula();
   for (int i = 0; i < TCasoFaseLinha::NumLinhas; ++i) {
      DefineCalculado(i, caso.modulo[i], caso.angulo[i]);
   }
}

void TFormFaseLinha::PreencheFornecidos() {
   // A read record may name a row outside the six; then no row is marked as given.
   if (!caso.LinhaValida(caso.grandezaFornecida))
      return;
   MarcaFornecida(caso.grandezaFornecida, TextoValor(caso.FormatoModulo(), caso.moduloFornecido),
                  TextoValor(g_fmt_angulo_grau, caso.faseFornecida));
}

void TFormFaseLinha::InsereConjuntosFasores() {
   // All three sets share the line magnitude as their scale; the line set starts at row 3, and the
   // composition set starts again at row 0.
   const double escala = caso.moduloLinha;
   InsereConjuntoLinhas(textos_.gruposFasores[0], textos_.titulosFasores[0], textos_.unidade, 0,
                        escala);
   InsereConjuntoLinhas(textos_.gruposFasores[1], textos_.titulosFasores[1], textos_.unidade, 3,
                        escala);
   InsereConjuntoLinhas(textos_.gruposFasores[2], textos_.titulosFasores[2], textos_.unidade, 0,
                        escala);
}
