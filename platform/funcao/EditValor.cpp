// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Edits that show a value: wide enough for the widest text of their format,
// showing a longer text from its start, with the whole text shown on hover.

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "Funcao.h"

namespace {

// Reads "%[flags][width][.precision]conversion"; false when no conversion is found.
struct TFormato {
   int largura = 0;
   int precisao = -1;
   char conversao = 0;
};

bool LeFormato(const std::string& formato, TFormato& f) {
   const size_t pos = formato.find('%');
   if (pos == std::string::npos)
      return false;
   size_t i = pos + 1;
   while (i < formato.size() && std::string_view("-+ #0").find(formato[i]) != std::string::npos)
      ++i;
   // Two digits at most: a format is a program constant, but a wild one must not
   // make an edit thousands of pixels wide.
   for (int n = 0;
        i < formato.size() && std::isdigit(static_cast<unsigned char>(formato[i])) && n < 2;
        ++i, ++n)
      f.largura = f.largura * 10 + (formato[i] - '0');
   if (i < formato.size() && formato[i] == '.') {
      f.precisao = 0;
      ++i;
      for (int n = 0;
           i < formato.size() && std::isdigit(static_cast<unsigned char>(formato[i])) && n < 2;
           ++i, ++n)
         f.precisao = f.precisao * 10 + (formato[i] - '0');
   }
   while (i < formato.size() && std::string_view("hlLqjzt").find(formato[i]) != std::string::npos)
      ++i;
   if (i >= formato.size())
      return false;
   f.conversao = formato[i];
   return true;
}

// What the edit needs around its text, as QLineEdit sizes itself: the inner
// margin on each side, the cursor, the text margins and the style's frame.
constexpr int kMargemInterna = 2;

// Follows one edit: the start of the text after a change the program makes
// (a change the student types leaves the cursor where it is), and the whole
// text on hover. The hover shows the text without being the edit's tool tip:
// Qt reports a tool tip as the accessible description, and the screen reader
// would read the value twice.
class TSeguidorEditValor : public QObject {
public:
   explicit TSeguidorEditValor(QLineEdit* edit) : QObject(edit), edit_(edit) {
      edit->installEventFilter(this);
      // A typed change is announced as edited before it is announced as changed.
      connect(edit, &QLineEdit::textEdited, this, [this] { digitado_ = true; });
      connect(edit, &QLineEdit::textChanged, this, [this] {
         if (!digitado_)
            edit_->setCursorPosition(0);
         digitado_ = false;
      });
      // The same text set again changes nothing, yet puts the cursor at its
      // end: an edit the student is not in keeps showing its start.
      connect(edit, &QLineEdit::cursorPositionChanged, this, [this](int, int nova) {
         if (nova != 0 && !edit_->hasFocus())
            edit_->setCursorPosition(0);
      });
   }

protected:
   bool eventFilter(QObject* objeto, QEvent* evento) override {
      // QWidget's destructor still sends the edit a focus-out, when it is a
      // QLineEdit no more: the cast then finds none.
      if (objeto == edit_ && evento->type() == QEvent::FocusOut) {
         if (auto* edit = qobject_cast<QLineEdit*>(objeto))
            edit->setCursorPosition(0);
      }
      // A tool tip the edit was given stays Qt's to show.
      if (objeto == edit_ && evento->type() == QEvent::ToolTip && edit_->toolTip().isEmpty()) {
         if (edit_->text().isEmpty())
            QToolTip::hideText();
         else
            QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), edit_->text(), edit_);
         return true;
      }
      return QObject::eventFilter(objeto, evento);
   }

private:
   QLineEdit* edit_;
   bool digitado_ = false;
};

}  // namespace

