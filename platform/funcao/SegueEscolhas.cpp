// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list's choices as the screen reader hears them.

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <functional>
#include <string>
#include <utility>

#include "Funcao.h"

namespace {

constexpr const char* kNome = "SeguidorEscolhas";

// Follows one list: whether the choice came through its open list (the popup
// shown since the last key or wheel turn on the closed list) or with the list
// closed, and says the choice once the list's own handlers have run.
class TSeguidorEscolhas : public QObject {
public:
   TSeguidorEscolhas(QComboBox* lista, std::function<std::string()> efeito)
       : QObject(lista), lista_(lista), efeito_(std::move(efeito)) {
      setObjectName(QLatin1String(kNome));
      lista->installEventFilter(this);
      // The open list's window: the view's frame that drops down.
      lista->view()->window()->installEventFilter(this);
      // Only a choice of the student's: a list set by the program says nothing.
      connect(lista, &QComboBox::activated, this, &TSeguidorEscolhas::Escolhida);
   }

protected:
   bool eventFilter(QObject* objeto, QEvent* evento) override {
      if (objeto == lista_ &&
          (evento->type() == QEvent::KeyPress || evento->type() == QEvent::Wheel))
         pelaListaAberta_ = false;
      else if (objeto != lista_ && evento->type() == QEvent::Show)
         pelaListaAberta_ = true;
      return QObject::eventFilter(objeto, evento);
   }

private:
   void Escolhida() {
      // Orca reads a choice made in the open list as the focus comes back
      // to the list; one made with the list closed it does not read at all.
      QString texto = pelaListaAberta_ ? QString() : lista_->currentText().trimmed();
      pelaListaAberta_ = false;
      const QString efeito = efeito_ ? QString::fromStdString(efeito_()) : QString();
      if (!efeito.isEmpty()) {
         if (texto.isEmpty())
            texto = efeito.left(1).toUpper() + efeito.mid(1);
         else
            texto += QStringLiteral(", ") + efeito;
      }
      if (!texto.isEmpty())
         AnunciaAoLeitor(lista_, texto.toStdString());
   }

   QComboBox* lista_;
   std::function<std::string()> efeito_;
   bool pelaListaAberta_ = false;
};

}  // namespace

void SegueEscolhas(QComboBox* lista, std::function<std::string()> efeito) {
   if (!lista || lista->isEditable() ||
       lista->findChild<QObject*>(QLatin1String(kNome), Qt::FindDirectChildrenOnly))
      return;
   new TSeguidorEscolhas(lista, std::move(efeito));
}
