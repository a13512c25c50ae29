// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader and a keyboard user meet in a window, as the tests
// check it: the names and descriptions the accessibility bridge reads, the
// controls that take the focus, and the widgets one Tab cycle visits. The
// names are read through QAccessible, as the bridge reads them, so a buddy
// label counts as much as a name set by hand.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdlib>
#include <string>

inline QString TextoAcessivel(QWidget* w, QAccessible::Text qual) {
   QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
   return i ? i->text(qual).trimmed() : QString();
}

inline QString NomeAcessivel(QWidget* w) {
   return TextoAcessivel(w, QAccessible::Name);
}

inline QString DescricaoAcessivel(QWidget* w) {
   return TextoAcessivel(w, QAccessible::Description);
}

// The names of the labels the bridge reports a control labelled by (its
// buddy). A screen reader reads such a label instead of the control's name.
inline QString RotuloAcessivel(QWidget* w) {
   QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
   QStringList nomes;
   if (i) {
      for (const auto& relacao : i->relations(QAccessible::Label))
         nomes << relacao.first->text(QAccessible::Name).trimmed();
   }
   return nomes.join(QStringLiteral(", "));
}

// A control of the window itself that the student reaches with Tab: visible,
// enabled, taking the focus by Tab, and no inner part of another control (the
// edit inside a drop-down list or a spin box speaks through its owner).
inline bool AlcancavelPorTab(QWidget* janela, QWidget* w) {
   if (w->window() != janela || !w->isVisibleTo(janela) || !w->isEnabled())
      return false;
   if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy())
      return false;
   QWidget* pai = w->parentWidget();
   return !qobject_cast<QComboBox*>(pai) && !qobject_cast<QAbstractSpinBox*>(pai);
}

// The widgets one Tab cycle visits from the window's first focus stop, in
// order, as QWidget::focusNextPrevChild walks the focus chain.
inline QList<QWidget*> CicloTab(QWidget* janela) {
   QList<QWidget*> ciclo;
   QWidget* w = janela;
   // The chain holds every widget of the window once; the bound only guards
   // against a chain broken by a faulty reparenting.
   const qsizetype limite = janela->findChildren<QWidget*>().size() + 1;
   for (qsizetype i = 0; i <= limite; ++i) {
      w = w->nextInFocusChain();
      if (w == janela)
         break;
      if (AlcancavelPorTab(janela, w) && !ciclo.contains(w))
         ciclo.append(w);
   }
   return ciclo;
}

// Every control the student reaches with Tab has a name; no two edits of the
// window share one. The window must be shown (laid out) first.
inline void VerificaNomesAcessiveis(QWidget* janela, const std::string& nomeJanela) {
   ASSERT_NE(janela, nullptr) << nomeJanela;
   QMap<QString, QString> donoDoNome;
   for (QWidget* w : janela->findChildren<QWidget*>()) {
      if (!AlcancavelPorTab(janela, w))
         continue;
      const std::string quem = nomeJanela + "/" + w->objectName().toStdString() + " (" +
                               w->metaObject()->className() + ")";
      const QString nome = NomeAcessivel(w);
      EXPECT_FALSE(nome.isEmpty()) << quem << " has no accessible name";
      if (nome.isEmpty() || !qobject_cast<QLineEdit*>(w))
         continue;
      const auto outro = donoDoNome.constFind(nome);
      EXPECT_TRUE(outro == donoDoNome.constEnd())
          << quem << " shares the name \"" << nome.toStdString() << "\" with "
          << outro.value().toStdString();
      donoDoNome.insert(nome, w->objectName());
   }
}

