/*
 * Places top-level windows so that each outer frame stays inside the screen's available area.
 * AreaDisponivel gives that area, and a test override takes precedence over the screen.
 * TamanhoExterno gives the frame size, estimating it before the window is mapped. DentroDaArea
 * clamps a wanted corner into the area; Centrada and AoLado only compute a wanted corner and pass
 * it through that clamp, and Move applies the result.
 */
#include "TPosicaoJanela.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// A function-local static, so one override is shared by every call; DefineAreaTeste sets it and
// passing nullopt brings back the real screen query.
std::optional<QRect>& AreaTeste() {
   static std::optional<QRect> area;
   return area;
}

// When the window is larger than the area the upper bound falls below the lower, and the lower
// bound (the area's left or top) wins, so the title bar stays on screen.
int Limita(int valor, int minimo, int maximo) {
   return maximo < minimo ? minimo : std::clamp(valor, minimo, maximo);
}

}  // namespace

QRect TPosicaoJanela::AreaDisponivel(const QWidget* janela) {
   if (AreaTeste())
      return *AreaTeste();
   QScreen* tela = janela ? janela->screen() : nullptr;
   if (!tela)
      tela = QGuiApplication::primaryScreen();
   // With no screen at all, a fixed 1024x768 area still gives the callers something to clamp
   // against.
   return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TPosicaoJanela::DefineAreaTeste(std::optional<QRect> area) {
   AreaTeste() = area;
}

QSize TPosicaoJanela::TamanhoExterno(const QWidget* janela) {
   if (!janela)
      return {};
   if (janela->isVisible())
      return janela->frameGeometry().size();
   // Not mapped yet: the window manager's frame is unknown, so reserve what
   // the style draws for a title bar and borders.
   const QStyle* estilo = janela->style() ? janela->style() : QApplication::style();
   const int titulo = estilo ? estilo->pixelMetric(QStyle::PM_TitleBarHeight) : 24;
   const int borda = estilo ? estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) : 4;
   // Example: a 400x300 window with border 4 and title 24 gives 408x332.
   return janela->size() + QSize(2 * borda, titulo + 2 * borda);
}

QPoint TPosicaoJanela::DentroDaArea(const QRect& area, const QSize& externo,
                                    const QPoint& desejado) {
   // The largest corner is the area's start plus its width less the outer width: an area 1920 wide
   // from 0 and a frame 408 wide allow x up to 1512.
   const int x = Limita(desejado.x(), area.left(), area.left() + area.width() - externo.width());
   const int y = Limita(desejado.y(), area.top(), area.top() + area.height() - externo.height());
   return {x, y};
}

QPoint TPosicaoJanela::Centrada(const QRect& area, const QSize& externo, int deslocEsquerda,
                                int deslocTopo) {
   const QPoint desejado(area.left() + (area.width() - externo.width()) / 2 + deslocEsquerda,
                         area.top() + (area.height() - externo.height()) / 2 + deslocTopo);
   return DentroDaArea(area, externo, desejado);
}

QPoint TPosicaoJanela::AoLado(const QRect& area, const QRect& outraExterna, const QSize& externo) {
   const int direita = outraExterna.left() + outraExterna.width();
   const int esquerda = outraExterna.left() - externo.width();
   // Right of the other window first; if that overflows the area's right edge, its left when that
   // starts inside the area, else right again and the clamp pulls it back over the other window.
   int x = direita;
   if (direita + externo.width() > area.left() + area.width())
      x = esquerda >= area.left() ? esquerda : direita;
   return DentroDaArea(area, externo, QPoint(x, outraExterna.top()));
}

void TPosicaoJanela::Move(QWidget* janela, const QPoint& pontoExterno) {
   if (janela)
      janela->move(pontoExterno);  // move() places the frame's corner
}
