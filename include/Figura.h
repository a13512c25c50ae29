// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures drawn from scalable sources at the pixel density of the screen
// they are shown on.

#include <QString>

#include "qv_funcao_export.h"

class QLabel;

// Shows the picture file (an SVG, or a resource) in the label at the label's
// size, drawn at its device pixel ratio: sharp at 200 % too.
// It is drawn again when the label is shown on or moves to a screen of
// another density.
QV_FUNCAO_EXPORT void MostraFigura(QLabel* rotulo, const QString& arquivo);
