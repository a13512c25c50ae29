// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>

#include "Funcao.h"

int main(int argc, char** argv) {
   // Set before the application exists, long before a browser engine starts.
   setenv("QT_QPA_PLATFORM", "offscreen", 0);
   // Chromium refuses to run as root with its sandbox; there is no graphics
   // card and no network here, so nothing to wait for either.
   const bool root = getuid() == 0;
   if (root)
      setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
   setenv(
       "QTWEBENGINE_CHROMIUM_FLAGS",
       root
           ? "--disable-gpu --no-sandbox --disable-background-networking --disable-component-update"
           : "--disable-gpu --disable-background-networking --disable-component-update",
       0);
   QApplication app(argc, argv);
   // The program's fonts and Qt's Portuguese texts, as the program starts.
   PreparaAplicacao();
   ::testing::InitGoogleTest(&argc, argv);
   return RUN_ALL_TESTS();
}
