// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcessoMod05.h"

#include <QAction>
#include <QKeySequence>
#include <QVariant>

#include "Teclado.h"

QString NomeDeValor(const QString& grandeza, const QString& parte, const QString& unidade,
                    const QString& papel) {
   QString nome = grandeza + QStringLiteral(", ") + parte;
   if (!unidade.isEmpty())
      nome += QStringLiteral(" (") + unidade + QLatin1Char(')');
   return nome + QStringLiteral(", ") + papel;
}

void DefineAtalho(QAction* acao, const QKeySequence& tecla) {
   if (!acao)
      return;
   // The hint as it was first given: a second call does not name two keys.
   QVariant dica = acao->property("dicaSemAtalho");
   if (!dica.isValid()) {
      // A caption taken for a hint keeps the blanks that indent it on the
      // button; the tool tip does without them and the mnemonic.
      dica = TextoSemMnemonico(acao->toolTip()).trimmed();
      acao->setProperty("dicaSemAtalho", dica);
   }
   acao->setShortcut(tecla);
   acao->setToolTip(dica.toString() + QStringLiteral(" (") +
                    tecla.toString(QKeySequence::NativeText) + QLatin1Char(')'));
}
