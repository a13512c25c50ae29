// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "Funcao.h"
#include "TTroca.h"

namespace {

// Counts the times a window's voice is shown: each show is what the desktop's
// bridge passes on to the screen reader as a notification to speak.
class TContaVozes : public QObject {
public:
   int vezes = 0;
   bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && o->objectName() == QLatin1String("AnuncioLeitor"))
         ++vezes;
      return false;
   }
};

}  // namespace

// The text reaches the screen reader as a notification named by it, shown
// once for each time it is said (the same outcome twice is said twice); the
// focus stays where it was and nothing stays on screen.
TEST(Announcement, ShowsANotificationNamedByTheTextAndLeavesTheFocus) {
   QWidget janela;
   auto* layout = new QVBoxLayout(&janela);
   auto* edit = new QLineEdit(&janela);
   layout->addWidget(edit);
   janela.show();
   edit->setFocus();
   TContaVozes vozes;
   qApp->installEventFilter(&vozes);
   AnunciaAoLeitor(edit, "2 respostas certas, 1 errada");
   AnunciaAoLeitor(edit, "2 respostas certas, 1 errada");
   qApp->removeEventFilter(&vozes);

   EXPECT_EQ(vozes.vezes, 2);
   const auto achadas = janela.findChildren<QWidget*>("AnuncioLeitor");
   ASSERT_EQ(achadas.size(), 1);
   EXPECT_FALSE(achadas.front()->isVisible());
   QAccessibleInterface* voz = QAccessible::queryAccessibleInterface(achadas.front());
   ASSERT_NE(voz, nullptr);
   EXPECT_EQ(voz->role(), QAccessible::Notification);
   EXPECT_EQ(voz->text(QAccessible::Name), QString("2 respostas certas, 1 errada"));
   EXPECT_EQ(janela.focusWidget(), edit);
}

// A window that is not shown has nothing to say, and no control nothing at all.
TEST(Announcement, NothingIsSaidWithoutAShownWindow) {
   QWidget janela;
   AnunciaAoLeitor(&janela, "escondida");
   AnunciaAoLeitor(nullptr, "sem janela");
   EXPECT_TRUE(janela.findChildren<QWidget*>("AnuncioLeitor").isEmpty());
}

// Tests hear through the seam what a student would hear, and from where.
TEST(Announcement, TheSeamHearsTheTextAndItsOrigin) {
   QWidget janela;
   std::vector<std::pair<QWidget*, std::string>> ouvidos;
   {
      TTroca voz(DefineAnuncio,
                 [&](QWidget* origem, const std::string& t) { ouvidos.emplace_back(origem, t); });
      AnunciaAoLeitor(&janela, "Resultados prontos");
   }
   ASSERT_EQ(ouvidos.size(), 1u);
   EXPECT_EQ(ouvidos.front().first, &janela);
   EXPECT_EQ(ouvidos.front().second, "Resultados prontos");
   EXPECT_FALSE(DefineAnuncio({}));
}
