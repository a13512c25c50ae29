// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt 6 main window.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
   QApplication app(argc, argv);
   QMainWindow janela;
   janela.resize(781, 655);
   janela.show();
   return app.exec();
}
