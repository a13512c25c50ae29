#pragma once
// What the tests of module 3's windows share: the fixture on module 3's
// study folder, writing a case's record as a file and reading it through
// "   Ler de Arquivo", and the check that every edit shows its text whole
// (measured as VerificaEditsValor.h measures it).

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <string>

#include "ExercicioTestApoio.h"
#include "RegistroCaso.h"
#include "VerificaEditsValor.h"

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
