#include "LarguraEdit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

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
