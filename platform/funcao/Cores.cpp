// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text colours chosen against the background they are drawn on.

#include "Cores.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Turns an 8-bit sRGB channel into linear light with the sRGB transfer curve. 0 gives 0 and 255
// gives 1. Values below the 0.04045 knee are scaled straight rather than raised to the 2.4 power.
double Linear(int canal) {
   const double c = canal / 255.0;
   return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance, from 0 for black to 1 for white, with green weighing most and blue least.
// toRgb lets a colour given in another spec be read by its channels.
double Luminancia(const QColor& cor) {
   const QColor c = cor.toRgb();
   return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

// The answer colour is stored on the widget as an int under this name. Its mere presence also
// marks that the widget already has its follower filter.
const char* const kPropriedade = "corResposta";

QColor Escolhe(TCorResposta cor, const QColor& fundo) {
   return cor == TCorResposta::Acerto ? CorAcerto(fundo) : CorErro(fundo);
}

// Normal takes back the parent's text colours, or the application's when there is no parent.
// Acerto and Erro pick a colour readable on the widget's own Base for Text and on its Button for
// ButtonText, in each colour group. Only those two roles are set on the copy.
void Aplica(QWidget* widget) {
   const auto cor = static_cast<TCorResposta>(widget->property(kPropriedade).toInt());
   const QWidget* pai = widget->parentWidget();
   const QPalette herdada = pai ? pai->palette() : QApplication::palette(widget);
   QPalette paleta = widget->palette();
   for (const QPalette::ColorGroup grupo :
        {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      if (cor == TCorResposta::Normal) {
         paleta.setColor(grupo, QPalette::Text, herdada.color(grupo, QPalette::Text));
         paleta.setColor(grupo, QPalette::ButtonText, herdada.color(grupo, QPalette::ButtonText));
      } else {
         paleta.setColor(grupo, QPalette::Text, Escolhe(cor, paleta.color(grupo, QPalette::Base)));
         paleta.setColor(grupo, QPalette::ButtonText,
                         Escolhe(cor, paleta.color(grupo, QPalette::Button)));
      }
   }
   widget->setPalette(paleta);
}

// Chooses the widget's colours again when its background may have changed.
class TSegueFundo : public QObject {
public:
   // Parented to the widget, so it is deleted together with it.
   explicit TSegueFundo(QWidget* widget) : QObject(widget) {}

   bool eventFilter(QObject* objeto, QEvent* evento) override {
      // The setPalette inside Aplica sends another PaletteChange, and the flag keeps that from
      // recursing.
      if (evento->type() == QEvent::PaletteChange && !aplicando) {
         aplicando = true;
         Aplica(static_cast<QWidget*>(objeto));
         aplicando = false;
      }
      // Returning false lets the widget still handle the palette change itself.
      return false;
   }

private:
   bool aplicando = false;
};

// The least contrast of cor against any of fundos.
double MenorContraste(const QColor& cor, const std::vector<QColor>& fundos) {
   // 21 is the highest ratio there is (black against white), so an empty list gives 21 and any
   // colour passes.
   double menor = 21.0;
   for (const QColor& f : fundos)
      menor = std::min(menor, Contraste(cor, f));
   return menor;
}

// cor with its hue kept, moved toward black or toward white (whichever reads
// better on all the backgrounds) just far enough to reach minimo on each.
QColor CorDistinta(const QColor& cor, const std::vector<QColor>& fundos, double minimo) {
   const QColor c = cor.toRgb();
   if (MenorContraste(c, fundos) >= minimo)
      return c;
   const bool escurece = MenorContraste(Qt::black, fundos) >= MenorContraste(Qt::white, fundos);
   // Each step scales the channels toward 0 or toward 255, truncating. Step 255 is already pure
   // black or pure white, so the return after the loop is reached only when even that falls short
   // of minimo.
   for (int passo = 1; passo <= 255; ++passo) {
      const auto canal = [&](int v) {
         return escurece ? v * (255 - passo) / 255 : v + (255 - v) * passo / 255;
      };
      const QColor candidata(canal(c.red()), canal(c.green()), canal(c.blue()));
      if (MenorContraste(candidata, fundos) >= minimo)
         return candidata;
   }
   return escurece ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

// A ratio from 1 for equal colours to 21 for black against white, whichever order a and b come in.
double Contraste(const QColor& a, const QColor& b) {
   const double la = Luminancia(a);
   const double lb = Luminancia(b);
   return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor CorLegivel(const QColor& cor, const QColor& fundo) {
   const QColor c = cor.toRgb();
   if (Contraste(c, fundo) >= kContrasteMinimo)
      return c;
   // Toward black on a background that black reads better on, else toward
   // white; one of the two always reaches the contrast, so the walk ends.
   const bool escurece = Contraste(Qt::black, fundo) >= Contraste(Qt::white, fundo);
   // For red (255,0,0) on white, step 16 gives 255*239/255 = 239, still below kContrasteMinimo.
   // Step 17 gives 238, so (238,0,0) is returned.
   for (int passo = 1; passo <= 255; ++passo) {
      const auto canal = [&](int v) {
         return escurece ? v * (255 - passo) / 255 : v + (255 - v) * passo / 255;
      };
      const QColor candidata(canal(c.red()), canal(c.green()), canal(c.blue()));
      if (Contraste(candidata, fundo) >= kContrasteMinimo)
         return candidata;
   }
   return escurece ? QColor(Qt::black) : QColor(Qt::white);
}

QColor CorAcerto(const QColor& fundo) {
   // On white this green already passes and comes back unchanged.
   return CorLegivel(QColor(0, 128, 0), fundo);
}

QColor CorErro(const QColor& fundo) {
   return CorLegivel(QColor(255, 0, 0), fundo);
}

void DefineCorResposta(QWidget* widget, TCorResposta cor) {
   if (!widget)
      return;
   // The filter is installed only while the property is still unset, so calling again for the same
   // widget adds no second filter.
   if (!widget->property(kPropriedade).isValid())
      widget->installEventFilter(new TSegueFundo(widget));
   widget->setProperty(kPropriedade, static_cast<int>(cor));
   Aplica(widget);
}

QColor CorBorda(const QPalette& paleta, QPalette::ColorGroup grupo) {
   // The border starts as the window colour darkened by a factor of 140. It is pushed further only
   // when it does not reach kContrasteBorda against both the window and Base.
   const QColor janela = paleta.color(grupo, QPalette::Window);
   return CorDistinta(janela.darker(140), {janela, paleta.color(grupo, QPalette::Base)},
                      kContrasteBorda);
}

QColor CorFoco(const QPalette& paleta, QPalette::ColorGroup grupo) {
   const QColor botao = paleta.color(grupo, QPalette::Button);
   // A button is shaded a little lighter and darker than its colour.
   const std::vector<QColor> fundos = {CorBorda(paleta, grupo),
                                       paleta.color(grupo, QPalette::Window),
                                       paleta.color(grupo, QPalette::Base),
                                       botao,
                                       botao.lighter(110),
                                       botao.darker(110)};
   // The highlight keeps its hue and is moved until it reaches kContrasteFoco against every one of
   // these backgrounds.
   return CorDistinta(paleta.color(grupo, QPalette::Highlight), fundos, kContrasteFoco);
}
