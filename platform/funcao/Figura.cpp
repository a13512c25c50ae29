// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures drawn at the screen's pixel density.

#include "Figura.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace {

// Holds the picture's file; its presence also tells MostraFigura that the filter is already
// installed.
const char* const kPropriedade = "figuraArquivo";

void Desenha(QLabel* rotulo) {
   const QString arquivo = rotulo->property(kPropriedade).toString();
   const qreal escala = rotulo->devicePixelRatioF();
   const QPixmap atual = rotulo->pixmap();
   // A pixmap already drawn at this density is kept, so repeated Show events do not reload the
   // file.
   if (!atual.isNull() && atual.devicePixelRatio() == escala)
      return;
   rotulo->setPixmap(QIcon(arquivo).pixmap(rotulo->size(), escala));
}

class TSegueTela : public QObject {
public:
   // Parented to the label, so the filter is deleted along with it.
   explicit TSegueTela(QLabel* rotulo) : QObject(rotulo) {}

   bool eventFilter(QObject* objeto, QEvent* evento) override {
      if (evento->type() == QEvent::Show || evento->type() == QEvent::ScreenChangeInternal)
         Desenha(static_cast<QLabel*>(objeto));
      return false;
   }
};

}  // namespace

void MostraFigura(QLabel* rotulo, const QString& arquivo) {
   if (!rotulo)
      return;
   if (!rotulo->property(kPropriedade).isValid())
      rotulo->installEventFilter(new TSegueTela(rotulo));
   rotulo->setProperty(kPropriedade, arquivo);
   // Clearing the pixmap makes Desenha's density check fail, so a new file is drawn even when the
   // scale is unchanged.
   rotulo->setPixmap(QPixmap());
   Desenha(rotulo);
}
