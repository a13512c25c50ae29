// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F1 opens the user manual from every window of the program: the main
// window, the exercises (modal to it, where its own shortcuts do not reach),
// the converter, the network windows and the help viewers themselves.

#include <QObject>
#include <QPointer>

class QAction;

class TAtalhoManual : public QObject {
public:
   // Watches the application's keys; owned by the action, which F1 triggers.
   explicit TAtalhoManual(QAction* manual);
   ~TAtalhoManual() override;

protected:
   bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
   QPointer<QAction> manual;
};
