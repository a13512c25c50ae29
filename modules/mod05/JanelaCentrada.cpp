#include "JanelaCentrada.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void CentraNaJanelaPrincipal(QWidget* janela) {
   if (!janela)
      return;
   QWidget* principal = janela->parentWidget();
   while (principal && principal->parentWidget())
      principal = principal->parentWidget();
   const QScreen* tela = principal ? principal->screen() : janela->screen();
   if (!tela)
      tela = QGuiApplication::primaryScreen();
   if (!tela)
      return;
   const QRect area = tela->availableGeometry();
   const QRect centro = principal ? principal->frameGeometry() : area;
   const QSize tamanho = janela->frameGeometry().size();
   QPoint canto = centro.center() - QPoint(tamanho.width() / 2, tamanho.height() / 2);
   // A small or displaced main window must not put the title bar out of reach.
   canto.setX(std::max(area.left(), std::min(canto.x(), area.right() + 1 - tamanho.width())));
   canto.setY(std::max(area.top(), std::min(canto.y(), area.bottom() + 1 - tamanho.height())));
   janela->move(canto);
}
