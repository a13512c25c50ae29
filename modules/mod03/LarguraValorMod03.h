#pragma once
// Module 3's edits are sized for what they show: at the edit's own font, the
// text that its format gives for the widest value its cases hold (or the
// widest of its words), inside the frame and the edit's inner margins, and
// not much wider.

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "Funcao.h"

inline void DimensionaEditTexto(QLineEdit* edit, std::initializer_list<const char*> textos) {
   const QFontMetrics metrica(edit->font());
   int largura = 0;
   for (const char* t : textos)
      largura = std::max(largura, metrica.horizontalAdvance(QString::fromUtf8(t)));
   const int moldura = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
   const QMargins margens = edit->textMargins();
   // 2 px inside on each side and one for the cursor, as the edit lays out
   // its text, and 2 more for rounding.
   const int minima = largura + 2 * moldura + margens.left() + margens.right() + 2 * 2 + 1 + 2;
   edit->setMinimumWidth(minima);
   // An edit's own size hint is some seventeen characters wide: the window
   // would take that for every column. A little room above the text is all
   // a column needs.
   edit->setMaximumWidth(minima + 8);
}

inline void DimensionaEdit(QLineEdit* edit, const std::string& formato, double maisLargo) {
   const std::string texto = DoubleToStr(formato, maisLargo, '.');
   DimensionaEditTexto(edit, {texto.c_str()});
}
