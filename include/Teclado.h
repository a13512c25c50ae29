// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the keyboard reaches beyond Qt's own defaults (in QV_Funcao).

#include "qv_funcao_export.h"

#include <QList>

class QAbstractButton;
class QAction;
class QKeySequence;
class QString;
class QToolBar;

// A caption as the screen shows it: each "&" that marks a mnemonic dropped,
// "&&" read as one "&", as Qt reads menu and button captions.
QV_FUNCAO_EXPORT QString TextoSemMnemonico(const QString& legenda);
// Every button of the tool bar (those it holds now) is reached by Tab and
// acts on Space (as any button does) and on Return or the keypad's Enter; a
// button with a drop-down list opens it on Alt+Down or F4. The bar and its
// own button for the buttons that do not fit get names for a screen reader.
QV_FUNCAO_EXPORT void BotoesPeloTeclado(QToolBar* barra);

// A tool tip that tells the key: "Ler de Arquivo (Ctrl+O)".
QV_FUNCAO_EXPORT QString DicaComAtalho(const QString& dica, const QKeySequence& tecla);
// The action (the button) takes the key, in its window, and its tool tip
// tells it after what the tip said before (its caption when it had none).
// The caption stays as it is.
QV_FUNCAO_EXPORT void DefineAtalho(QAction* acao, const QKeySequence& tecla);
QV_FUNCAO_EXPORT void DefineAtalho(QAbstractButton* botao, const QKeySequence& tecla);

// Tab enters a group of radio buttons on its checked button, as the arrow
// keys leave it, and not on the first one: only that button takes Tab (the
// first where none is checked), the others stay a press of an arrow key away.
// Called again after every change of the choice.
QV_FUNCAO_EXPORT void TabNoBotaoMarcado(const QList<QAbstractButton*>& botoes);
