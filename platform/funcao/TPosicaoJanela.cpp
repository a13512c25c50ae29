// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPosicaoJanela.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

std::optional<QRect>& AreaTeste() {
   static std::optional<QRect> area;
   return area;
}

int Limita(int valor, int minimo, int maximo) {
   return maximo < minimo ? minimo : std::clamp(valor, minimo, maximo);
}

// The companion's outer size at a share of its full inner size; rounded down,
// so that what was found to fit still fits.
QSize Externo(const QSize& cheio, const QSize& moldura, double fator) {
   return QSize(static_cast<int>(std::floor(cheio.width() * fator)),
                static_cast<int>(std::floor(cheio.height() * fator))) +
          moldura;
}

// The largest share, up to the full size, whose outer frame fits w x h.
double FatorQueCabe(const QSize& cheio, const QSize& moldura, int w, int h) {
   if (cheio.width() <= 0 || cheio.height() <= 0)
      return 1.0;
   return std::min({1.0, static_cast<double>(w - moldura.width()) / cheio.width(),
                    static_cast<double>(h - moldura.height()) / cheio.height()});
}

// Along one axis: the window [inicio, inicio + tamanho) and a companion of
// tamanhoComp beside it, after it when it fits, else before it, else the
// window moved the shorter way toward an edge. Answers both starts.
std::pair<int, int> LadoNoEixo(int inicio, int tamanho, int areaInicio, int areaTamanho,
                               int tamanhoComp) {
   const int fim = areaInicio + areaTamanho;
   if (inicio + tamanho + tamanhoComp <= fim)
      return {inicio, inicio + tamanho};
   if (inicio - tamanhoComp >= areaInicio)
      return {inicio, inicio - tamanhoComp};
   const int antes = fim - tamanhoComp - tamanho;  // the window toward the start
   const int depois = areaInicio + tamanhoComp;    // the window toward the end
   if (inicio - antes <= depois - inicio)
      return {antes, antes + tamanho};
   return {depois, areaInicio};
}

int AreaComum(const QRect& a, const QRect& b) {
   const QRect c = a.intersected(b);
   return c.isEmpty() ? 0 : c.width() * c.height();
}

}  // namespace

