// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's style: the desktop's own, with a focus mark that is seen and
// edits whose border is seen (CorBorda) without it. The
// control that has the keyboard gets a ring two pixels wide in CorFoco, which
// reads at 3:1 against the border it replaces and the colours around it, on a
// light and on a dark palette: edits, drop-down lists and spin boxes along
// their border, buttons, tool buttons, check boxes and radio buttons where
// the style puts their focus frame. The desktop's styles mark it faintly, or
// only after a Tab.

#include <QProxyStyle>

class TEstiloFoco : public QProxyStyle {
public:
   // The style takes base over; null: the desktop's default style.
   explicit TEstiloFoco(QStyle* base = nullptr);

   void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* painter,
                      const QWidget* widget = nullptr) const override;
   void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* painter,
                    const QWidget* widget = nullptr) const override;
   void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* opcao,
                           QPainter* painter, const QWidget* widget = nullptr) const override;

   // The ring inside r, in the focus colour of the palette.
   static void DesenhaAnel(QPainter* painter, const QRect& r, const QPalette& paleta);
   // An edit's border without the focus, one pixel inside r, in CorBorda.
   static void DesenhaBorda(QPainter* painter, const QRect& r, const QPalette& paleta);
};
