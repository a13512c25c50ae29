// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormCargaEquilibrada.h"

#include <utility>

#include <QLineEdit>

#include "Funcao.h"
#include "Globais.h"

namespace {

// TextoValor turns a non-finite value into "---", so the panel never shows inf or nan.
void Mostra(QLineEdit* edit, const std::string& formato, double valor) {
   edit->setText(QString::fromStdString(TFormExercicio::TextoValor(formato, valor)));
}

}  // namespace

// The case moves into the TFormCaso base. formatoFornecido_ keeps a reference, so the string
// passed must outlive the window; TFormEst_VI passes a global format.
TFormCargaEquilibrada::TFormCargaEquilibrada(TComponent* owner, VTApl* apl,
                                             const std::string& pastaEstudos, TWinControl* parent,
                                             const TConfigExercicio& config,
                                             std::unique_ptr<TCasoCargaEquilibrada> caso,
                                             const std::string& formatoFornecido)
    : TFormCaso(std::move(caso), owner, apl, pastaEstudos, parent, config, TJanelaFasor::Fasor),
      formatoFornecido_(formatoFornecido) {}

TFormCargaEquilibrada::~TFormCargaEquilibrada() = default;

// Insertion order fixes the row indices: the impedance is row 0 and the answers rows 1 to 3, the
// indices CalculaCaso and PreencheFornecidos rely on.
void TFormCargaEquilibrada::MontaLinhas(const TEditsLinha& impedancia,
                                        const std::array<TEditsLinha, 3>& respostas) {
   InsereLinhaImpedancia(impedancia.usuario1, impedancia.usuario2, impedancia.calculo1,
                         impedancia.calculo2, g_fmt_tensao_v);
   for (const TEditsLinha& l : respostas)
      InsereLinhaFasor(l.usuario1, l.usuario2, l.calculo1, l.calculo2, g_fmt_tensao_v);
}

// Magnitudes take the twin's format and angles the global angle format, the same pairs MostraDados
// writes.
void TFormCargaEquilibrada::AjustaEdits(const TEditsDados& edits,
                                        const std::string& formatoModulo) {
   for (size_t i = 0; i < 3; ++i) {
      AjustaEditValor(edits.faseMod[i], formatoModulo);
      AjustaEditValor(edits.faseFas[i], g_fmt_angulo_grau);
      AjustaEditValor(edits.linhaMod[i], formatoModulo);
      AjustaEditValor(edits.linhaFas[i], g_fmt_angulo_grau);
   }
}

void TFormCargaEquilibrada::MostraDados(const TEditsDados& edits, const std::string& formatoModulo,
                                        const TCasoCargaEquilibrada::TPainelDados& painel) {
   for (size_t i = 0; i < 3; ++i) {
      Mostra(edits.faseMod[i], formatoModulo, painel.faseMod[i]);
      Mostra(edits.faseFas[i], g_fmt_angulo_grau, painel.faseFas[i]);
      Mostra(edits.linhaMod[i], formatoModulo, painel.linhaMod[i]);
      Mostra(edits.linhaFas[i], g_fmt_angulo_grau, painel.linhaFas[i]);
   }
}

// Monta runs before anything is read, so the frame's seqFase and given quantity are the case's.
// valorCalculado holds two values per row: row r reads indices 2r and 2r + 1, so row 1 reads 2 and
// 3.
void TFormCargaEquilibrada::CalculaCaso() {
   caso->Monta();
   seqFase = caso->seqFase;
   grandezaFornecida = caso->grandezaFornecida;
   for (int linha = 0; linha < TCasoCargaEquilibrada::NumLinhas; ++linha)
      DefineCalculado(linha, caso->valorCalculado[2 * linha], caso->valorCalculado[2 * linha + 1]);
}

void TFormCargaEquilibrada::PreencheFornecidos() {
   // The given row in both columns: the impedance or the first answer.
   if (caso->LinhaFornecida() == 0) {
      // The impedance's real and imaginary parts use the voltage format, as every first value does
      // in MontaLinhas.
      MarcaFornecida(0, TextoValor(g_fmt_tensao_v, caso->zFase.real()),
                     TextoValor(g_fmt_tensao_v, caso->zFase.imag()));
   } else {
      // Indices 2 and 3 are row 1's magnitude and angle, in the two-per-row layout CalculaCaso
      // reads.
      MarcaFornecida(1, TextoValor(formatoFornecido_, caso->valorCalculado[2]),
                     TextoValor(g_fmt_angulo_grau, caso->valorCalculado[3]));
   }
}

// The case builds the sets; the window passes each one on unchanged.
void TFormCargaEquilibrada::InsereConjuntosFasores() {
   for (const ConjuntoFasores& c : caso->Conjuntos())
      InsereConjunto(c.grupo, c.titulo, c.unidade, c.fasor, c.escala);
}
