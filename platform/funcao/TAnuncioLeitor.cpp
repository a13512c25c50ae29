// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TAnuncioLeitor.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "Funcao.h"

namespace {

constexpr const char* kNome = "AnuncioLeitor";

// A notification whose name is the label's text.
class TAcessivelAnuncio : public QAccessibleWidget {
public:
   explicit TAcessivelAnuncio(TAnuncioLeitor* rotulo)
       : QAccessibleWidget(rotulo, QAccessible::Notification) {}
   QString text(QAccessible::Text t) const override {
      if (t == QAccessible::Name)
         return static_cast<const QLabel*>(widget())->text();
      return QAccessibleWidget::text(t);
   }
};

QAccessibleInterface* AnuncioAcessivel(const QString&, QObject* objeto) {
   if (auto* rotulo = qobject_cast<TAnuncioLeitor*>(objeto))
      return new TAcessivelAnuncio(rotulo);
   return nullptr;
}

AnuncioFn& HandlerAnuncio() {
   static AnuncioFn fn;
   return fn;
}

}  // namespace

TAnuncioLeitor::TAnuncioLeitor(QWidget* janela) : QLabel(janela) {
   setObjectName(QLatin1String(kNome));
   // Out of every layout and never painted: only its accessible events count.
   setGeometry(0, 0, 1, 1);
   hide();
}

TAnuncioLeitor* TAnuncioLeitor::DaJanela(QWidget* janela) {
   if (!janela)
      return nullptr;
   // Installed before the first voice exists, so that its interface is ours.
   static const bool fabrica = [] {
      QAccessible::installFactory(AnuncioAcessivel);
      return true;
   }();
   (void)fabrica;
   if (auto* voz =
           janela->findChild<TAnuncioLeitor*>(QLatin1String(kNome), Qt::FindDirectChildrenOnly))
      return voz;
   return new TAnuncioLeitor(janela);
}

void TAnuncioLeitor::Anuncia(const QString& texto) {
   setText(texto);
   hide();
   show();
   hide();
}

void AnunciaAoLeitor(QWidget* origem, const std::string& texto) {
   if (const AnuncioFn& fn = HandlerAnuncio()) {
      fn(origem, texto);
      return;
   }
   if (!origem || texto.empty())
      return;
   QWidget* janela = origem->window();
   // A hidden window has no voice: Orca speaks only what is showing.
   if (!janela->isVisible())
      return;
   if (auto* voz = TAnuncioLeitor::DaJanela(janela))
      voz->Anuncia(QString::fromStdString(texto));
}

AnuncioFn DefineAnuncio(AnuncioFn fn) {
   AnuncioFn anterior = std::move(HandlerAnuncio());
   HandlerAnuncio() = std::move(fn);
   return anterior;
}
