// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check that a window's texts read on their backgrounds: for every visible
// widget that shows a text, the colours the style draws it with (its palette
// roles, an item's own colours), and where a style sheet may draw other
// colours than the palette holds, the pixels drawn. Every text must keep at
// least 4.5:1 (Contraste) against its background.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <string>

#include "Cores.h"

// The application's palette: sets it and answers the one it replaces, for a
// guard (TTroca) that puts that back.
inline QPalette TrocaPaleta(QPalette paleta) {
   // The current application palette is read before the new one is set, so the caller gets back
   // exactly what was in force and can put it back.
   const QPalette anterior = QApplication::palette();
   QApplication::setPalette(paleta);
   return anterior;
}

// A dark palette as a dark desktop gives it: light texts on dark bases.
inline QPalette PaletaEscura() {
   // A default palette is the starting point, and every role is then set. setColor without a group
   // sets the role in all groups, so these colours hold for Active, Inactive and Disabled alike.
   QPalette p;
   const QColor janela(45, 45, 45), base(30, 30, 30), botao(53, 53, 53), texto(238, 238, 238);
   p.setColor(QPalette::Window, janela);
   p.setColor(QPalette::WindowText, texto);
   p.setColor(QPalette::Base, base);
   p.setColor(QPalette::AlternateBase, janela);
   p.setColor(QPalette::ToolTipBase, botao);
   p.setColor(QPalette::ToolTipText, texto);
   p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
   p.setColor(QPalette::Text, texto);
   p.setColor(QPalette::Button, botao);
   p.setColor(QPalette::ButtonText, texto);
   p.setColor(QPalette::BrightText, QColor(255, 80, 80));
   p.setColor(QPalette::Light, QColor(80, 80, 80));
   p.setColor(QPalette::Midlight, QColor(66, 66, 66));
   p.setColor(QPalette::Mid, QColor(40, 40, 40));
   p.setColor(QPalette::Dark, QColor(25, 25, 25));
   p.setColor(QPalette::Shadow, QColor(10, 10, 10));
   p.setColor(QPalette::Highlight, QColor(21, 83, 158));
   p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
   p.setColor(QPalette::Link, QColor(120, 170, 255));
   // This loop must come after the all-group settings above, or they would overwrite it. Only the
   // Disabled group of the three text roles is dimmed to grey, which is the group that Grupo picks
   // for disabled widgets.
   for (const QPalette::ColorRole papel :
        {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      p.setColor(QPalette::Disabled, papel, QColor(150, 150, 150));
   return p;
}

namespace verifica_contraste {

// The text is cut to 40 characters, so a long label or cell keeps the failure message to one
// readable line.
inline std::string Descreve(const QWidget* w, const QString& texto) {
   return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" +
          texto.left(40).toStdString() + "\"";
}

inline std::string Cor(const QColor& c) {
   return c.name().toStdString();
}

// EXPECT_GE does not stop the test, so every text of a window below the minimum is reported in one
// run, each with both colours as #rrggbb.
inline void Confere(const std::string& janela, const std::string& onde, const QColor& texto,
                    const QColor& fundo) {
   const double contraste = Contraste(texto, fundo);
   EXPECT_GE(contraste, kContrasteMinimo)
       << janela << ": " << onde << ", " << Cor(texto) << " on " << Cor(fundo);
}

// Only two groups are ever read: Active for enabled widgets and Disabled otherwise. The Inactive
// group is never checked.
inline QPalette::ColorGroup Grupo(const QWidget* w) {
   return w->isEnabled() ? QPalette::Active : QPalette::Disabled;
}

// The background a widget that fills none of its own is drawn on.
inline QColor FundoHerdado(const QWidget* w) {
   for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
      if (p->autoFillBackground() || p->isWindow())
         return p->palette().color(Grupo(w), p->backgroundRole());
   }
   return w->palette().color(Grupo(w), QPalette::Window);
}

// The answer is true if the application has a style sheet, or if w or any of its ancestors has
// one, since a sheet on any of them can change how w is drawn.
inline bool TemFolhaDeEstilo(const QWidget* w) {
   if (!qApp->styleSheet().isEmpty())
      return true;
   for (; w; w = w->parentWidget())
      if (!w->styleSheet().isEmpty())
         return true;
   return false;
}

// The drawn contrast of a text inside r of the picture: the most frequent
// colour is its background, the colour farthest from it is the text's.
inline double ContrasteDesenhado(const QImage& imagem, const QRect& r, QColor& texto,
                                 QColor& fundo) {
   // Pixels are counted only where r overlaps the image. An area that is empty there leaves fundo
   // untouched and gives 1.0.
   QHash<QRgb, int> contagem;
   const QRect area = r.intersected(imagem.rect());
   for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
         ++contagem[imagem.pixel(x, y)];
   // Only a strictly higher count replaces the background, so among equal counts the first met in
   // QHash order wins, and that order is unspecified.
   int maximo = 0;
   for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
      if (it.value() > maximo) {
         maximo = it.value();
         fundo = QColor(it.key());
      }
   }
   // Starting at 1.0 means a colour becomes the text only if its contrast is above that. An area
   // of a single colour gives 1.0, with texto equal to fundo.
   double melhor = 1.0;
   texto = fundo;
   for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
      const double c = Contraste(QColor(it.key()), fundo);
      if (c > melhor) {
         melhor = c;
         texto = QColor(it.key());
      }
   }
   return melhor;
}

