// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEstiloFoco.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>

#include "Cores.h"

namespace {
bool ComFoco(const QStyleOption* opcao) {
   return (opcao->state & QStyle::State_HasFocus) && (opcao->state & QStyle::State_Enabled);
}

// Lines of one pixel along the inside of r, the outermost first, in whole
// pixels: without the smoothing that would blend them into the colours they
// must stand apart from. Nothing where r has no room for them.
void Contorno(QPainter* painter, const QRect& r, const QColor& cor, int linhas) {
   if (r.width() < 2 * linhas || r.height() < 2 * linhas)
      return;
   painter->save();
   painter->setRenderHint(QPainter::Antialiasing, false);
   painter->setBrush(Qt::NoBrush);
   painter->setPen(QPen(cor, 1.0));
   for (int k = 0; k < linhas; ++k)
      painter->drawRect(r.adjusted(k, k, -1 - k, -1 - k));
   painter->restore();
}
}  // namespace

TEstiloFoco::TEstiloFoco(QStyle* base) : QProxyStyle(base) {}

void TEstiloFoco::DesenhaAnel(QPainter* painter, const QRect& r, const QPalette& paleta) {
   Contorno(painter, r, CorFoco(paleta), 2);
}

void TEstiloFoco::DesenhaBorda(QPainter* painter, const QRect& r, const QPalette& paleta) {
   Contorno(painter, r, CorBorda(paleta, paleta.currentColorGroup()), 1);
}

void TEstiloFoco::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao,
                                QPainter* painter, const QWidget* widget) const {
   switch (elemento) {
      case PE_FrameLineEdit:
         QProxyStyle::drawPrimitive(elemento, opcao, painter, widget);
         // Over the border itself, where the edit without the focus has its
         // own, which the desktop's style draws too faint to find the edit by
         // (on a dark palette hardly apart from the window).
         if (ComFoco(opcao))
            DesenhaAnel(painter, opcao->rect, opcao->palette);
         else if (opcao->state & State_Enabled)
            DesenhaBorda(painter, opcao->rect, opcao->palette);
         return;
      case PE_FrameFocusRect:
         // Buttons get theirs along their border (drawControl, drawComplexControl).
         if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget))
            return;
         // The current cell of a list or table keeps the style's own mark:
         // a ring there would sit on the selection's colour and on the text.
         if (qobject_cast<const QAbstractItemView*>(widget) ||
             (widget && qobject_cast<const QAbstractItemView*>(widget->parentWidget()))) {
            QProxyStyle::drawPrimitive(elemento, opcao, painter, widget);
            return;
         }
         // Drawn whenever the control has the focus, however it came there,
         // a pixel outside the style's frame, clear of accents and descenders.
         DesenhaAnel(
             painter,
             widget ? opcao->rect.adjusted(-1, -1, 1, 1).intersected(widget->rect()) : opcao->rect,
             opcao->palette);
         return;
      default:
         QProxyStyle::drawPrimitive(elemento, opcao, painter, widget);
   }
}

void TEstiloFoco::drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* painter,
                              const QWidget* widget) const {
   QProxyStyle::drawControl(elemento, opcao, painter, widget);
   // Along the border, clear of the caption's letters.
   if (elemento == CE_PushButton && ComFoco(opcao))
      DesenhaAnel(painter, opcao->rect, opcao->palette);
}

void TEstiloFoco::drawComplexControl(ComplexControl controle, const QStyleOptionComplex* opcao,
                                     QPainter* painter, const QWidget* widget) const {
   QProxyStyle::drawComplexControl(controle, opcao, painter, widget);
   if ((controle == CC_ComboBox || controle == CC_SpinBox || controle == CC_ToolButton) &&
       ComFoco(opcao))
      DesenhaAnel(painter, opcao->rect, opcao->palette);
}
