// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question with named buttons, behind a replaceable handler.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "Funcao.h"

namespace {

EscolhaFn& HandlerEscolha() {
   static EscolhaFn fn;
   return fn;
}

}  // namespace

EscolhaFn DefineEscolha(EscolhaFn fn) {
   EscolhaFn anterior = std::move(HandlerEscolha());
   HandlerEscolha() = std::move(fn);
   return anterior;
}

int Escolha(const std::string& texto, const std::vector<std::string>& botoes) {
   if (botoes.empty())
      return -1;
   const int ultimo = static_cast<int>(botoes.size()) - 1;
   if (HandlerEscolha())
      return HandlerEscolha()(texto, botoes);
   // The box belongs to the window that asks: the modal one on top, else the
   // active one, as the messages' boxes do.
   QWidget* dono = QApplication::activeModalWidget();
   if (!dono)
      dono = QApplication::activeWindow();
   QMessageBox caixa(QMessageBox::Question, QStringLiteral("Quelvar"),
                     QString::fromStdString(texto), QMessageBox::NoButton, dono);
   std::vector<QPushButton*> criados;
   for (int i = 0; i <= ultimo; ++i) {
      criados.push_back(
          caixa.addButton(QString::fromStdString(botoes[static_cast<size_t>(i)]),
                          i == ultimo ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
   }
   caixa.setDefaultButton(criados.back());
   caixa.setEscapeButton(criados.back());
   caixa.exec();
   for (int i = 0; i <= ultimo; ++i) {
      if (caixa.clickedButton() == criados[static_cast<size_t>(i)])
         return i;
   }
   return ultimo;
}
