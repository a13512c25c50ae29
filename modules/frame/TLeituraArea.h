// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the case area of an exercise window reads, as its layouts give it: the
// controls in reading order (panels in their order, each grid row by row and
// left to right), and what a value's labels on screen say of it: the label
// at the start of its row (the quantity), the column headers above it (the
// part, such as "Módulo (A)") and the unit either of them gives in
// parentheses. Headers that only say which column the student fills in and
// which the program fills in ("Valores Fornecidos", "Calculada") tell no
// part: the frame knows that role better, since it knows the given row.
//
// The names a screen reader reads are built from these: see
// TFormExercicio::NomeiaControles.

#include <QString>
#include <map>
#include <vector>

class QGridLayout;
class QLabel;
class QLayout;
class QWidget;

class TLeituraArea {
public:
   struct TRotulos {
      QString quantidade;
      QString parte;
      QString unidade;
      QLabel* rotuloAoLado = nullptr;  // the label right before the control, if only it
      QLabel* rotuloParte = nullptr;   // the column header that gave the part
      QString painel;                  // the title of the group box around it
   };

   explicit TLeituraArea(QWidget* area);

   // The controls (every widget that is no label and no container), in
   // reading order; widgets outside the layouts come last.
   const std::vector<QWidget*>& Ordem() const { return ordem_; }
   // What the labels around a control say of it. indiceUnidade picks one of
   // several units a label gives ("(kV, °)": 0 the first, 1 the second);
   // -1 picks by the control's place among its row's values.
   TRotulos Rotulos(QWidget* controle) const;
   // The control's place among the values its row label or its spanning
   // header covers (0 the first), and how many they are.
   int IndiceNaLinha(QWidget* controle, int* total = nullptr) const;

   // "IA (kA)" into "IA" and "kA"; a "(*)" note and a final ':' dropped.
   static void SeparaUnidade(const QString& texto, QString& base, QString& unidade);
   // A header that only tells the column's role (given or computed).
   static bool CabecalhoDePapel(const QString& texto);
   // "Módulo" as it reads inside a name: "módulo"; an abbreviation ("P",
   // "VAB") keeps its capitals.
   static QString Minuscula(const QString& texto);

private:
   struct TPosicao {
      QGridLayout* grade = nullptr;
      int linha = -1;
      int coluna = -1;
      int colunas = 1;
      QLayout* caixa = nullptr;  // the box layout it sits in, inside a cell or not
   };
   struct TCabecalho {
      QString texto;
      QLabel* rotulo;
   };

   void Percorre(QLayout* layout, const TPosicao& celula);
   void Visita(QWidget* w, const TPosicao& posicao);
   QString RotuloDaLinha(const TPosicao& p, QLabel** rotulo) const;
   std::vector<TCabecalho> Cabecalhos(const TPosicao& p, int indiceCaixa) const;
   static QString Peca(const QString& texto, int indice, int pecas);

   QWidget* area_;
   std::vector<QWidget*> ordem_;
   std::map<const QWidget*, TPosicao> posicoes_;
};
