#pragma once
// Where windows go on the screen. Every window the exercises open is placed
// so that its outer frame lies wholly inside the screen's available area
// (the desktop without panels), whatever the offsets a window asks for.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

class TPosicaoJanela {
public:
   // The available area of the screen the window is on (or the primary
   // screen); a test may fix it with DefineAreaTeste.
   static QRect AreaDisponivel(const QWidget* janela);
   static void DefineAreaTeste(std::optional<QRect> area);

   // The outer size of a window: its frame when it is already mapped, else
   // its size plus the title bar and borders the style gives.
   static QSize TamanhoExterno(const QWidget* janela);

   // The top-left corner nearest to desejado that keeps a frame of the given
   // outer size inside the area (its top-left corner when it is larger).
   static QPoint DentroDaArea(const QRect& area, const QSize& externo, const QPoint& desejado);

   // Centred on the area plus the offsets, then kept inside it.
   static QPoint Centrada(const QRect& area, const QSize& externo, int deslocEsquerda,
                          int deslocTopo);

   // A companion window beside another: to its right when it fits, else to
   // its left, else overlapping it, always inside the area; its top at the
   // other's top, as far as the area allows.
   static QPoint AoLado(const QRect& area, const QRect& outraExterna, const QSize& externo);

   // Moves the window so that its outer frame's corner lands on pontoExterno.
   static void Move(QWidget* janela, const QPoint& pontoExterno);
};
