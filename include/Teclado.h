// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the keyboard reaches beyond Qt's own defaults (in QV_Funcao).

#include "qv_funcao_export.h"

class QString;
class QToolBar;

// A caption as the screen shows it: each "&" that marks a mnemonic dropped,
// "&&" read as one "&", as Qt reads menu and button captions.
QV_FUNCAO_EXPORT QString TextoSemMnemonico(const QString& legenda);
// Every button of the tool bar (those it holds now) is reached by Tab and
// acts on Space (as any button does) and on Return or the keypad's Enter; a
// button with a drop-down list opens it on Alt+Down or F4.
QV_FUNCAO_EXPORT void BotoesPeloTeclado(QToolBar* barra);
