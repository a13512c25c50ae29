// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcessoMod05.h"

#include <QGroupBox>

QString NomeDeValor(const QString& grandeza, const QString& parte, const QString& unidade,
                    const QString& papel) {
   QString nome = grandeza + QStringLiteral(", ") + parte;
   // With an empty unit, ("IA", "módulo", "", "valor calculado") yields "IA, módulo, valor
   // calculado".
   if (!unidade.isEmpty())
      nome += QStringLiteral(" (") + unidade + QLatin1Char(')');
   return nome + QStringLiteral(", ") + papel;
}

void NomeiaGruposInternos(QWidget* janela) {
   if (!janela)
      return;
   // findChildren searches recursively, so group boxes nested at any depth are visited.
   for (QGroupBox* grupo : janela->findChildren<QGroupBox*>()) {
      // Only a box whose direct parent is itself a group box qualifies, and an accessible name
      // already set is kept.
      if (qobject_cast<QGroupBox*>(grupo->parentWidget()) && grupo->accessibleName().isEmpty())
         grupo->setAccessibleName(TextoSemMnemonico(grupo->title()));
   }
}
