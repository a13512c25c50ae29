// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLeituraArea.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace {

// Drops mnemonic ampersands but keeps escaped ones, using \x01 as a placeholder: "&Tensão &&
// corrente" becomes "Tensão & corrente".
QString TextoDe(const QLabel* rotulo) {
   QString t = rotulo->text();
   // A mnemonic's '&' is no letter of the text ("&&" is one '&').
   t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
   t.remove(QLatin1Char('&'));
   t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
   return t;
}

// The class must be exactly QWidget or QFrame (a subclass such as QLabel does not match), or any
// QGroupBox, and it must have a layout; other widgets with layouts count as controls and are not
// entered.
bool Container(const QWidget* w) {
   return w->layout() &&
          (qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QWidget::staticMetaObject ||
           w->metaObject() == &QFrame::staticMetaObject);
}

// The last label of a layout (a row label built of a label, a value and a
// label, the last naming the value that follows).
QLabel* UltimoRotulo(QLayout* layout) {
   // Items are scanned in layout order and nested layouts are searched too, so a later non-blank
   // label overwrites an earlier one; widgets inside child containers are not entered, and null
   // means no label.
   QLabel* ultimo = nullptr;
   for (int i = 0; i < layout->count(); ++i) {
      QLayoutItem* item = layout->itemAt(i);
      if (auto* r = qobject_cast<QLabel*>(item->widget()); r && !r->text().trimmed().isEmpty())
         ultimo = r;
      else if (item->layout())
         if (QLabel* r2 = UltimoRotulo(item->layout()))
            ultimo = r2;
   }
   return ultimo;
}

// A null widget is no value, so callers may pass the widget of a spacer item, which is null.
bool EhValor(const QWidget* w) {
   return w && !qobject_cast<const QLabel*>(w) && !Container(w);
}

}  // namespace

// The layout walk fills posicoes_ for every widget it reaches and ordem_ for the values; the loose
// widgets are appended after them.
TLeituraArea::TLeituraArea(QWidget* area) : area_(area) {
   if (area->layout())
      Percorre(area->layout(), {});
   // A form laid out by positions: what no layout holds, top to bottom and
   // left to right.
   std::vector<QWidget*> soltos;
   // findChildren searches all descendants, so widgets already placed by a layout are skipped, and
   // so are those that take no tab focus.
   for (QWidget* w : area->findChildren<QWidget*>()) {
      if (posicoes_.count(w) || !EhValor(w) || !(w->focusPolicy() & Qt::TabFocus))
         continue;
      // The inner widgets of a combo box or spin box belong to that control and are not read on
      // their own.
      QWidget* pai = w->parentWidget();
      if (qobject_cast<QComboBox*>(pai) || qobject_cast<QAbstractSpinBox*>(pai))
         continue;
      if (std::find(ordem_.begin(), ordem_.end(), w) == ordem_.end())
         soltos.push_back(w);
   }
   // Positions are mapped into the area's coordinates so that widgets with different parents
   // compare; stable_sort keeps findChildren order for equal corners.
   std::stable_sort(soltos.begin(), soltos.end(), [area](QWidget* a, QWidget* b) {
      const QPoint pa = a->mapTo(area, QPoint(0, 0));
      const QPoint pb = b->mapTo(area, QPoint(0, 0));
      return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
   });
   ordem_.insert(ordem_.end(), soltos.begin(), soltos.end());
}

// A grid's item indices follow insertion order, not position, so the cells are sorted by row and
// column first; each gets its own position with no box, and row spans are not kept. Any other
// layout keeps the cell position it was given and becomes the box, so a box inside a grid cell
// still knows its row and column, and an inner box replaces an outer one.
void TLeituraArea::Percorre(QLayout* layout, const TPosicao& celula) {
   if (auto* grade = qobject_cast<QGridLayout*>(layout)) {
      struct TItem {
         int linha, coluna, colunas;
         QLayoutItem* item;
      };
      std::vector<TItem> itens;
      for (int i = 0; i < grade->count(); ++i) {
         int linha = 0, coluna = 0, linhas = 0, colunas = 0;
         grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
         itens.push_back({linha, coluna, colunas, grade->itemAt(i)});
      }
      std::stable_sort(itens.begin(), itens.end(), [](const TItem& a, const TItem& b) {
         return std::tie(a.linha, a.coluna) < std::tie(b.linha, b.coluna);
      });
      for (const TItem& i : itens) {
         const TPosicao p{grade, i.linha, i.coluna, i.colunas, nullptr};
         if (QWidget* w = i.item->widget())
            Visita(w, p);
         else if (QLayout* sub = i.item->layout())
            Percorre(sub, p);
      }
      return;
   }
   TPosicao p = celula;
   p.caixa = layout;
   for (int i = 0; i < layout->count(); ++i) {
      QLayoutItem* item = layout->itemAt(i);
      if (QWidget* w = item->widget())
         Visita(w, p);
      else if (QLayout* sub = item->layout())
         Percorre(sub, p);
   }
}

