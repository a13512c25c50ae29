// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMarcaResposta.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

#include "Funcao.h"

namespace {

// Between the text and the mark, and between the mark and the frame.
constexpr int kFolga = 2;

QRect AreaTexto(const QWidget* controle) {
   if (const auto* edit = qobject_cast<const QLineEdit*>(controle)) {
      const QStyleOptionFrame opcao = OpcaoMolduraEdit(edit);
      return edit->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, edit);
   }
   if (const auto* combo = qobject_cast<const QComboBox*>(controle)) {
      QStyleOptionComboBox opcao;
      opcao.initFrom(combo);
      opcao.editable = combo->isEditable();
      return combo->style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                            QStyle::SC_ComboBoxEditField, combo);
   }
   return controle->rect();
}

}  // namespace

TMarcaResposta::TMarcaResposta(QWidget* controle) : QObject(controle), controle_(controle) {
   setObjectName(QStringLiteral("MarcaResposta"));
   controle->installEventFilter(this);
}

TMarcaResposta* TMarcaResposta::De(const QWidget* controle) {
   return controle ? controle->findChild<TMarcaResposta*>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

int TMarcaResposta::Largura(const QWidget* controle) {
   return controle->fontMetrics().height() + 2 * kFolga;
}

void TMarcaResposta::Reserva(QLineEdit* edit) {
   if (!edit || De(edit))
      return;
   QMargins m = edit->textMargins();
   m.setRight(m.right() + Largura(edit));
   edit->setTextMargins(m);
   new TMarcaResposta(edit);
}

void TMarcaResposta::Reserva(QComboBox* combo) {
   if (!combo || De(combo))
      return;
   combo->setMinimumWidth(
       std::max(combo->minimumWidth(), combo->minimumSizeHint().width() + Largura(combo)));
   new TMarcaResposta(combo);
}

void TMarcaResposta::Marca(QWidget* controle, TCorResposta cor) {
   if (!controle)
      return;
   DefineCorResposta(controle, cor);
   const QString descricao = cor == TCorResposta::Acerto ? DescricaoCerta
                             : cor == TCorResposta::Erro ? DescricaoErrada
                                                         : QString();
   // Set only when it changes: each setting is an event the screen reader
   // must take in, and a check sends many at once.
   if (controle->accessibleDescription() != descricao)
      controle->setAccessibleDescription(descricao);
   if (TMarcaResposta* marca = De(controle)) {
      marca->marca_ = cor;
      controle->update();
   }
}

TCorResposta TMarcaResposta::MarcaDe(const QWidget* controle) {
   const TMarcaResposta* marca = De(controle);
   return marca ? marca->marca_ : TCorResposta::Normal;
}

QRect TMarcaResposta::Area(const QWidget* controle) {
   if (!De(controle))
      return {};
   const QRect texto = AreaTexto(controle);
   const int largura = Largura(controle);
   const int lado = std::max(1, std::min(largura - 2 * kFolga, texto.height() - 2 * kFolga));
   // The room reserved at the edit's right (the combo's text field ends
   // before its arrow); the mark square, centred in it.
   const QRect espaco(texto.right() + 1 - largura, texto.top(), largura, texto.height());
   QRect area(0, 0, lado, lado);
   area.moveCenter(espaco.center());
   return area;
}

bool TMarcaResposta::eventFilter(QObject* objeto, QEvent* evento) {
   if (objeto != controle_ || evento->type() != QEvent::Paint || marca_ == TCorResposta::Normal)
      return false;
   // The control paints itself first (a direct call passes no filter, so this
   // one is not entered again); the mark goes on top, in the room that no
   // text takes.
   objeto->event(evento);
   Desenha();
   return true;
}

void TMarcaResposta::Desenha() {
   const QRect area = Area(controle_);
   if (area.isEmpty())
      return;
   QPainter p(controle_);
   p.setRenderHint(QPainter::Antialiasing);
   const QColor cor = controle_->palette().color(QPalette::Text);
   const double lado = area.width();
   QPen caneta(cor, std::max(2.0, lado / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
   p.setPen(caneta);
   const QPointF o = area.topLeft();
   auto ponto = [&](double x, double y) { return o + QPointF(x * lado, y * lado); };
   if (marca_ == TCorResposta::Acerto) {
      // A check: short stroke down, long stroke up.
      QPainterPath check;
      check.moveTo(ponto(0.12, 0.55));
      check.lineTo(ponto(0.40, 0.85));
      check.lineTo(ponto(0.90, 0.15));
      p.drawPath(check);
   } else {
      // A cross: two strokes corner to corner.
      p.drawLine(ponto(0.18, 0.18), ponto(0.82, 0.82));
      p.drawLine(ponto(0.82, 0.18), ponto(0.18, 0.82));
   }
}
