#pragma once
// Makes the edits of a module 3 window wide enough, at their own font, for
// the widest text that their format gives for the values a case holds, so
// that no value they show is cut.

#include <QFontMetrics>
#include <QLineEdit>
#include <QString>
#include <initializer_list>
#include <string>

inline void AjustaLarguraEdits(std::initializer_list<QLineEdit*> edits,
                               const std::string& textoMaisLargo) {
   for (QLineEdit* e : edits) {
      if (!e)
         continue;
      const QFontMetrics fm(e->font());
      // Frame, the edit's inner margins and the cursor on both sides of a
      // centred text.
      const int largura = fm.horizontalAdvance(QString::fromStdString(textoMaisLargo)) + 24;
      if (e->minimumWidth() < largura)
         e->setMinimumWidth(largura);
   }
}
