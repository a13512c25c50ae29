// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window-geometry pair of the info set: a window's place, size and
// colour saved to and restored from a small file named after its class.

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "Cores.h"
#include "Rtl.h"
#include "TInfoset.h"

namespace {

// A widget inside another one (not a window of its own) has a parent control.
QWidget* ControlePai(QWidget* janela) {
   return janela->isWindow() ? nullptr : janela->parentWidget();
}

std::string NomeArquivoJanela(QWidget* janela) {
   std::string nome = janela->metaObject()->className();
   if (QWidget* pai = ControlePai(janela))
      nome += "_" + pai->objectName().toStdString();
   return nome;
}

// Colours are kept as integers 0x00BBGGRR: red in the low byte, blue in the third.
int CorParaInt(const QColor& c) {
   return c.red() | (c.green() << 8) | (c.blue() << 16);
}
QColor IntParaCor(int v) {
   return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

}  // namespace

bool TInfoset::SaveToFile(const std::string& pasta, TForm* janela) {
   if (pasta.empty() || !janela)
      return false;
   Clear();
   const std::string nome = NomeArquivoJanela(janela);
   LoadFromFile(pasta, nome);
   if (PM_GetCount() == 0 || !SelectLine(0))
      InsertNewLine();
   // Qt widgets have no alignment of their own: always "none".
   AddInfo("Align", 0);
   AddInfo("Left", janela->x());
   AddInfo("Top", janela->y());
   AddInfo("Height", janela->height());
   AddInfo("Width", janela->width());
   AddInfo("Color", CorParaInt(janela->palette().color(QPalette::Window)));
   return SaveToFile(pasta, nome);
}

bool TInfoset::LoadFromFile(const std::string& pasta, TForm* janela) {
   if (!janela || !DirectoryExists(pasta))
      return false;
   const std::string nome = NomeArquivoJanela(janela);
   int limiteLargura = 0, limiteAltura = 0;
   if (QWidget* pai = ControlePai(janela)) {
      limiteLargura = pai->width();
      limiteAltura = pai->height();
   } else if (const QScreen* tela = QGuiApplication::primaryScreen()) {
      limiteLargura = tela->size().width();
      limiteAltura = tela->size().height();
   }
   if (!LoadFromFile(pasta, nome))
      return false;

   int align = 0;
   int cor = CorParaInt(janela->palette().color(QPalette::Window));
   int left = janela->x(), top = janela->y(), height = janela->height(), width = janela->width();
   GetInfo("Align", align);
   GetInfo("Color", cor);
   GetInfo("Left", left);
   GetInfo("Top", top);
   GetInfo("Height", height);
   GetInfo("Width", width);
   if (top < 0 || top >= limiteAltura)
      top = 0;
   if (left < 0 || left >= limiteLargura)
      left = 0;

   // The colour read is a background: the window's texts take a colour that
   // reads on it (their own where it does), as a file written under another
   // palette may hold a light colour for a dark desktop or the reverse.
   QPalette paleta = janela->palette();
   const QColor fundo = IntParaCor(cor);
   paleta.setColor(QPalette::Window, fundo);
   for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
      paleta.setColor(grupo, QPalette::WindowText,
                      CorLegivel(paleta.color(grupo, QPalette::WindowText), fundo));
   janela->setPalette(paleta);
   janela->move(left, top);
   janela->resize(width, height);
   Clear();
   return true;
}
