#pragma once
// What the tests of module 3's windows share: the fixture on module 3's
// study folder, writing a case's record as a file and reading it through
// "   Ler de Arquivo", and the check that every edit shows its text whole.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <string>

#include "ExercicioTestApoio.h"
#include "RegistroCaso.h"

template <class TJanela>
class TJanelaMod03 : public TJanelaTeste<TJanela> {
protected:
   explicit TJanelaMod03(unsigned semente) : TJanelaTeste<TJanela>(semente, "/Estudos/ValoresPU") {}

   // The record into a file of the base directory, then read by the window.
   void LeRegistro(const TRegistroCaso& registro, const std::string& nome = "caso.dat") {
      const std::string path = this->amb.Arquivo(nome);
      ASSERT_TRUE(registro.Grava(path));
      this->Le(path);
   }
   void Digita(const std::string& nome, const std::string& texto) {
      this->Edit(nome)->setText(QString::fromStdString(texto));
   }
   // Saves through "   Salvar em Arquivo" and answers the file's bytes.
   std::string Salva(const std::string& nome = "salvo.dat") {
      this->amb.respostaDialogo = this->amb.Arquivo(nome);
      this->form.ActionSalvaCasoExecute();
      return HexArquivo(this->amb.Arquivo(nome));
   }
};

// The width an edit has for its text: inside the frame, without the text
// margins, the inner margin of 2 on each side and a pixel for the cursor.
inline int LarguraVisivel(const QLineEdit* edit) {
   QStyleOptionFrame opcao;
   opcao.initFrom(edit);
   opcao.rect = edit->rect();
   opcao.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, edit)
                         : 0;
   opcao.midLineWidth = 0;
   opcao.state |= QStyle::State_Sunken;
   const QRect conteudo = edit->style()
                              ->subElementRect(QStyle::SE_LineEditContents, &opcao, edit)
                              .marginsRemoved(edit->textMargins());
   return conteudo.width() - 2 * 2 - 1;
}

// Every edit of a shown window holds its text whole.
inline void VerificaTextosInteiros(QWidget& janela, const std::string& contexto) {
   for (const QLineEdit* e : janela.findChildren<QLineEdit*>()) {
      const int largura = QFontMetrics(e->font()).horizontalAdvance(e->text());
      EXPECT_LE(largura, LarguraVisivel(e))
          << contexto << " " << e->objectName().toStdString() << ": \"" << e->text().toStdString()
          << "\" is cut (edit " << e->width() << " px)";
   }
}

// Draws many cases in a shown window, shows the results of each and checks
// that every text is whole and the window fits a 1280 x 800 screen.
template <class TJanela>
void VerificaCasosSorteados(TJanela& form, int casos) {
   form.show();
   EXPECT_LE(form.frameGeometry().width(), 1280);
   EXPECT_LE(form.frameGeometry().height(), 800 - 40);
   for (int n = 0; n < casos; ++n) {
      form.GeraCasoInicial();
      ExibeResultados(form);
      VerificaTextosInteiros(form, "case " + std::to_string(n));
      if (testing::Test::HasFailure())
         break;
   }
   form.hide();
}
