// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What module 5's windows tell a screen reader and answer on the keyboard:
// the accessible names of their values, built in one shape.

#include <QString>

class QWidget;

// The tool-bar keys and their tool tips come from the shared DefineAtalho.
#include "Teclado.h"

// The roles a value plays in module 5's windows.
inline const QString kPapelFornecido = QStringLiteral("valor fornecido");
inline const QString kPapelEntrada = QStringLiteral("valor de entrada");
inline const QString kPapelCalculado = QStringLiteral("valor calculado");

// "<quantity>, <part> (<unit>), <role>", e.g. "IA, módulo (A), valor
// calculado"; without a unit the brackets go.
QString NomeDeValor(const QString& grandeza, const QString& parte, const QString& unidade,
                    const QString& papel);

// A group box inside another is named by Qt after the outer box's title, as
// any control without a name of its own is: the load's connection would be
// heard as "Dados da carga". Each such inner box of the window is named by
// its own title (as it stands now: a title changed later is not followed).
void NomeiaGruposInternos(QWidget* janela);
