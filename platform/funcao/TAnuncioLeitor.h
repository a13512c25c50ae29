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
   // The window's own voice, made on first use; null without a window.
   static TAnuncioLeitor* DaJanela(QWidget* janela);

   // Shown and hidden again at once: the screen reader hears the text, the
   // screen never paints it (the line that shows it is the caller's).
   void Anuncia(const QString& texto);

private:
   explicit TAnuncioLeitor(QWidget* janela);
};
