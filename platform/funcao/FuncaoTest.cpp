// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "Funcao.h"
#include "TTroca.h"
#include "Teclado.h"

// A guard replaces the seams for as long as it lives, then puts back what was
// there: the outer replacement again after the inner one, none after both.
TEST(Funcao, SeamsReplaceTheDialogsWhileTheGuardLives) {
   std::vector<std::string> vistos;
   {
      TTroca fora(DefineAviso, [&](const std::string& t) { vistos.push_back("fora " + t); });
      {
         TTroca aviso(DefineAviso, [&](const std::string& t) { vistos.push_back(t); });
         TTroca confirma(DefineConfirma,
                         [](const std::string&, const std::string&, int) { return IDNO; });
         TTroca salvar(DefineDialogoSalvar,
                       [](const DialogoArquivo& d) { return d.pastaInicial + "/x.dat"; });
         Aviso("ola");
         EXPECT_EQ(Confirma("a", "b", -1), IDNO);
         DialogoArquivo d;
         d.pastaInicial = "/tmp";
         EXPECT_EQ(DialogoSalvar(d), "/tmp/x.dat");
      }
      Aviso("de novo");
   }
   EXPECT_EQ(vistos, (std::vector<std::string>{"ola", "fora de novo"}));
   EXPECT_FALSE(DefineAviso({}));
   EXPECT_FALSE(DefineConfirma({}));
   EXPECT_FALSE(DefineDialogoSalvar({}));
}

// A caption as the screen shows it: the mnemonic's marker goes, "&&" is one "&".
TEST(Teclado, CaptionWithoutItsMnemonic) {
   const std::pair<const char*, const char*> casos[] = {
       {"&Ajuda", "Ajuda"},
       {"   &Fechar     ", "   Fechar     "},
       {"Sobre o &livro...", "Sobre o livro..."},
       {"Carga &A && B", "Carga A & B"},
       {"&&&x", "&x"},
       {"fim&", "fim"},
       {"Liga\xC3\xA7\xC3\xA3o &Tri\xC3\xA2ngulo", "Liga\xC3\xA7\xC3\xA3o Tri\xC3\xA2ngulo"},
       {"", ""},
   };
   for (const auto& [com, sem] : casos)
      EXPECT_EQ(TextoSemMnemonico(QString::fromUtf8(com)), QString::fromUtf8(sem)) << com;
}

// A frame that only holds other controls is passed over by a screen reader
// (a client area, as a plain widget is) or read as a panel by its name; its
// subclasses and a frame that is a window keep what Qt gives them.
TEST(Acessibilidade, APlainFrameIsAClientAreaOrANamedPanel) {
   QWidget janela;
   auto* painel = new QFrame(&janela);
   auto* nomeado = new QFrame(&janela);
   nomeado->setAccessibleName(QStringLiteral("Dados"));
   auto* rotulo = new QLabel(QStringLiteral("ZA"), &janela);
   QFrame solta;
   const struct {
      QWidget* w;
      QAccessible::Role papel;
   } casos[] = {{painel, QAccessible::Client},
                {nomeado, QAccessible::Grouping},
                {rotulo, QAccessible::StaticText},
                {&solta, QAccessible::Border}};
   for (const auto& c : casos) {
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c.w);
      ASSERT_NE(i, nullptr);
      EXPECT_EQ(i->role(), c.papel) << c.w->metaObject()->className();
   }
   // A name given later counts.
   painel->setAccessibleName(QStringLiteral("Resultados"));
   EXPECT_EQ(QAccessible::queryAccessibleInterface(painel)->role(), QAccessible::Grouping);
}