// A container gets a fresh position: its inner grid or boxes start anew and do not inherit the
// outer cell, and the container itself is not recorded. Labels get a position (RotuloDaLinha needs
// nothing else) but stay out of ordem_.
void TLeituraArea::Visita(QWidget* w, const TPosicao& posicao) {
   if (Container(w)) {
      Percorre(w->layout(), {});
      return;
   }
   posicoes_[w] = posicao;
   if (EhValor(w))
      ordem_.push_back(w);
}

// ---- labels ---------------------------------------------------------------------------

void TLeituraArea::SeparaUnidade(const QString& texto, QString& base, QString& unidade) {
   // Example: "Tensão (kV) (*)" loses the note, then the last '(' at index 7 gives "kV" and the
   // base "Tensão"; a '(' at index 0 takes no unit, leaving the whole text as base.
   QString t = texto.simplified();
   if (t.endsWith(QStringLiteral("(*)")))
      t = t.chopped(3).trimmed();
   unidade.clear();
   if (t.endsWith(QLatin1Char(')'))) {
      const qsizetype abre = t.lastIndexOf(QLatin1Char('('));
      if (abre > 0) {
         unidade = t.mid(abre + 1, t.size() - abre - 2).trimmed();
         t = t.left(abre).trimmed();
      }
   }
   while (t.endsWith(QLatin1Char(':')))
      t.chop(1);
   base = t.trimmed();
}

// Unanchored and case-insensitive, so "Valores Fornecidos", "Calculada" and "calculado" all match.
bool TLeituraArea::CabecalhoDePapel(const QString& texto) {
   static const QRegularExpression papel(QStringLiteral("fornecid|calculad"),
                                         QRegularExpression::CaseInsensitiveOption);
   return papel.match(texto).hasMatch();
}

// Only the first word is tested, and it needs two or more letters, an upper then a lower, and no
// capital after; only the text's first character is lowered: "Módulo (A)" gives "módulo (A)",
// while "VAB", "P" and "Prim/Sec" stay.
QString TLeituraArea::Minuscula(const QString& texto) {
   const QString palavra = texto.section(QLatin1Char(' '), 0, 0);
   if (palavra.size() < 2 || !palavra[0].isUpper() || !palavra[1].isLower())
      return texto;
   for (qsizetype i = 2; i < palavra.size(); ++i) {
      if (palavra[i].isUpper())
         return texto;  // "Prim/Sec"
   }
   return texto[0].toLower() + texto.mid(1);
}

// Example: "P (MW)   Q (MVAr)" with indice 1 of 2 gives "Q (MVAr)"; a count that differs from
// pecas, or an index out of range such as -1, gives the whole text.
QString TLeituraArea::Peca(const QString& texto, int indice, int pecas) {
   // One label over several columns names each of them, set apart by runs
   // of blanks ("P (MW)         Q (MVAr)").
   static const QRegularExpression separador(QStringLiteral("\\s{2,}"));
   const QStringList partes = texto.trimmed().split(separador, Qt::SkipEmptyParts);
   if (partes.size() > 1 && partes.size() == pecas && indice >= 0 && indice < pecas)
      return partes[indice].simplified();
   return texto.simplified();
}

// Moves left along the row: values and blank labels are passed over, and the first non-blank
// label, or layout holding one, wins. The out parameter is null when nothing is found or the
// position is outside a grid.
QString TLeituraArea::RotuloDaLinha(const TPosicao& p, QLabel** rotulo) const {
   *rotulo = nullptr;
   if (!p.grade)
      return {};
   for (int coluna = p.coluna - 1; coluna >= 0; --coluna) {
      QLayoutItem* item = p.grade->itemAtPosition(p.linha, coluna);
      if (!item)
         continue;
      if (auto* r = qobject_cast<QLabel*>(item->widget())) {
         if (!r->text().trimmed().isEmpty()) {
            *rotulo = r;
            return TextoDe(r).simplified();
         }
      } else if (item->layout()) {
         if (QLabel* r = UltimoRotulo(item->layout())) {
            *rotulo = r;
            return TextoDe(r).simplified();
         }
      }
   }
   return {};
}

