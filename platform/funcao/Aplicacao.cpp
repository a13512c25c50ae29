// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every window of the program relies on, set once after the application
// object exists: the fonts that stand for the designed ones and Qt's own texts
// in Portuguese.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <memory>

#include "Funcao.h"
#include "TEstiloFoco.h"
#include "TListaAcessivel.h"
#include "TPainelAcessivel.h"

namespace {

// The windows were designed with Windows fonts. Where they are missing, a
// metric-compatible font takes their place; the default sans-serif font of a
// desktop is often much wider and would cut the values in the edits.
const QStringList kSubstitutas = {"Liberation Sans", "Arimo", "Noto Sans", "DejaVu Sans"};

// A window made of a plain QWidget (the converter, the phasor windows, the
// network windows) reads to a screen reader as an empty "filler", and its
// title is not announced when it opens: it is a window, with its title.
QAccessibleInterface* JanelaAcessivel(const QString& classe, QObject* objeto) {
   // Qt's own classes (their names start with a Q, the web engine's items
   // among them) are never touched: Qt gives them their interfaces.
   if (classe.startsWith(QLatin1Char('Q')))
      return nullptr;
   if (!objeto || !objeto->isWidgetType() || classe != objeto->metaObject()->className())
      return nullptr;
   auto* w = static_cast<QWidget*>(objeto);
   if (!w->isWindow())
      return nullptr;
   // Only the program's own classes made straight of QWidget: Qt's windows
   // (dialogs, main windows, menus, tool tips) speak for themselves.
   const QMetaObject* m = objeto->metaObject();
   while (m && !QByteArray(m->className()).startsWith('Q'))
      m = m->superClass();
   if (!m || m != &QWidget::staticMetaObject || objeto->metaObject() == m)
      return nullptr;
   return new QAccessibleWidget(w, QAccessible::Window);
}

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
      static const bool janelas = [] {
         QAccessible::installFactory(JanelaAcessivel);
         QAccessible::installFactory(TPainelAcessivel::Fabrica);
         // A drop-down list the student only chooses from, read by its name
         // and its current item.
         QAccessible::installFactory(TListaAcessivel::Fabrica);
         return true;
      }();
      (void)janelas;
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
