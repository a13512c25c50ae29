// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An edit that shows "---" (no value) selects its whole text when it takes
// the focus, by Tab or by a click, so that the first key typed replaces it.
// A click would place the cursor inside "---": the press that gave the edit
// the focus selects instead.

#include <QObject>
#include <QString>

class QEvent;
class QLineEdit;

class TSelecaoSemValor : public QObject {
   Q_OBJECT

public:
   static inline const QString TextoSemValor = QStringLiteral("---");

   // Watches the edit; the watcher is the edit's child. Installing twice
   // watches once.
   static void Instala(QLineEdit* edit);

protected:
   bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
   explicit TSelecaoSemValor(QLineEdit* edit);
   bool SemValor() const;

   QLineEdit* edit_;
   bool focoPeloMouse_ = false;
};
