// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "Teclado.h"

TRadioGroup::TRadioGroup(QGroupBox* caixa) : QObject(caixa), grupo_(new QButtonGroup(this)) {
   const auto botoes = caixa->findChildren<QRadioButton*>();
   int id = 0;
   for (QRadioButton* botao : botoes) {
      botoes_.push_back(botao);
      grupo_->addButton(botao, id++);
   }
   anunciado_ = grupo_->checkedId();
   TabNoBotaoMarcado(grupo_->buttons());
   // The button that loses the choice reports first; only the one that gains
   // it makes the change known, so a switch is announced once.
   connect(grupo_, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
      if (marcado)
         Anuncia();
   });
}

int TRadioGroup::ItemIndex() const {
   return grupo_->checkedId();
}

void TRadioGroup::SetItemIndex(int indice) {
   if (indice >= 0 && indice < NumItens()) {
      botoes_[static_cast<size_t>(indice)]->setChecked(true);
      return;
   }
   // An exclusive group never lets its last checked button go.
   grupo_->setExclusive(false);
   for (QRadioButton* botao : botoes_)
      botao->setChecked(false);
   grupo_->setExclusive(true);
   Anuncia();
}

void TRadioGroup::Anuncia() {
   const int atual = ItemIndex();
   // Tab enters the group on the button now chosen.
   TabNoBotaoMarcado(grupo_->buttons());
   if (atual == anunciado_)
      return;
   anunciado_ = atual;
   emit ItemIndexChanged(atual);
}