// One Tab cycle reaches every visible edit of the window, read-only or not.
inline void VerificaCicloTab(QWidget* janela, const std::string& nomeJanela) {
   ASSERT_NE(janela, nullptr) << nomeJanela;
   const QList<QWidget*> ciclo = CicloTab(janela);
   for (QLineEdit* edit : janela->findChildren<QLineEdit*>()) {
      if (edit->window() != janela || !edit->isVisibleTo(janela) || !edit->isEnabled())
         continue;
      if (qobject_cast<QComboBox*>(edit->parentWidget()) ||
          qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
         continue;
      EXPECT_TRUE(ciclo.contains(edit))
          << nomeJanela << "/" << edit->objectName().toStdString() << " is not reached by Tab";
   }
}

// The Tab cycle reads as the screen does: within a panel, each control after
// the one before it on the same row (to its right) or on a lower row. A
// panel's controls are those of one parent widget.
inline void VerificaOrdemLeitura(QWidget* janela, const std::string& nomeJanela) {
   ASSERT_NE(janela, nullptr) << nomeJanela;
   const QList<QWidget*> ciclo = CicloTab(janela);
   for (qsizetype i = 1; i < ciclo.size(); ++i) {
      QWidget* a = ciclo[i - 1];
      QWidget* b = ciclo[i];
      if (a->parentWidget() != b->parentWidget())
         continue;
      const QRect ra(a->mapTo(janela, QPoint(0, 0)), a->size());
      const QRect rb(b->mapTo(janela, QPoint(0, 0)), b->size());
      const bool mesmaLinha = std::abs(ra.center().y() - rb.center().y()) <= ra.height() / 2;
      const bool aDireita = mesmaLinha && rb.left() > ra.left();
      const bool abaixo = rb.center().y() > ra.center().y() + ra.height() / 2;
      EXPECT_TRUE(aDireita || abaixo)
          << nomeJanela << ": Tab goes from " << a->objectName().toStdString() << " to "
          << b->objectName().toStdString() << " against the reading order";
   }
}

// A label the bridge reports a control labelled by says the control's whole
// name: Orca reads the label instead of the name ("VAN" for "VAN, módulo (V),
// resposta"), so a label that says less hides the rest. The group box around
// a control, which the bridge reports too, Orca leaves out (an ancestor).
inline void VerificaRotulosInteiros(QWidget* janela, const std::string& nomeJanela) {
   ASSERT_NE(janela, nullptr) << nomeJanela;
   for (QWidget* w : janela->findChildren<QWidget*>()) {
      if (!AlcancavelPorTab(janela, w))
         continue;
      QStringList rotulos;
      for (const auto& relacao :
           QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label)) {
         auto* dono = qobject_cast<QWidget*>(relacao.first->object());
         if (!dono || !dono->isAncestorOf(w))
            rotulos << relacao.first->text(QAccessible::Name).trimmed();
      }
      const QString rotulo = rotulos.join(QStringLiteral(", "));
      if (!rotulo.isEmpty()) {
         EXPECT_EQ(rotulo.toStdString(), NomeAcessivel(w).toStdString())
             << nomeJanela << "/" << w->objectName().toStdString()
             << ": its label hides part of its name";
      }
   }
}

// Every drop-down list the student reaches is read with its own name and its
// current item: a name that is not the item, the item as its value and as
// its text (where Orca looks for a list's value).
inline void VerificaListasComValor(QWidget* janela, const std::string& nomeJanela) {
   ASSERT_NE(janela, nullptr) << nomeJanela;
   for (QComboBox* lista : janela->findChildren<QComboBox*>()) {
      if (!AlcancavelPorTab(janela, lista) || lista->isEditable())
         continue;
      const std::string quem = nomeJanela + "/" + lista->objectName().toStdString();
      const QString item = lista->currentText().trimmed();
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(lista);
      ASSERT_NE(i, nullptr) << quem;
      EXPECT_EQ(i->role(), QAccessible::ComboBox) << quem;
      const QString nome = NomeAcessivel(lista);
      EXPECT_FALSE(nome.isEmpty()) << quem;
      if (!item.isEmpty()) {
         EXPECT_NE(nome, item) << quem << " is named by its current item only";
      }
      EXPECT_EQ(TextoAcessivel(lista, QAccessible::Value), item) << quem;
      QAccessibleTextInterface* texto = i->textInterface();
      ASSERT_NE(texto, nullptr) << quem << " has no text for its value";
      EXPECT_EQ(texto->text(0, texto->characterCount()).trimmed(), item) << quem;
   }
}

// No control the student reaches has a description that repeats its value
// (an edit's text, a list's item): the screen reader would read it twice.
inline void VerificaDescricoesSemValor(QWidget* janela, const std::string& nomeJanela) {
   ASSERT_NE(janela, nullptr) << nomeJanela;
   for (QWidget* w : janela->findChildren<QWidget*>()) {
      if (!AlcancavelPorTab(janela, w))
         continue;
      QString valor;
      if (auto* e = qobject_cast<QLineEdit*>(w))
         valor = e->text().trimmed();
      else if (auto* c = qobject_cast<QComboBox*>(w))
         valor = c->currentText().trimmed();
      const QString descricao = DescricaoAcessivel(w);
      if (!valor.isEmpty()) {
         EXPECT_NE(descricao, valor) << nomeJanela << "/" << w->objectName().toStdString()
                                     << ": its description repeats its value";
      }
   }
}

// The three above: what a screen reader reads of each value is said once,
// whole.
inline void VerificaLeituraDosValores(QWidget* janela, const std::string& nomeJanela) {
   VerificaRotulosInteiros(janela, nomeJanela);
   VerificaListasComValor(janela, nomeJanela);
   VerificaDescricoesSemValor(janela, nomeJanela);
}
