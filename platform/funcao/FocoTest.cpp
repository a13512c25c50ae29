// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The focus mark is seen: the control that has the keyboard differs from its
// look without it by 3:1 all around, on a light and on a dark palette.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Cores.h"
#include "TTroca.h"
#include "VerificaContraste.h"

namespace {

struct Paleta {
   const char* nome;
   QPalette paleta;
};

std::vector<Paleta> Paletas() {
   // A desktop whose highlight is light, as some light themes have it.
   QPalette clara = QApplication::style()->standardPalette();
   clara.setColor(QPalette::Highlight, QColor(53, 132, 228));
   // The dark desktop theme's colours as Qt reads them from it: a base
   // darker than the window by little.
   QPalette adwaita = PaletaEscura();
   adwaita.setColor(QPalette::Window, QColor(49, 49, 49));
   adwaita.setColor(QPalette::Base, QColor(36, 36, 36));
   adwaita.setColor(QPalette::Button, QColor(61, 61, 61));
   adwaita.setColor(QPalette::Highlight, QColor(48, 140, 198));
   return {{"standard", QApplication::style()->standardPalette()},
           {"light highlight", clara},
           {"dark", PaletaEscura()},
           {"dark desktop theme", adwaita}};
}

TEST(Foco, TheMarkReachesThreeToOneAgainstTheBorderAndTheBackgrounds) {
   for (const Paleta& p : Paletas()) {
      SCOPED_TRACE(p.nome);
      const QColor foco = CorFoco(p.paleta);
      const QColor botao = p.paleta.color(QPalette::Button);
      for (const QColor& fundo :
           {CorBorda(p.paleta), p.paleta.color(QPalette::Window), p.paleta.color(QPalette::Base),
            botao, botao.lighter(110), botao.darker(110)})
         EXPECT_GE(Contraste(foco, fundo), kContrasteFoco)
             << foco.name().toStdString() << " on " << fundo.name().toStdString();
      // Still the desktop's highlight, darker or lighter.
      EXPECT_NEAR(foco.hslHue(), p.paleta.color(QPalette::Highlight).hslHue(), 4);
   }
   // The border it replaces: the window's colour darkened on a light
   // palette; on a dark one, lighter than the window, as 3:1 needs there.
   const QPalette clara = QApplication::style()->standardPalette();
   EXPECT_LT(CorBorda(clara).lightness(), clara.color(QPalette::Window).lightness());
   EXPECT_GT(CorBorda(PaletaEscura()).lightness(),
             PaletaEscura().color(QPalette::Window).lightness());
}

// Whether the two pictures differ by kContrasteFoco all around: along the
// middle half of every side, each column (row) has such a pixel in the
// top and in the bottom half (the left and the right half).
std::string FaltaDoAnel(const QImage& sem, const QImage& com) {
   if (sem.size() != com.size() || sem.isNull())
      return "pictures of different sizes";
   const int w = sem.width(), h = sem.height();
   const auto difere = [&](int x, int y) {
      return Contraste(sem.pixelColor(x, y), com.pixelColor(x, y)) >= kContrasteFoco;
   };
   const auto algum = [&](int de, int ate, const std::function<bool(int)>& teste) {
      for (int i = de; i < ate; ++i)
         if (teste(i))
            return true;
      return false;
   };
   for (int x = w / 4; x < 3 * w / 4; ++x) {
      if (!algum(0, h / 2, [&](int y) { return difere(x, y); }))
         return "top side, column " + std::to_string(x);
      if (!algum(h / 2, h, [&](int y) { return difere(x, y); }))
         return "bottom side, column " + std::to_string(x);
   }
   for (int y = h / 4; y < 3 * h / 4; ++y) {
      if (!algum(0, w / 2, [&](int x) { return difere(x, y); }))
         return "left side, row " + std::to_string(y);
      if (!algum(w / 2, w, [&](int x) { return difere(x, y); }))
         return "right side, row " + std::to_string(y);
   }
   return "";
}

bool Ativa(QWidget* janela) {
   return QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; });
}

