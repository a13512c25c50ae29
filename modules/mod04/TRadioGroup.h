// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A radio group over a QGroupBox of QRadioButtons: the choice
// is one index (-1 for none), and every change of it, by the user or by the
// code, is announced once. Tab enters the group on the chosen button.

#include <QObject>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

class TRadioGroup : public QObject {
   Q_OBJECT

public:
   // The items are the box's radio buttons in the order they were created.
   explicit TRadioGroup(QGroupBox* caixa);

   int ItemIndex() const;
   // An index outside the items leaves no item chosen.
   void SetItemIndex(int indice);
   int NumItens() const { return static_cast<int>(botoes_.size()); }

signals:
   void ItemIndexChanged(int indice);

private:
   void Anuncia();

   QButtonGroup* grupo_;
   std::vector<QRadioButton*> botoes_;
   int anunciado_ = -1;
};
