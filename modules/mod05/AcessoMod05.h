// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What module 5's windows tell a screen reader and answer on the keyboard:
// the accessible names of their values, built in one shape, the tool-bar
// keys shown in the tool tips.

#include <QString>

class QAction;
class QKeySequence;

// The roles a value plays in module 5's windows.
inline const QString kPapelFornecido = QStringLiteral("valor fornecido");
inline const QString kPapelEntrada = QStringLiteral("valor de entrada");
inline const QString kPapelCalculado = QStringLiteral("valor calculado");

// "<quantity>, <part> (<unit>), <role>", e.g. "IA, módulo (A), valor
// calculado"; without a unit the brackets go.
QString NomeDeValor(const QString& grandeza, const QString& parte, const QString& unidade,
                    const QString& papel);

// The action answers the key wherever its window has the focus, and its
// tool tip names the key after the hint: "Ler de Arquivo (Ctrl+O)". Without
// a hint the tool tip is the action's caption.
void DefineAtalho(QAction* acao, const QKeySequence& tecla);