QRect TPosicaoJanela::AreaDisponivel(const QWidget* janela) {
   if (AreaTeste())
      return *AreaTeste();
   QScreen* tela = janela ? janela->screen() : nullptr;
   if (!tela)
      tela = QGuiApplication::primaryScreen();
   return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

std::optional<QRect> TPosicaoJanela::DefineAreaTeste(std::optional<QRect> area) {
   return std::exchange(AreaTeste(), area);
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
   return janela->size() + QSize(2 * borda, titulo + 2 * borda);
}

QPoint TPosicaoJanela::DentroDaArea(const QRect& area, const QSize& externo,
                                    const QPoint& desejado) {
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

void TPosicaoJanela::CentraNaPrincipal(QWidget* janela) {
   if (!janela)
      return;
   QWidget* principal = janela->parentWidget();
   while (principal && principal->parentWidget())
      principal = principal->parentWidget();
   const QRect area = AreaDisponivel(principal ? principal : janela);
   const QSize externo = TamanhoExterno(janela);
   if (!principal) {
      Move(janela, Centrada(area, externo, 0, 0));
      return;
   }
   const QPoint desejado =
       principal->frameGeometry().center() - QPoint(externo.width() / 2, externo.height() / 2);
   Move(janela, DentroDaArea(area, externo, desejado));
}

QSize TPosicaoJanela::TamanhoQueCabe(const QWidget* janela, const QSize& desejado) {
   if (!janela)
      return desejado;
   const QSize moldura = TamanhoExterno(janela) - janela->size();
   return desejado.boundedTo(AreaDisponivel(janela).size() - moldura);
}

int TPosicaoJanela::AlturaMoldura(const QWidget* janela) {
   if (!janela)
      return MolduraMinima;
   return std::max(MolduraMinima, TamanhoExterno(janela).height() - janela->height());
}

int TPosicaoJanela::AlturaLivre(const QWidget* janela) {
   return AreaDisponivel(janela).height() - AlturaMoldura(janela);
}

bool TPosicaoJanela::CabeNaAltura(const QWidget* janela, int altura) {
   return altura <= AlturaLivre(janela);
}

TLugarAoLado TPosicaoJanela::LadoALado(const QRect& area, const QRect& principal,
                                       const QSize& cheio, const QSize& moldura,
                                       const std::vector<QRect>& protegidos, double fatorMinimo) {
   QRect m(DentroDaArea(area, principal.size(), principal.topLeft()), principal.size());
   TLugarAoLado lugar;
   lugar.principal = m.topLeft();

   const double horizontal = FatorQueCabe(cheio, moldura, area.width() - m.width(), area.height());
   if (horizontal >= fatorMinimo) {
      const QSize s = Externo(cheio, moldura, horizontal);
      const auto [x, xComp] = LadoNoEixo(m.left(), m.width(), area.left(), area.width(), s.width());
      lugar.principal.setX(x);
      lugar.companheira = QRect(DentroDaArea(area, s, QPoint(xComp, m.top())), s);
      lugar.fator = horizontal;
      return lugar;
   }
   const double vertical = FatorQueCabe(cheio, moldura, area.width(), area.height() - m.height());
   if (vertical >= fatorMinimo) {
      const QSize s = Externo(cheio, moldura, vertical);
      const auto [y, yComp] =
          LadoNoEixo(m.top(), m.height(), area.top(), area.height(), s.height());
      lugar.principal.setY(y);
      lugar.companheira = QRect(DentroDaArea(area, s, QPoint(m.left(), yComp)), s);
      lugar.fator = vertical;
      return lugar;
   }

   // Over the window: the window against the area's top, the companion at
   // the smallest legible size where it hides the least of the window and
   // nothing protected; the corners of the area, of the window and of every
   // protected rectangle are the places worth trying.
   m.moveTop(area.top());
   lugar.principal = m.topLeft();
   const double fator = std::max(
       0.0, std::min(fatorMinimo, FatorQueCabe(cheio, moldura, area.width(), area.height())));
   const QSize s = Externo(cheio, moldura, fator);
   std::vector<int> xs = {
       area.left(),          area.left() + area.width() - s.width(), m.left(),
       m.left() + m.width(), m.left() + m.width() - s.width(),       m.left() - s.width()};
   std::vector<int> ys = {
       area.top(),           area.top() + area.height() - s.height(), m.top(),
       m.top() + m.height(), m.top() + m.height() - s.height(),       m.top() - s.height()};
   std::vector<QRect> absolutos;
   for (const QRect& r : protegidos) {
      const QRect a = r.translated(m.topLeft());
      absolutos.push_back(a);
      xs.insert(xs.end(), {a.left() - s.width(), a.left() + a.width()});
      ys.insert(ys.end(), {a.top() - s.height(), a.top() + a.height()});
   }
   const QPoint preferido(m.left() + m.width(), m.top());
   constexpr int maior = std::numeric_limits<int>::max();
   std::tuple<int, int, int> melhor{maior, maior, maior};
   for (int x : xs) {
      for (int y : ys) {
         const QRect c(DentroDaArea(area, s, QPoint(x, y)), s);
         int sobreProtegidos = 0;
         for (const QRect& a : absolutos)
            sobreProtegidos += AreaComum(c, a);
         const std::tuple<int, int, int> custo{sobreProtegidos, AreaComum(c, m),
                                               (c.topLeft() - preferido).manhattanLength()};
         if (custo < melhor) {
            melhor = custo;
            lugar.companheira = c;
         }
      }
   }
   lugar.fator = fator;
   return lugar;
}

void TPosicaoJanela::PoeAoLado(QWidget* principal, QWidget* companheira,
                               const std::vector<const QWidget*>& protegidos) {
   if (!principal || !companheira)
      return;
   const QRect area = AreaDisponivel(principal);
   const QSize externo = TamanhoExterno(principal);
   const QRect externa(principal->frameGeometry().topLeft(), externo);
   // Where the window's client area starts inside its frame; before it is
   // mapped, the frame is the style's guess of TamanhoExterno.
   QPoint cliente = principal->geometry().topLeft() - principal->frameGeometry().topLeft();
   if (!principal->isVisible()) {
      const int borda = (externo.width() - principal->width()) / 2;
      cliente = QPoint(borda, externo.height() - principal->height() - borda);
   }
   std::vector<QRect> relativos;
   for (const QWidget* w : protegidos) {
      if (w && w->isVisibleTo(principal))
         relativos.emplace_back(w->mapTo(principal, QPoint(0, 0)) + cliente, w->size());
   }
   const QSize moldura = TamanhoExterno(companheira) - companheira->size();
   QSize cheio = companheira->sizeHint();
   if (!cheio.isValid())
      cheio = companheira->size();
   const TLugarAoLado lugar = LadoALado(area, externa, cheio, moldura, relativos);
   if (lugar.principal != externa.topLeft())
      Move(principal, lugar.principal);
   companheira->resize(lugar.companheira.size() - moldura);
   Move(companheira, lugar.companheira.topLeft());
}

void TPosicaoJanela::Move(QWidget* janela, const QPoint& pontoExterno) {
   if (janela)
      janela->move(pontoExterno);  // move() places the frame's corner
}
