// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormExercicioMod03.h"

#include <QGridLayout>
#include <QLineEdit>

#include "Funcao.h"
#include "Globais.h"

void TFormExercicioMod03::Mostra(QLineEdit* edit, const std::string& formato, double valor) {
   edit->setText(QString::fromStdString(TextoValor(formato, valor)));
}

void TFormExercicioMod03::InsereLinhaLarga(const TEditsLinha& edits,
                                           const CasoMod03::TLinhaExibida& linha) {
   // The angle test compares addresses: only a row whose format points at g_fmt_angulo_grau itself
   // is judged as an angle, while a different string with the same text would be judged as a plain
   // value.
   const std::string& formato = *linha.formato;
   InsereLinhaValor(edits.usuario, edits.calculo, formato,
                    &formato == &g_fmt_angulo_grau ? TTipoValor::Angulo : TTipoValor::Valor);
   // No widest value: the format's own width, as the frame sized it.
   if (linha.maisLargo == 0.0)
      return;
   // Both the student's edit and the computed one are widened to the widest value written in the
   // row's format with a '.' separator, so the two columns keep the same width.
   for (QLineEdit* e : {edits.usuario, edits.calculo})
      AjustaEditTexto(e, DoubleToStr(formato, linha.maisLargo, '.'));
}

void TFormExercicioMod03::AjustaEditLargo(QLineEdit* edit, const std::string& formato,
                                          double maisLargo) {
   AjustaEditValor(edit, formato);
   AjustaEditTexto(edit, DoubleToStr(formato, maisLargo, '.'));
}

// IgualaColunas gets one grid per call, so widths are evened only within a panel and never across
// panels.
void TFormExercicioMod03::ConcluiMontagem() {
   // Each grid on its own: the panels of a window have columns of their own.
   for (QGridLayout* grade : AreaCaso()->findChildren<QGridLayout*>())
      IgualaColunas({grade});
   TFormExercicio::ConcluiMontagem();
}

void TFormExercicioMod03::AjustaEditSequencia(QLineEdit* edit) {
   AjustaEditTexto(edit, "inversa");
}

void TFormExercicioMod03::MostraSequencia(QLineEdit* edit, int seqFase) {
   // Any nonzero seqFase is shown as "inversa".
   edit->setText(seqFase == 0 ? QStringLiteral("direta") : QStringLiteral("inversa"));
}

void TFormExercicioMod03::AjustaEditsVabAplicada(QLineEdit* modulo, QLineEdit* fase) {
   AjustaEditValor(modulo, g_fmt_tensao_kv);
   AjustaEditValor(fase, g_fmt_angulo_grau);
}

void TFormExercicioMod03::MostraVabAplicada(QLineEdit* modulo, QLineEdit* fase, double vabAplic) {
   Mostra(modulo, g_fmt_tensao_kv, vabAplic);
   // The angle is shown as 0 whatever vabAplic is.
   Mostra(fase, g_fmt_angulo_grau, 0.0);
}
