// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the help documents' pictures of the program's own windows at twice
// the size they are shown at: the program's windows drawn offscreen at a
// device pixel ratio of 2, so that the pictures stay sharp on a screen of
// twice the density.
//    qv_figuras <folder>
// writes janela_exercicio.png, janela_botoes.png, janela_respostas.png and
// janela_fasores.png into the folder and prints the size each is shown at.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <string>
#include <vector>

#include "Funcao.h"
#include "TFormMain.h"

namespace {

QString Texto(const QAction* a) {
   return a->text().remove(QLatin1Char('&')).trimmed();
}

QAction* Busca(const QList<QAction*>& acoes, const std::vector<QString>& caminho, size_t nivel) {
   for (QAction* a : acoes) {
      if (Texto(a) != caminho[nivel])
         continue;
      if (nivel + 1 == caminho.size())
         return a;
      return a->menu() ? Busca(a->menu()->actions(), caminho, nivel + 1) : nullptr;
   }
   return nullptr;
}

bool Grava(QWidget* w, const QString& pasta, const char* nome) {
   QCoreApplication::processEvents();
   const QPixmap figura = w->grab();
   const QString arquivo = pasta + QLatin1Char('/') + QLatin1String(nome);
   if (!figura.save(arquivo, "PNG")) {
      std::fprintf(stderr, "qv_figuras: não foi possível gravar %s\n", qPrintable(arquivo));
      return false;
   }
   std::printf("%s: %d x %d pixels, mostrada em %d x %d\n", nome, figura.width(), figura.height(),
               w->width(), w->height());
   return true;
}

// The exercise with a new case, its tool bar, its answers judged (all right
// but one wrong and one left empty) and its phasor window.
bool Fotografa(QWidget* exercicio, const QString& pasta) {
   bool ok = Grava(exercicio, pasta, "janela_exercicio.png");
   if (auto* barra = exercicio->findChild<QToolBar*>(QStringLiteral("ToolBar1")))
      ok = Grava(barra, pasta, "janela_botoes.png") && ok;
   auto* exibe = exercicio->findChild<QAction*>(QStringLiteral("ActionExibeCalculo"));
   if (!exibe)
      return false;
   exibe->trigger();
   int n = 0;
   for (QLineEdit* u : exercicio->findChildren<QLineEdit*>()) {
      if (u->isReadOnly() || !u->objectName().startsWith(QLatin1String("EditUsuario")))
         continue;
      QString nome = u->objectName();
      nome.replace(0, 11, QStringLiteral("EditCalculo"));
      const auto* calculo = exercicio->findChild<QLineEdit*>(nome);
      ++n;
      u->setText(n == 3               ? QStringLiteral("380")
                 : n == 5 || !calculo ? QString()
                                      : calculo->text().trimmed());
   }
   exibe->trigger();
   ok = Grava(exercicio, pasta, "janela_respostas.png") && ok;
   for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->inherits("TFormFasor") && w->isVisible()) {
         w->resize(720, 480);
         ok = Grava(w, pasta, "janela_fasores.png") && ok;
      }
   }
   return ok;
}

}  // namespace

int main(int argc, char** argv) {
   if (argc != 2) {
      std::fprintf(stderr, "uso: %s <pasta>\n", argv[0]);
      return 2;
   }
   qputenv("QT_SCALE_FACTOR", "2");
   if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
   QApplication app(argc, argv);
   PreparaAplicacao();
   const QString pasta = QString::fromLocal8Bit(argv[1]);
   TFormMain principal;
   principal.show();
   // One known case, the same every time.
   RandSeed(7);
   QAction* acao = Busca(principal.MainMenu()->actions(),
                         {QStringLiteral("Trifásicos Equil."), QStringLiteral("Ligação Estrela"),
                          QStringLiteral("Relações entre tensões de fase e de linha")},
                         0);
   if (!acao) {
      std::fprintf(stderr, "qv_figuras: o exercício não está no menu\n");
      return 1;
   }
   bool ok = false;
   QTimer::singleShot(0, [&] {
      if (QWidget* exercicio = QApplication::activeModalWidget()) {
         ok = Fotografa(exercicio, pasta);
         exercicio->close();
      }
   });
   acao->trigger();
   return ok ? 0 : 1;
}
