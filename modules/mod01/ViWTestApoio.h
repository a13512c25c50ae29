#pragma once
// What the window tests of the voltage-current and power windows share: the
// fixture that opens a window on a fixed first case and reaches its edits by
// objectName, screen snapshots (every edit's text, whether it is read-only and
// its font colour, and every drop-down's index, by objectName), the bytes of a
// record as hexadecimal and the font colours.

#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>
#include <QWidget>
#include <map>
#include <string>

#include "Funcao.h"
#include "Mod01TestApoio.h"
#include "RegistroCaso.h"

// The edit of a window by objectName; a missing one fails the test.
inline QLineEdit* EditDaJanela(const QWidget& janela, const std::string& nome) {
   QLineEdit* e = janela.findChild<QLineEdit*>(QString::fromStdString(nome));
   EXPECT_NE(e, nullptr) << nome;
   return e;
}

// "   Exibir Resultados" of a window.
inline void ExibeResultados(const QWidget& janela) {
   janela.findChild<QToolButton*>("ToolButton2")->click();
}

// A window of the study folder on the first case a seed draws.
template <class TJanela>
class TJanelaViWTeste : public testing::Test {
protected:
   explicit TJanelaViWTeste(unsigned semente)
       : form(nullptr, amb.apl, "/Estudos/TrifasicosEquil", nullptr) {
      RandSeed(semente);
      form.GeraCasoInicial();
   }

   QLineEdit* Edit(const std::string& nome) { return EditDaJanela(form, nome); }
   std::string Texto(const std::string& nome) { return Edit(nome)->text().toStdString(); }
   QRgb Cor(const std::string& nome) { return Edit(nome)->palette().color(QPalette::Text).rgb(); }
   // Reads a file through "   Ler de Arquivo" with the dialog answering path.
   void Le(const std::string& path) {
      amb.respostaDialogo = path;
      form.ActionLeCasoExecute();
   }
   void Exibe() { ExibeResultados(form); }

   TAmbienteMod01 amb;
   TJanela form;
};

struct TEstadoEdit {
   std::string texto;
   bool somenteLeitura = false;
   QRgb cor = 0;
   bool operator==(const TEstadoEdit&) const = default;
};

inline std::map<std::string, TEstadoEdit> Tela(const QWidget& janela) {
   std::map<std::string, TEstadoEdit> tela;
   for (const QLineEdit* e : janela.findChildren<QLineEdit*>()) {
      tela[e->objectName().toStdString()] = {e->text().toStdString(), e->isReadOnly(),
                                             e->palette().color(QPalette::Text).rgb()};
   }
   for (const QComboBox* c : janela.findChildren<QComboBox*>()) {
      tela[c->objectName().toStdString()] = {std::to_string(c->currentIndex()), !c->isEnabled(),
                                             c->palette().color(QPalette::Text).rgb()};
   }
   return tela;
}

inline std::string HexBytes(const std::string& bytes) {
   static const char* digitos = "0123456789abcdef";
   std::string hex;
   for (unsigned char c : bytes) {
      hex += digitos[c >> 4];
      hex += digitos[c & 15];
   }
   return hex;
}

inline const QRgb kPreto = QColor(Qt::black).rgb();
inline const QRgb kVerde = QColor(0, 128, 0).rgb();
inline const QRgb kVermelho = QColor(255, 0, 0).rgb();
