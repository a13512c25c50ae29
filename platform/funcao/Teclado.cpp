// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard reaches beyond Qt's own defaults: captions compared
// without their mnemonics, and tool-bar buttons that take the focus and act
// on Enter.

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QString>
#include <QToolBar>
#include <QToolButton>

#include "Teclado.h"

namespace {

// One per tool bar, watching each of its buttons. A tool bar's buttons take
// no focus and know only Space; here they also take Tab, answer Enter as a
// click does, and open their drop-down list as a combo box does.
class TTecladoBotoes : public QObject {
public:
   explicit TTecladoBotoes(QToolBar* barra) : QObject(barra) {}

protected:
   bool eventFilter(QObject* objeto, QEvent* evento) override {
      if (evento->type() != QEvent::KeyPress)
         return false;
      auto* botao = qobject_cast<QToolButton*>(objeto);
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      if (!botao || !botao->isEnabled() || tecla->isAutoRepeat())
         return false;
      const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
      const int k = tecla->key();
      if ((k == Qt::Key_Return || k == Qt::Key_Enter) && mods == Qt::NoModifier) {
         botao->click();
         return true;
      }
      const bool abreLista = (k == Qt::Key_Down && mods == Qt::AltModifier) ||
                             (k == Qt::Key_F4 && mods == Qt::NoModifier);
      if (abreLista && botao->menu()) {
         botao->showMenu();
         return true;
      }
      return false;
   }
};

}  // namespace

QString TextoSemMnemonico(const QString& legenda) {
   QString texto;
   texto.reserve(legenda.size());
   for (qsizetype i = 0; i < legenda.size(); ++i) {
      if (legenda[i] == u'&') {
         // The marker goes; the character after it stays ("&&" leaves one "&").
         ++i;
         if (i == legenda.size())
            break;
      }
      texto += legenda[i];
   }
   return texto;
}

void BotoesPeloTeclado(QToolBar* barra) {
   if (!barra)
      return;
   auto* filtro = new TTecladoBotoes(barra);
   // A screen reader meets the bar, and the button it has of its own, by
   // names in the student's language. Qt names a bar by its caption (the
   // title it shows when it floats), read once, before any accessible name:
   // a bar without one gets one; one that has its own keeps it.
   if (barra->windowTitle().isEmpty())
      barra->setWindowTitle(QStringLiteral("Barra de ferramentas"));
   for (QToolButton* botao : barra->findChildren<QToolButton*>()) {
      // The bar's own button that shows the buttons that do not fit: it
      // appears only then, and has neither caption nor tip.
      if (botao->objectName() == QLatin1String("qt_toolbar_ext_button")) {
         botao->setAccessibleName(QStringLiteral("Mais botões da barra"));
         continue;
      }
      if (!(botao->focusPolicy() & Qt::TabFocus))
         botao->setFocusPolicy(Qt::TabFocus);
      botao->installEventFilter(filtro);
   }
}

QString DicaComAtalho(const QString& dica, const QKeySequence& tecla) {
   // The portable text ("Ctrl+O") on every desktop and in every language.
   return dica.trimmed() + QStringLiteral(" (") + tecla.toString(QKeySequence::PortableText) +
          QLatin1Char(')');
}

void DefineAtalho(QAction* acao, const QKeySequence& tecla) {
   if (!acao)
      return;
   // An action without a tip of its own answers its caption.
   const QString dica = acao->toolTip();
   acao->setShortcut(tecla);
   acao->setToolTip(DicaComAtalho(dica, tecla));
}

void DefineAtalho(QAbstractButton* botao, const QKeySequence& tecla) {
   if (!botao)
      return;
   const QString dica =
       botao->toolTip().isEmpty() ? TextoSemMnemonico(botao->text()) : botao->toolTip();
   botao->setShortcut(tecla);
   botao->setToolTip(DicaComAtalho(dica, tecla));
}

void TabNoBotaoMarcado(const QList<QAbstractButton*>& botoes) {
   QAbstractButton* entrada = nullptr;
   for (QAbstractButton* botao : botoes) {
      if (botao && botao->isChecked()) {
         entrada = botao;
         break;
      }
   }
   if (!entrada && !botoes.isEmpty())
      entrada = botoes.first();
   for (QAbstractButton* botao : botoes) {
      if (!botao)
         continue;
      const Qt::FocusPolicy politica = botao->focusPolicy();
      botao->setFocusPolicy(botao == entrada ? Qt::FocusPolicy(politica | Qt::TabFocus)
                                             : Qt::FocusPolicy(politica & ~Qt::TabFocus));
   }
}
