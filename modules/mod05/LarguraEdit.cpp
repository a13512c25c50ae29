#include "LarguraEdit.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

void AjustaLarguraEdit(QLineEdit* edit, const QString& texto) {
   if (!edit)
      return;
   QStyleOptionFrame opcao;
   opcao.initFrom(edit);
   const QMargins margens = edit->textMargins();
   // The line edit draws its text 2 px in from each side of its contents.
   const int largura =
       edit->fontMetrics().horizontalAdvance(texto) + margens.left() + margens.right() + 2 * 2 + 2;
   const QSize tamanho =
       edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(largura, 0), edit);
   // Fixed: the edit's own size hint (some 17 characters) would widen the window for nothing.
   edit->setFixedWidth(tamanho.width());
}

void CentraNaTela(QWidget* janela) {
   if (!janela)
      return;
   const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
   if (!tela)
      return;
   const QRect area = tela->availableGeometry();
   const QRect quadro = janela->frameGeometry();
   const int top = area.top() + (area.height() - quadro.height()) / 2;
   const int left = area.left() + (area.width() - quadro.width()) / 2;
   // A window larger than the free area keeps its title bar in reach.
   janela->move(std::max(area.left(), left), std::max(area.top(), top));
}
