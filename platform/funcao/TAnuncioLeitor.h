// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice of a window: a label that the screen reader takes for a
// notification. Orca speaks a notification when it is shown, whatever has the
// focus; Qt 6.4 has no announcement of its own, and a description changed on
// the focused control reaches Orca in a form it refuses.

#include <QLabel>

class TAnuncioLeitor : public QLabel {
   Q_OBJECT
public:
   // A voice of its own for each text, shown and hidden again at once: the
   // screen reader hears the text, the screen never paints it (the line that
   // shows it is the caller's). Orca reads a notification's name some time
   // after it was shown, so one voice said twice in a row would be heard
   // twice with its second text; each voice keeps its text and goes, with
   // the window or a minute later, long after it has been read.
   static void Anuncia(QWidget* janela, const QString& texto);

private:
   TAnuncioLeitor(QWidget* janela, const QString& texto);
};