// Collected upward, so the nearest header comes first and the topmost last. A header spanning
// several columns gives the piece at the control's offset from its first column: over columns 1
// and 2, the control in column 2 takes piece 1. A single-cell header gives the piece at the
// control's index in its box.
std::vector<TLeituraArea::TCabecalho> TLeituraArea::Cabecalhos(const TPosicao& p,
                                                               int indiceCaixa) const {
   std::vector<TCabecalho> cabecalhos;
   if (!p.grade)
      return cabecalhos;
   int totalCaixa = 0;
   if (p.caixa) {
      for (int i = 0; i < p.caixa->count(); ++i)
         totalCaixa += EhValor(p.caixa->itemAt(i)->widget()) ? 1 : 0;
   }
   // The row label's column: a title over it and the values heads the
   // panel, not the column.
   int colunaRotulo = -1;
   QLabel* rotuloLinha = nullptr;
   RotuloDaLinha(p, &rotuloLinha);
   if (rotuloLinha) {
      int l = 0, c = 0, ls = 0, cs = 0;
      p.grade->getItemPosition(p.grade->indexOf(rotuloLinha), &l, &c, &ls, &cs);
      colunaRotulo = c;
   }
   bool achou = false;
   for (int linha = p.linha - 1; linha >= 0; --linha) {
      QLayoutItem* item = p.grade->itemAtPosition(linha, p.coluna);
      if (!item)
         continue;
      auto* r = qobject_cast<QLabel*>(item->widget());
      // Values above, up to the headers, are the rows of the same columns;
      // a value above the headers ends them: what lies higher heads other
      // rows.
      if (!r) {
         if (achou)
            break;
         continue;
      }
      achou = true;
      int l = 0, c = 0, ls = 0, cs = 0;
      p.grade->getItemPosition(p.grade->indexOf(r), &l, &c, &ls, &cs);
      if (colunaRotulo >= 0 && c <= colunaRotulo)
         continue;
      const QString texto = TextoDe(r);
      const QString peca =
          cs > 1 ? Peca(texto, p.coluna - c, cs) : Peca(texto, indiceCaixa, totalCaixa);
      if (!peca.isEmpty())
         cabecalhos.push_back({peca, r});
   }
   return cabecalhos;
}

// An unknown control, or one not found among its neighbours, yields 0 with total 1. A box takes
// precedence: its values in layout order are the neighbours, even inside a grid cell.
int TLeituraArea::IndiceNaLinha(QWidget* controle, int* total) const {
   if (total)
      *total = 1;
   const auto it = posicoes_.find(controle);
   if (it == posicoes_.end())
      return 0;
   const TPosicao& p = it->second;
   std::vector<QWidget*> vizinhos;
   if (p.caixa) {
      for (int i = 0; i < p.caixa->count(); ++i) {
         QWidget* w = p.caixa->itemAt(i)->widget();
         if (EhValor(w))
            vizinhos.push_back(w);
      }
   } else if (p.grade) {
      // The values under the same spanning header, or else beside the same
      // row label.
      int inicio = 0, fim = p.grade->columnCount();
      bool achou = false;
      bool cabecalho = false;
      // Labels are climbed until the first spanning one, and a value above the labels ends the
      // climb; without a spanning header, every column of the row is a candidate.
      for (int linha = p.linha - 1; linha >= 0 && !achou; --linha) {
         QLayoutItem* item = p.grade->itemAtPosition(linha, p.coluna);
         auto* r = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
         if (item && !r && cabecalho)
            break;
         if (!r)
            continue;
         cabecalho = true;
         int l = 0, c = 0, ls = 0, cs = 0;
         p.grade->getItemPosition(p.grade->indexOf(r), &l, &c, &ls, &cs);
         if (cs > 1) {
            inicio = c;
            fim = c + cs;
            achou = true;
         }
      }
      QLabel* rotulo = nullptr;
      RotuloDaLinha(p, &rotulo);
      for (int coluna = inicio; coluna < fim; ++coluna) {
         QLayoutItem* item = p.grade->itemAtPosition(p.linha, coluna);
         QWidget* w = item ? item->widget() : nullptr;
         // A widget spanning several columns is returned for each of them, so the check keeps it
         // from counting twice.
         if (!EhValor(w) || std::find(vizinhos.begin(), vizinhos.end(), w) != vizinhos.end())
            continue;
         const auto pw = posicoes_.find(w);
         QLabel* r = nullptr;
         if (pw != posicoes_.end())
            RotuloDaLinha(pw->second, &r);
         // Without a spanning header the row's values count only when they share the same row
         // label, compared by pointer: "Tensão | a | b" gives a 0 and b 1, total 2.
         if (achou || r == rotulo)
            vizinhos.push_back(w);
      }
   }
   const auto pos = std::find(vizinhos.begin(), vizinhos.end(), controle);
   if (pos == vizinhos.end())
      return 0;
   if (total)
      *total = static_cast<int>(vizinhos.size());
   return static_cast<int>(pos - vizinhos.begin());
}