// An edit without the focus shows where it is: its border reaches 3:1
// against the window around it and its own base (on a dark palette the
// desktop's style draws it at about 1.2:1), and the focus mark still reaches
// 3:1 against that border.
TEST(Foco, AnEditsBorderReachesThreeToOneAgainstTheWindowAndItsBase) {
   for (const Paleta& p : Paletas()) {
      SCOPED_TRACE(p.nome);
      const QColor borda = CorBorda(p.paleta);
      const QColor janelaCor = p.paleta.color(QPalette::Window);
      EXPECT_GE(Contraste(borda, janelaCor), kContrasteBorda);
      EXPECT_GE(Contraste(borda, p.paleta.color(QPalette::Base)), kContrasteBorda);
      EXPECT_GE(Contraste(CorFoco(p.paleta), borda), kContrasteFoco);

      // As drawn: the outermost pixels along the middle of each side.
      TTroca paleta(TrocaPaleta, p.paleta);
      QWidget janela;
      auto* layout = new QVBoxLayout(&janela);
      auto* outro = new QLineEdit(&janela);
      auto* edit = new QLineEdit(QStringLiteral("7967.434"), &janela);
      layout->addWidget(outro);
      layout->addWidget(edit);
      janela.show();
      janela.activateWindow();
      ASSERT_TRUE(Ativa(&janela));
      outro->setFocus(Qt::TabFocusReason);
      const QImage img = edit->grab().toImage();
      const int w = img.width(), h = img.height();
      const struct {
         const char* lado;
         int x, y;
      } lados[] = {
          {"left", 0, h / 2}, {"right", w - 1, h / 2}, {"top", w / 2, 0}, {"bottom", w / 2, h - 1}};
      for (const auto& l : lados)
         EXPECT_GE(Contraste(img.pixelColor(l.x, l.y), janelaCor), kContrasteBorda)
             << l.lado << ": " << img.pixelColor(l.x, l.y).name().toStdString() << " on "
             << janelaCor.name().toStdString();
   }
}

// Each control rendered without and with the focus, in a window of its own,
// on each palette.
TEST(Foco, EditsButtonsAndToolButtonsShowTheFocusAllAround) {
   const struct {
      const char* nome;
      std::function<QWidget*(QWidget* janela, QVBoxLayout* layout)> cria;
   } controles[] = {
       {"edit",
        [](QWidget* j, QVBoxLayout* l) {
           auto* e = new QLineEdit(j);
           l->addWidget(e);
           return e;
        }},
       {"read-only edit with a value",
        [](QWidget* j, QVBoxLayout* l) {
           auto* e = new QLineEdit(QStringLiteral("127.0"), j);
           e->setReadOnly(true);
           l->addWidget(e);
           return e;
        }},
       {"button",
        [](QWidget* j, QVBoxLayout* l) {
           auto* b = new QPushButton(QStringLiteral("Converter"), j);
           l->addWidget(b);
           return b;
        }},
       {"tool button",
        [](QWidget* j, QVBoxLayout* l) {
           auto* barra = new QToolBar(j);
           barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
           QAction* a = barra->addAction(QStringLiteral("   Ler de Arquivo"));
           l->addWidget(barra);
           QWidget* b = barra->widgetForAction(a);
           b->setFocusPolicy(Qt::TabFocus);
           return b;
        }},
       {"check box",
        [](QWidget* j, QVBoxLayout* l) {
           auto* c = new QCheckBox(QStringLiteral("Sequência"), j);
           // As wide as its caption, which its mark surrounds.
           l->addWidget(c, 0, Qt::AlignLeft);
           return c;
        }},
       {"drop-down list",
        [](QWidget* j, QVBoxLayout* l) {
           auto* c = new QComboBox(j);
           c->addItems({QStringLiteral("ABC"), QStringLiteral("CBA")});
           l->addWidget(c);
           return c;
        }},
   };
   for (const Paleta& p : Paletas()) {
      TTroca paleta(TrocaPaleta, p.paleta);
      for (const auto& controle : controles) {
         SCOPED_TRACE(std::string(p.nome) + ", " + controle.nome);
         QWidget janela;
         auto* layout = new QVBoxLayout(&janela);
         auto* outro = new QLineEdit(&janela);
         layout->addWidget(outro);
         QWidget* w = controle.cria(&janela, layout);
         janela.show();
         janela.activateWindow();
         ASSERT_TRUE(Ativa(&janela));
         outro->setFocus(Qt::TabFocusReason);
         ASSERT_FALSE(w->hasFocus());
         const QImage sem = w->grab().toImage();
         w->setFocus(Qt::TabFocusReason);
         ASSERT_TRUE(w->hasFocus());
         const QImage com = w->grab().toImage();
         EXPECT_EQ(FaltaDoAnel(sem, com), "");
      }
   }
}

}  // namespace