// Each item with text is checked against the colours the model or palette gives it. Where a style
// sheet applies, the item is also checked against the viewport's drawn pixels.
inline void ConfereItens(const std::string& janela, QAbstractItemView* vista) {
   const QAbstractItemModel* modelo = vista->model();
   if (!modelo)
      return;
   const QPalette paleta = vista->palette();
   const QPalette::ColorGroup grupo = Grupo(vista);
   const bool folha = TemFolhaDeEstilo(vista);
   // The viewport is grabbed only when a style sheet may override the palette. The pixel ratio
   // maps visualRect's logical coordinates onto the image: at a ratio of 2, a cell at x=10 starts
   // at pixel 20.
   const QImage imagem = folha ? vista->viewport()->grab().toImage() : QImage();
   const qreal escala = folha ? imagem.devicePixelRatio() : 1.0;
   // Only rows and columns under the root index are visited, so the children of tree items are not
   // checked.
   for (int linha = 0; linha < modelo->rowCount(); ++linha) {
      for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
         const QModelIndex i = modelo->index(linha, coluna);
         const QString texto = i.data(Qt::DisplayRole).toString();
         // Cells with blank text, and cells the view gives no area (hidden columns, for instance),
         // have nothing to read and are skipped.
         if (texto.trimmed().isEmpty() || vista->visualRect(i).isEmpty())
            continue;
         const std::string onde = Descreve(vista, texto);
         // A view may have no selection model, and then no item counts as selected.
         const bool selecionado = vista->selectionModel() && vista->selectionModel()->isSelected(i);
         const QVariant frente = i.data(Qt::ForegroundRole);
         const QVariant fundo = i.data(Qt::BackgroundRole);
         // An item's own brush counts only when it has a fill style. Otherwise the palette colour
         // is used, chosen by whether the item is selected.
         const QColor corTexto =
             frente.canConvert<QBrush>() && frente.value<QBrush>().style() != Qt::NoBrush
                 ? frente.value<QBrush>().color()
                 : paleta.color(grupo, selecionado ? QPalette::HighlightedText : QPalette::Text);
         const QColor corFundo =
             fundo.canConvert<QBrush>() && fundo.value<QBrush>().style() != Qt::NoBrush
                 ? fundo.value<QBrush>().color()
                 : paleta.color(grupo, selecionado ? QPalette::Highlight : QPalette::Base);
         // A selected item without colours of its own is drawn in the
         // desktop's selection colours, which the program does not choose.
         if (selecionado && !frente.isValid() && !fundo.isValid())
            continue;
         Confere(janela, onde, corTexto, corFundo);
         if (folha) {
            const QRect r = vista->visualRect(i);
            // Both corners are scaled separately, so the rectangle covers the same cell in the
            // device pixels of the grabbed image.
            const QRect pixels(QPoint(qRound(r.left() * escala), qRound(r.top() * escala)),
                               QPoint(qRound(r.right() * escala), qRound(r.bottom() * escala)));
            QColor t, f;
            EXPECT_GE(ContrasteDesenhado(imagem, pixels, t, f), kContrasteMinimo)
                << janela << ": " << onde << " drawn " << Cor(t) << " on " << Cor(f);
         }
      }
   }
   // Header sections take the model's header colours where they convert to a brush, and fall back
   // to the palette's button colours, which is how a header section is drawn.
   const auto confereCabecalho = [&](Qt::Orientation o, int n) {
      for (int s = 0; s < n; ++s) {
         const QString texto = modelo->headerData(s, o, Qt::DisplayRole).toString();
         if (texto.trimmed().isEmpty())
            continue;
         const QVariant frente = modelo->headerData(s, o, Qt::ForegroundRole);
         const QVariant fundo = modelo->headerData(s, o, Qt::BackgroundRole);
         Confere(janela, Descreve(vista, texto) + " (header)",
                 frente.canConvert<QBrush>() ? frente.value<QBrush>().color()
                                             : paleta.color(grupo, QPalette::ButtonText),
                 fundo.canConvert<QBrush>() ? fundo.value<QBrush>().color()
                                            : paleta.color(grupo, QPalette::Button));
      }
   };
   // Only visible header views that are children of this view are checked; hidden ones draw
   // nothing to read.
   for (const QHeaderView* h : vista->findChildren<QHeaderView*>()) {
      if (h->isVisible())
         confereCabecalho(h->orientation(), h->count());
   }
}

}  // namespace verifica_contraste

