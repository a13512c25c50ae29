#pragma once
// Screen snapshots for the window tests of the voltage-current and power
// windows: every edit's text, whether it is read-only and its font colour,
// and every drop-down's index, by objectName.

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <map>
#include <string>

#include "RegistroCaso.h"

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
