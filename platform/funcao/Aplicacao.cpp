// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every window of the program relies on, set once after the application
// object exists: the fonts that stand for the designed ones and Qt's own texts
// in Portuguese.

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <memory>

#include "Funcao.h"
#include "TEstiloFoco.h"

namespace {

// The windows were designed with Windows fonts. Where they are missing, a
// metric-compatible font takes their place; the default sans-serif font of a
// desktop is often much wider and would cut the values in the edits.
const QStringList kSubstitutas = {"Liberation Sans", "Arimo", "Noto Sans", "DejaVu Sans"};

}  // namespace

bool PreparaAplicacao() {
   for (const char* familia : {"Segoe UI", "Tahoma", "MS Sans Serif"})
      QFont::insertSubstitutions(familia, kSubstitutas);
   // The main window's font, "Segoe UI" of 12 pixels at 96 dpi, for every
   // window that sets none of its own.
   if (auto* gui = qobject_cast<QApplication*>(QCoreApplication::instance())) {
      gui->setFont(QFont("Segoe UI", 9));
      // The desktop's style with a focus mark that is seen, set once.
      if (!dynamic_cast<TEstiloFoco*>(QApplication::style()))
         QApplication::setStyle(
             new TEstiloFoco(QStyleFactory::create(QApplication::style()->name())));
   }
   QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
   auto* app = QCoreApplication::instance();
   if (!app)
      return false;
   // Qt's own texts: file dialogs, the questions they ask, the edits' context menus.
   // The application owns the translator once it is loaded.
   auto traducao = std::make_unique<QTranslator>();
   if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      return false;
   traducao->setParent(app);
   QCoreApplication::installTranslator(traducao.release());
   return true;
}