// Every visible text of the window, the window itself included, against the
// background it is drawn on.
inline void VerificaContraste(QWidget* janela, const std::string& nome) {
   using namespace verifica_contraste;
   // ASSERT_NE returns from this function on failure, so a null window is never walked.
   ASSERT_NE(janela, nullptr) << nome;
   QList<QWidget*> widgets = janela->findChildren<QWidget*>();
   // The window is put first, so its own text, if it shows any, is checked like any child's.
   widgets.prepend(janela);
   for (QWidget* w : widgets) {
      if (!w->isVisible())
         continue;
      const QPalette& p = w->palette();
      const QPalette::ColorGroup g = Grupo(w);
      if (qobject_cast<QHeaderView*>(w))
         continue;  // with its view
      // Views are handled before the enabled test, so a disabled table is still checked, in its
      // Disabled colours.
      if (auto* vista = qobject_cast<QAbstractItemView*>(w)) {
         ConfereItens(nome, vista);
         continue;
      }
      if (!w->isEnabled())
         continue;  // an inactive control is not read
      // The order of branches matters. Check boxes and radio buttons are subclasses of
      // QAbstractButton but are drawn on their parent's background, so they must be matched before
      // the generic button branch.
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
         if (!edit->text().isEmpty())
            Confere(nome, Descreve(w, edit->text()), p.color(g, QPalette::Text),
                    p.color(g, QPalette::Base));
      } else if (auto* rotulo = qobject_cast<QLabel*>(w)) {
         // A label reads its own background only when it fills it; otherwise the text lies on
         // whatever ancestor FundoHerdado finds.
         if (!rotulo->text().isEmpty())
            Confere(
                nome, Descreve(w, rotulo->text()), p.color(g, w->foregroundRole()),
                rotulo->autoFillBackground() ? p.color(g, w->backgroundRole()) : FundoHerdado(w));
      } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
         const QString texto = static_cast<QAbstractButton*>(w)->text();
         if (!texto.isEmpty())
            Confere(nome, Descreve(w, texto), p.color(g, QPalette::WindowText), FundoHerdado(w));
      } else if (auto* botao = qobject_cast<QAbstractButton*>(w)) {
         if (botao->text().isEmpty())
            continue;
         Confere(nome, Descreve(w, botao->text()), p.color(g, QPalette::ButtonText),
                 p.color(g, QPalette::Button));
         // An auto-raised tool button is checked twice: against the button colour it shows when
         // hovered, and against the bar behind it.
         auto* ferramenta = qobject_cast<QToolButton*>(w);
         if (ferramenta && ferramenta->autoRaise())  // flat on its bar until hovered
            Confere(nome, Descreve(w, botao->text()), p.color(g, QPalette::ButtonText),
                    FundoHerdado(w));
      } else if (auto* grupo = qobject_cast<QGroupBox*>(w)) {
         if (!grupo->title().isEmpty())
            Confere(nome, Descreve(w, grupo->title()), p.color(g, QPalette::WindowText),
                    FundoHerdado(w));
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
         // An editable combo box is skipped here, since its text sits in its own line edit, a
         // child that this loop meets and checks as an edit.
         if (!combo->isEditable() && !combo->currentText().isEmpty())
            Confere(nome, Descreve(w, combo->currentText()), p.color(g, QPalette::ButtonText),
                    p.color(g, QPalette::Button));
      } else if (auto* barra = qobject_cast<QStatusBar*>(w)) {
         if (!barra->currentMessage().isEmpty())
            Confere(nome, Descreve(w, barra->currentMessage()), p.color(g, QPalette::WindowText),
                    FundoHerdado(w));
      } else if (auto* menu = qobject_cast<QMenuBar*>(w)) {
         // Each titled action of a menu bar is checked as button text on the window colour behind
         // the bar.
         for (const QAction* a : menu->actions())
            if (!a->text().isEmpty())
               Confere(nome, Descreve(w, a->text()), p.color(g, QPalette::ButtonText),
                       p.color(g, QPalette::Window));
      }
   }
}
