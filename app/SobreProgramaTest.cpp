// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window about the program names the running program's version, as the
// entry point sets it, and its licence, readable whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <string>

#include "Funcao.h"
#include "OpcoesLinha.h"
#include "PastaTeste.h"
#include "TFormMain.h"
#include "TInfosetTeste.h"
#include "TTroca.h"

namespace {

QLabel* RotuloVersao() {
   for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("TFormPrograma") && w->isVisible())
         return w->findChild<QLabel*>("LabelVersao");
   return nullptr;
}

// The application's version, as the program's main sets it: answers the one
// it replaces, for a guard (TTroca) that puts that back.
QString TrocaVersao(QString versao) {
   const QString anterior = QCoreApplication::applicationVersion();
   QCoreApplication::setApplicationVersion(versao);
   return anterior;
}

TEST(AboutTheProgram, NamesTheVersionAndTheLicence) {
   TTroca aviso(DefineAviso, [](const std::string&) {});
   TTroca versao(TrocaVersao, QString::fromUtf8(VersaoQuelvar()));
   {
      // No documents: the window, its picture and its label, without the browser.
      PastaTeste pasta;
      TFormMain principal;
      TrocaPorInfosetTeste(principal.Apl(), pasta.Caminho());
      principal.show();
      principal.findChild<QAction*>("SobreoProgramaQuelvar1")->trigger();
      QLabel* rotulo = RotuloVersao();
      ASSERT_NE(rotulo, nullptr);
      EXPECT_EQ(rotulo->text(), QStringLiteral("Versão %1\nLicença: GNU GPL, versão 3 ou posterior")
                                    .arg(QV_VERSAO_ESPERADA));
      EXPECT_FALSE(rotulo->isHidden());
      // Nothing cut: the wrapped text fits the label, and the label its group.
      EXPECT_LE(rotulo->heightForWidth(rotulo->width()), rotulo->height());
      EXPECT_TRUE(rotulo->parentWidget()->rect().contains(rotulo->geometry()));
   }
}

}  // namespace
