// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark of a judged answer: a check for a right one, a cross for a wrong
// one, drawn at the trailing side of the edit or drop-down, in the answer's
// colour. The shape, not the hue, tells right from wrong, so the mark reads
// in greyscale and to a student who does not tell red from green; the same
// judgement is the control's accessible description ("resposta certa",
// "resposta errada"), which a screen reader reads after the name.
//
// The mark takes room of its own: an edit keeps a right text margin for it
// from the start (before it is sized for its widest text, so that every value
// stays whole beside the mark), a drop-down grows by it.

#include <QObject>
#include <QRect>
#include <QString>

#include "Cores.h"

class QComboBox;
class QEvent;
class QLineEdit;
class QWidget;

class TMarcaResposta : public QObject {
   Q_OBJECT

public:
   static inline const QString DescricaoCerta = QStringLiteral("resposta certa");
   static inline const QString DescricaoErrada = QStringLiteral("resposta errada");

   // The room the mark takes beside the text, for the control's font.
   static int Largura(const QWidget* controle);
   // Reserves the room (an edit: before AjustaEditValor sizes it) and draws
   // the mark from then on. Reserving twice reserves once.
   static void Reserva(QLineEdit* edit);
   static void Reserva(QComboBox* combo);
   // Colours the answer (DefineCorResposta) and marks it: Normal clears the
   // mark and the description. A control without reserved room is only
   // coloured and described.
   static void Marca(QWidget* controle, TCorResposta cor);
   // The mark a control shows.
   static TCorResposta MarcaDe(const QWidget* controle);
   // The rectangle the mark is drawn in, in the control's coordinates; empty
   // where the control reserves no room.
   static QRect Area(const QWidget* controle);

protected:
   bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
   explicit TMarcaResposta(QWidget* controle);
   static TMarcaResposta* De(const QWidget* controle);
   void Desenha();

   QWidget* controle_;
   TCorResposta marca_ = TCorResposta::Normal;
};