TLeituraArea::TRotulos TLeituraArea::Rotulos(QWidget* controle) const {
   TRotulos r;
   // The nearest ancestor group box with a non-blank title names the panel; the walk stops at
   // area_, so the area itself and what lies above it name none.
   for (QWidget* w = controle->parentWidget(); w && w != area_; w = w->parentWidget()) {
      if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().trimmed().isEmpty()) {
         r.painel = g->title().simplified();
         break;
      }
   }
   const auto it = posicoes_.find(controle);
   if (it == posicoes_.end())
      return r;
   const TPosicao& p = it->second;

   // The quantity: the label before the control in its box, else the label
   // at the start of its grid row.
   QString quantidade;
   if (p.caixa) {
      QLabel* anterior = nullptr;
      bool adjacente = false;
      // A label is beside the control only while no other widget follows it; spacer items have no
      // widget and do not break adjacency.
      for (int i = 0; i < p.caixa->count(); ++i) {
         QWidget* w = p.caixa->itemAt(i)->widget();
         if (w == controle)
            break;
         if (auto* rotulo = qobject_cast<QLabel*>(w)) {
            anterior = rotulo;
            adjacente = true;
         } else if (w) {
            adjacente = false;
         }
      }
      if (anterior) {
         quantidade = TextoDe(anterior).simplified();
         if (adjacente)
            r.rotuloAoLado = anterior;
      }
   }
   if (quantidade.isEmpty()) {
      QLabel* rotulo = nullptr;
      quantidade = RotuloDaLinha(p, &rotulo);
      if (rotulo && p.grade && !p.caixa) {
         int l = 0, c = 0, ls = 0, cs = 0;
         p.grade->getItemPosition(p.grade->indexOf(rotulo), &l, &c, &ls, &cs);
         // In a grid the label is beside only when its cell ends right where the control's column
         // starts, on the same row.
         if (l == p.linha && c + cs == p.coluna)
            r.rotuloAoLado = rotulo;
      }
   }

   int indiceCaixa = 0;
   // Only inside a box does the index pick a piece of a single-cell header over that cell.
   if (p.caixa)
      indiceCaixa = IndiceNaLinha(controle);
   std::vector<TCabecalho> cabecalhos;
   for (const TCabecalho& c : Cabecalhos(p, indiceCaixa)) {
      if (!CabecalhoDePapel(c.texto))
         cabecalhos.push_back(c);
   }
   if (quantidade.isEmpty() && !cabecalhos.empty()) {
      // With no row label the topmost header, the last one collected, names the quantity, and the
      // nearer ones remain parts.
      quantidade = cabecalhos.back().texto;
      cabecalhos.pop_back();
   }
   QString unidadeQuantidade;
   // The quantity's own unit is kept aside and used only when no header gives one.
   SeparaUnidade(quantidade, r.quantidade, unidadeQuantidade);

   if (!cabecalhos.empty()) {
      QString base, unidade;
      SeparaUnidade(cabecalhos[0].texto, base, unidade);
      r.parte = Minuscula(base);
      r.rotuloParte = cabecalhos[0].rotulo;
      // "Prim." under "Tensão nominal (kV)": the upper header gives the
      // quantity's kind and its unit.
      if (unidade.isEmpty() && cabecalhos.size() > 1) {
         QString base2, unidade2;
         SeparaUnidade(cabecalhos[1].texto, base2, unidade2);
         if (!unidade2.isEmpty()) {
            // Example: "Prim." under "Tensão nominal (kV)" gives the part "tensão nominal prim."
            // and the unit "kV".
            r.parte = Minuscula(base2) + QLatin1Char(' ') + Minuscula(base);
            unidade = unidade2;
         }
      }
      r.unidade = unidade;
   }
   if (r.unidade.isEmpty())
      r.unidade = unidadeQuantidade;
   // "(kV, °)" for a magnitude and an angle: each value its own unit.
   const QStringList unidades = r.unidade.split(QLatin1Char(','), Qt::SkipEmptyParts);
   // "kV, °" splits into two units; the control's index among its row's values picks one, here the
   // second value takes "°". When the counts differ, the whole list stays.
   if (unidades.size() > 1) {
      int total = 1;
      const int indice = IndiceNaLinha(controle, &total);
      if (total == unidades.size())
         r.unidade = unidades[indice].trimmed();
   }
   return r;
}