std::string TextoMaisLargo(const std::string& formato) {
   TFormato f;
   if (!LeFormato(formato, f))
      return formato;
   std::string texto;
   switch (std::tolower(static_cast<unsigned char>(f.conversao))) {
      case 'f': {
         const int decimais = f.precisao < 0 ? 6 : f.precisao;
         const int fixos = 1 + (decimais > 0 ? 1 + decimais : 0);  // sign, point, decimals
         const int inteiros = std::max(1, f.largura - fixos);
         texto = "-" + std::string(static_cast<size_t>(inteiros), '8');
         if (decimais > 0)
            texto += "." + std::string(static_cast<size_t>(decimais), '8');
         break;
      }
      case 'e': {
         const int decimais = f.precisao < 0 ? 6 : f.precisao;
         texto = "-8";
         if (decimais > 0)
            texto += "." + std::string(static_cast<size_t>(decimais), '8');
         texto += "e+888";
         break;
      }
      case 'g': {
         const int digitos = std::max(1, f.precisao < 0 ? 6 : f.precisao);
         texto = "-8";
         if (digitos > 1)
            texto += "." + std::string(static_cast<size_t>(digitos - 1), '8');
         texto += "e+888";
         break;
      }
      case 'd':
      case 'i':
      case 'u':
         texto = "-" + std::string(10, '8');
         break;
      default:
         texto = std::string(static_cast<size_t>(std::max(1, f.largura)), 'M');
   }
   if (static_cast<int>(texto.size()) < f.largura)
      texto.insert(0, static_cast<size_t>(f.largura) - texto.size(), '8');
   return texto;
}

QStyleOptionFrame OpcaoMolduraEdit(const QLineEdit* edit) {
   QStyleOptionFrame opcao;
   opcao.initFrom(edit);
   opcao.rect = edit->rect();
   opcao.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, edit)
                         : 0;
   opcao.midLineWidth = 0;
   opcao.state |= QStyle::State_Sunken;
   return opcao;
}

void AjustaEditTexto(QLineEdit* edit, const std::string& textoMaisLargo) {
   if (!edit)
      return;
   const QString texto = QString::fromStdString(textoMaisLargo);
   const QFontMetrics fm(edit->font());
   const QMargins tm = edit->textMargins();
   // One pixel for the cursor and one for a glyph that overhangs its advance.
   const int largura =
       fm.horizontalAdvance(texto) + 2 + 2 * kMargemInterna + tm.left() + tm.right();
   const int altura = fm.height() + 2 + tm.top() + tm.bottom();
   const QStyleOptionFrame opcao = OpcaoMolduraEdit(edit);
   const QSize total =
       edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(largura, altura), edit);
   edit->setMinimumWidth(std::max(edit->minimumWidth(), total.width()));
   if (edit->width() < edit->minimumWidth())
      edit->resize(edit->minimumWidth(), edit->height());

   const bool seguido = edit->property("textoMaisLargo").isValid();
   edit->setProperty("textoMaisLargo", texto);
   if (seguido)
      return;
   edit->setCursorPosition(0);
   new TSeguidorEditValor(edit);
}

void AjustaEditValor(QLineEdit* edit, const std::string& formato) {
   if (!edit)
      return;
   AjustaEditTexto(edit, TextoMaisLargo(formato));
   edit->setProperty("formatoValor", QString::fromStdString(formato));
}

void IgualaColunas(const std::vector<QGridLayout*>& grades) {
   std::map<int, int> larguraEdit;
   std::map<int, int> larguraColuna;
   auto percorre = [&grades](auto&& visita) {
      for (QGridLayout* grade : grades) {
         if (!grade)
            continue;
         for (int i = 0; i < grade->count(); ++i) {
            QWidget* w = grade->itemAt(i)->widget();
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
            if (w && colunas == 1)
               visita(grade, w, coluna);
         }
      }
   };
   percorre([&](QGridLayout*, QWidget* w, int coluna) {
      const bool edit = qobject_cast<QLineEdit*>(w) != nullptr;
      const int largura = edit ? w->minimumWidth() : w->sizeHint().width();
      if (edit)
         larguraEdit[coluna] = std::max(larguraEdit[coluna], largura);
      larguraColuna[coluna] = std::max(larguraColuna[coluna], largura);
   });
   percorre([&](QGridLayout* grade, QWidget* w, int coluna) {
      if (qobject_cast<QLineEdit*>(w))
         w->setMinimumWidth(larguraEdit[coluna]);
      grade->setColumnMinimumWidth(coluna, larguraColuna[coluna]);
   });
}
