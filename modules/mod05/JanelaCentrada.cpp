/*
 * Centres a dialog on the outermost ancestor in its parent chain, or on the available screen area
 * when it has no parent. The target rectangle comes from TPosicaoJanela, and with an owner it is
 * clamped by DentroDaArea.
 */
#include "JanelaCentrada.h"

#include <QWidget>

#include "TPosicaoJanela.h"

void CentraNaJanelaPrincipal(QWidget* janela) {
   if (!janela)
      return;
   QWidget* principal = janela->parentWidget();
   // Climbs to the outermost ancestor, so a dialog opened from another dialog still centres on the
   // main window.
   while (principal && principal->parentWidget())
      principal = principal->parentWidget();
   const QRect area = TPosicaoJanela::AreaDisponivel(principal ? principal : janela);
   const QSize externo = TPosicaoJanela::TamanhoExterno(janela);
   if (!principal) {
      TPosicaoJanela::Move(janela, TPosicaoJanela::Centrada(area, externo, 0, 0));
      return;
   }
   const QRect dono = principal->frameGeometry();
   const QPoint desejado = dono.center() - QPoint(externo.width() / 2, externo.height() / 2);
   // A small or displaced main window must not put the title bar out of reach.
   TPosicaoJanela::Move(janela, TPosicaoJanela::DentroDaArea(area, externo, desejado));
}
