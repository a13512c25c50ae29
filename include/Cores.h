// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the program fixes, each with its partner. A text colour is
// chosen against the background it is drawn on: the colours of a right and of
// a wrong answer keep their hue and meaning on a light and on a dark palette,
// and every text keeps at least 4.5:1 against its background (the WCAG 2
// contrast of relative luminances).

#include <QColor>
#include <QPalette>

#include "qv_funcao_export.h"

class QWidget;

// The least contrast of a text against its background.
inline constexpr double kContrasteMinimo = 4.5;

// The contrast of two colours, 1 (equal) to 21 (black on white).
QV_FUNCAO_EXPORT double Contraste(const QColor& a, const QColor& b);

// cor itself when it reaches kContrasteMinimo against fundo; else cor with its
// hue kept, darkened on a light background or lightened on a dark one just
// enough to reach it.
QV_FUNCAO_EXPORT QColor CorLegivel(const QColor& cor, const QColor& fundo);

// The colour of a right answer (green, 0x008000) and of a wrong one (red,
// 0x0000FF) as they read on fundo.
QV_FUNCAO_EXPORT QColor CorAcerto(const QColor& fundo);
QV_FUNCAO_EXPORT QColor CorErro(const QColor& fundo);

// How an answer's text is coloured: the palette's own text colour, right or
// wrong.
enum class TCorResposta { Normal, Acerto, Erro };

// Colours the text of an edit or drop-down: its text on its base (the edit,
// the drop-down's list) and its button text on its button (a drop-down that is
// no edit). Normal takes both colours from the palette the widget inherits;
// Acerto and Erro choose them against that palette's base and button. The
// choice is made again whenever the widget's palette changes (a desktop that
// turns dark), so the widget never keeps a colour chosen for another
// background.
QV_FUNCAO_EXPORT void DefineCorResposta(QWidget* widget, TCorResposta cor);

// ---- the focus mark ---------------------------------------------------------------
// The least contrast of the focus mark against what it replaces (the border
// of the control without the focus) and what it is drawn on (the window, the
// button and its shading, the base of an edit).
inline constexpr double kContrasteFoco = 3.0;

// The least contrast of the border that shows where a control is against
// the colours on either side of it (WCAG 2.1, 1.4.11).
inline constexpr double kContrasteBorda = 3.0;

// The border of an edit without the focus, as the program's style draws it
// on this palette: the window's colour darkened, as the desktop's style has
// it, then darkened or lightened just enough to reach kContrasteBorda
// against the window and the edit's base (on a dark palette, lighter).
QV_FUNCAO_EXPORT QColor CorBorda(const QPalette& paleta,
                                 QPalette::ColorGroup grupo = QPalette::Active);
// The colour of the focus mark: the palette's highlight, its hue kept,
// darkened on a light palette or lightened on a dark one just enough to reach
// kContrasteFoco against every colour named above.
QV_FUNCAO_EXPORT QColor CorFoco(const QPalette& paleta,
                                QPalette::ColorGroup grupo = QPalette::Active);
