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

void TFormExercicioMod03::InsereLinhasLargas(std::initializer_list<TLinhaLarga> linhas) {
   for (const TLinhaLarga& l : linhas) {
      InsereLinhaValor(l.usuario, l.calculo, l.formato,
                       &l.formato == &g_fmt_angulo_grau ? TTipoValor::Angulo : TTipoValor::Valor);
      for (QLineEdit* e : {l.usuario, l.calculo})
         AjustaEditTexto(e, DoubleToStr(l.formato, l.maisLargo, '.'));
   }
}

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
   edit->setText(seqFase == 0 ? QStringLiteral("direta") : QStringLiteral("inversa"));
}

void TFormExercicioMod03::AjustaEditsVabAplicada(QLineEdit* modulo, QLineEdit* fase) {
   AjustaEditValor(modulo, g_fmt_tensao_kv);
   AjustaEditValor(fase, g_fmt_angulo_grau);
}

void TFormExercicioMod03::MostraVabAplicada(QLineEdit* modulo, QLineEdit* fase, double vabAplic) {
   Mostra(modulo, g_fmt_tensao_kv, vabAplic);
   Mostra(fase, g_fmt_angulo_grau, 0.0);
}
